#pragma once

#include "Check/Sandbox.h"

// For looking at the board rather than playing on it.
namespace BoardViewer {

// Loads a match of one human and four computer players.
void Load(Sandbox& game, bool reversed = false);
// Runs it until the human is to move and the camera is his.
void AwaitTurn(Sandbox& game);
// Takes the camera to a station number as a drag would, and paints the day that it lies in.
void Visit(float station);

}  // namespace BoardViewer
