#pragma once

#include "Scripts/Class/CardClass.h"

// One plate of the inn's table.
class PositionRepasScript : public Component {
 public:
  static constexpr int kPlates = 6;

  int position = 0;           // from 1
  Ref<CardClass> cardLinked;  // the last meal laid on it
};
