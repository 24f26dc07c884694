#pragma once

#include <span>
#include <string_view>

#include "Scripts/Class/PlayerClass.h"

// When one kind of amulet may be used, and the flag that its use sets.
struct AmuletRule {
  std::string_view name;  // of the kind, and of its card
  bool PlayerClass::* flag;
  bool (*isAllowed)(const PlayerClass& player);
  const char* refusalLog;
  const char* refusalKey;  // tells the player when he may use it

  // In the order in which unused ones are given back.
  static std::span<const AmuletRule> All();
  static const AmuletRule* Find(std::string_view name);

  // His last card of this kind that was not bought on this turn.
  Ref<CardClass> UsableCardOf(const PlayerClass& player) const;
};
