#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

// The store's game services: sign-in, achievements and the world leaderboard.
class GooglePlayFonctionnalitesScript : public Component {
 public:
  static inline thread_local Ref<GooglePlayFonctionnalitesScript> gpf;

  // Achievements. Each does nothing while the player is signed out.
  void UpdateTravelerAchievement();
  void UpdateAventurierAchievement();
  void UpdateBaroudeurAchievement();
  void UpdateAthleteAchievement();
  void UpdateUdonFuteAchievement();
  void UpdateArtisteAchievement();
  void UpdatePelerinAchievement(int level);
  void UpdateCharactersAchievement(const std::string& name);
};
