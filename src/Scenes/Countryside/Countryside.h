#pragma once

#include <vector>

#include "Scenes/Countryside/Terrain.h"
#include "Scenes/Match/MatchScene.h"

// The pieces of BuildCountryside, a source file each.

void AddSky(SceneObject& parent);
void AddRoadPieces(SceneObject& parent);
void AddWayside(SceneObject& parent, const MatchScene& scene);
// Boats, birds, mist and petals. Returns the boats.
std::vector<Ref<SceneObject>> AddLife(SceneObject& decorations, Terrain::Region region);

// Tags the object for taps, which it answers with one of the sound's variants.
void MakeTappable(SceneObject& object, std::string tag, const std::string& sound);
