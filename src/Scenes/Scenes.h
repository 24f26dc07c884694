#pragma once

class World;

// Gives a new world the game's scenes ("splash", "menu", "mainLocal", "assetPreviewScene") and mixer.
void SetUpGame(World& world);
