#pragma once

class World;

// Gives a new world the game's scenes ("splash", "menu", "mainLocal", "assetPreviewScene" and its benches)
// and mixer.
void SetUpGame(World& world);
