#pragma once

#include "Scripts/Class/PlayerClass.h"

// One of the three panoramas that a traveller paints part by part.
struct Landscape {
  CardClass::Panorama kind;
  const char* name;      // "Mer"
  const char* cardName;  // of its template card and of its stations
  const char* slug;      // in picture and sound ids
  int parts;
  int PlayerClass::* level;
  CardClass::Accomplissements achievement;
  const char* achievementName;

  int LevelOf(const PlayerClass& player) const { return player.*level; }
  bool IsCompletedBy(const PlayerClass& player) const { return LevelOf(player) >= parts; }
  // Each part scores one more than the part before it.
  static constexpr int PointsAt(int level) { return level * (level + 1) / 2; }
};

inline constexpr std::array<Landscape, 3> kLandscapes{{
    {CardClass::Panorama::Riziere, "Riziere", "Panorama Riziere", "riziere", 3,
     &PlayerClass::niveauPanoramaRiziere, CardClass::Accomplissements::PanoramaRiziere,
     "Le Premier Panorama Riziere"},
    {CardClass::Panorama::Montagne, "Montagne", "Panorama Montagne", "montagne", 4,
     &PlayerClass::niveauPanoramaMontagne, CardClass::Accomplissements::PanoramaMontagne,
     "Le Premier Panorama Montagne"},
    {CardClass::Panorama::Mer, "Mer", "Panorama Mer", "mer", 5, &PlayerClass::niveauPanoramaMer,
     CardClass::Accomplissements::PanoramaMer, "Le Premier Panorama Mer"},
}};

// Null when there is no such landscape.
const Landscape* FindLandscape(CardClass::Panorama kind);
const Landscape* FindLandscape(std::string_view nameOrCardName);

// Null when he has completed all three.
const Landscape* FirstUnfinishedLandscape(const PlayerClass& player);
bool HasCompletedEveryLandscape(const PlayerClass& player);
