#pragma once

#include <span>

#include "Backend/Render/FlatDrawer.h"
#include "Backend/Render/TextureCache.h"
#include "Platform/Ui/UiDrawList.h"

// Adds the trails, sprites, particles and world canvases in view, back to front.
void AddWorldFlats(const View& view, std::span<const UiCanvasDraw> canvases, TextureCache& textures,
                   FlatDrawer& drawer);

void AddCanvas(const UiCanvasDraw& canvas, TextureCache& textures, FlatDrawer& drawer);
