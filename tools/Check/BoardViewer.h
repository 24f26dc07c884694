#pragma once

#include "Check/Sandbox.h"

class PlayerClass;

// For looking at the board rather than playing on it.
namespace BoardViewer {

struct Setup {
  int humans = 1;
  int computers = 4;
  std::string traveller = "Pellardin";  // of a lone human
  bool reversed = false;
  bool expansion = false;
};

// Asks for a match as the menu would, or on the reversed road as an online room may have it. It is there
// after the next frame.
void Load(Sandbox& game, const Setup& setup = {});
// Loads a match and runs it up to a human's first turn. Returns him.
Ref<PlayerClass> Start(Sandbox& game, const Setup& setup);
// Runs it until the human is to move and the camera is his.
void AwaitTurn(Sandbox& game);
// Takes the camera to a station number as a drag would, and paints the day that it lies in.
void Visit(float station);

}  // namespace BoardViewer
