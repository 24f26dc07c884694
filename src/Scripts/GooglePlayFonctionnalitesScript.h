#pragma once

#include <functional>
#include <string>

#include "Platform/Scene/SceneObject.h"

namespace AchievementIds {
struct Family;
}

// The game's use of the game services: sign-in, achievements and the world leaderboard. What it starts there
// goes on after its scene has ended, so no completion holds on to the component.
class GooglePlayFonctionnalitesScript : public Component {
 public:
  static inline thread_local Ref<GooglePlayFonctionnalitesScript> gpf;

  void Awake() override;
  void Start() override;

  // Signing in, and the built-in screens, which sign in instead while signed out.
  static bool isConnected();
  Routine checkInternetConnection(std::function<void(bool)> done);
  void Authenticate();
  void ShowAchievement();
  void ShowLeaderboard();

  // The world leaderboard, a running total of the points scored online.
  void ReportScore(int score, const std::string& leaderboardID);
  void GetLeaderboardRank(const std::string& leaderboardID);
  void LoadScores();

  // The badges of the account panel.
  void GetAllRanks();
  void GetAchievementsRank(const std::string& name, const AchievementIds::Family& family);
  static void ApplyRankToProfilMenu(const std::string& name, int rang);

  // Achievements. Each does nothing while the player is signed out.
  void UpdateTravelerAchievement();
  void UpdateAventurierAchievement();
  void UpdateBaroudeurAchievement();
  void UpdateAthleteAchievement();
  void UpdateUdonFuteAchievement();
  void UpdateArtisteAchievement();
  void UpdateEnregistreAchievement();
  void UpdateFacebookAchievement();
  void UpdateTwitterAchievement();
  void UpdateKabukiAchievement() {}
  void UpdatePelerinAchievement(int level);
  void UpdateCharactersAchievement(const std::string& nom);
  void UpdateAmbassadeurAchievement(int rank);
  // A rank of 0 is looked up first.
  static void UpdateShogunAchievement(int rank);

  bool isSplashscreen = false;
  std::string internetCheckUrl;
  std::string worldLeaderboardId;

 private:
  static std::string WorldBoard();
  // Calls `found` with the player's rank on that board, if he is among its top rows.
  static void FindRank(const std::string& board, std::function<void(int)> found);
};
