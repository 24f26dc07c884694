/*
 * Looks up the landscapes of kLandscapes by kind or by either name, and finds what a player has
 * yet to finish.
 */
#include "Scripts/Class/Landscape.h"

const Landscape* FindLandscape(CardClass::Panorama kind) {
  for (const Landscape& landscape : kLandscapes) {
    if (landscape.kind == kind) return &landscape;
  }
  return nullptr;
}

const Landscape* FindLandscape(std::string_view nameOrCardName) {
  for (const Landscape& landscape : kLandscapes) {
    if (nameOrCardName == landscape.name || nameOrCardName == landscape.cardName) return &landscape;
  }
  return nullptr;
}

const Landscape* FirstUnfinishedLandscape(const PlayerClass& player) {
  // Table order decides: with Riziere at 3 of 3 and Montagne at 2 of 4, Montagne is returned.
  for (const Landscape& landscape : kLandscapes) {
    if (!landscape.IsCompletedBy(player)) return &landscape;
  }
  return nullptr;
}

bool HasCompletedEveryLandscape(const PlayerClass& player) {
  return !FirstUnfinishedLandscape(player);
}
