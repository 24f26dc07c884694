#pragma once

class PlayerClass;

// A player's score worked out afresh from his cards and offerings, with none of the game's scoring code.
// Once he has a final rank, the bonuses of the ending count too.
int RecountPoints(const PlayerClass& player);
