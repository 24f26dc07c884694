/*
 * Reports online points to the leaderboard and shows the player's rank and achievement badges on
 * the account panel. ReportScore signs in, loads the current total, adds the new points and sends
 * the sum, after which the rank is looked up for the Shogun achievement. GetAllRanks sends each
 * entry of kBadges through GetAchievementsRank to ApplyRankToProfilMenu. Answers may arrive after
 * the menu has closed, so the panel is looked up again in each one.
 */
#include <algorithm>
#include <climits>

#include "Platform/Core/Log.h"
#include "Platform/Net/GameServices.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Scripts/AchievementIds.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

// Ties a badge's label to its achievement family, its image under the ranking panel and the menu's
// list of pictures for it. The label is the key by which ApplyRankToProfilMenu finds the entry
// again.
struct Badge {
  const char* label;
  AchievementIds::Family family;
  const char* image;
  std::vector<Picture> GameManagerMenuScript::* pictures;
};

constexpr Badge kBadges[] = {
    {"Voyageur", AchievementIds::kTraveler, "AchievementOfflineGames_Panel/Image",
     &GameManagerMenuScript::offlineGamesAchievements},
    {"Baroudeur", AchievementIds::kBaroudeur, "AchievementOfflineVictory_Panel/Image",
     &GameManagerMenuScript::offlineWinsAchievements},
    {"Aventurier", AchievementIds::kAventurier, "AchievementOnlineGames_Panel/Image",
     &GameManagerMenuScript::onlineGamesAchievements},
    {"Challenger", AchievementIds::kAthlete, "AchievementOnlineVictory_Panel/Image",
     &GameManagerMenuScript::onlineWinsAchievements},
};

// Empty when an answer arrives after the menu has been left.
Ref<SceneObject> RankingPanel() {
  const Ref<DatabaseServerAPI> api = DatabaseServerAPI::api;
  return api && api->accountPanel ? api->accountPanel->Find("Infos_Panel/RankingPanel") : nullptr;
}

void ReportTotal(int total, const std::string& board) {
  GameServices& services = Service<GameServices>();
  services.ReportScore(total, board, Prefs::GetString("AccountName"), [&services, total](bool success) {
    success ? Log::Debug("Reported score successfully with : {} to {} .", total, services.PlayerId())
            : Log::Debug("Failed to report score");
    // This runs whether or not the report succeeded; 0 asks for the rank to be looked up.
    GooglePlayFonctionnalitesScript::UpdateShogunAchievement(0);
  });
}

}  // namespace

void GooglePlayFonctionnalitesScript::ReportScore(int score, const std::string& leaderboardID) {
  GameServices& services = Service<GameServices>();
  services.Authenticate([&services, score, leaderboardID](bool success) {
    if (!success) return Log::Debug("Authentification fail!");
    Log::Debug("Reporting score +{} on leaderboard {} to {}", score, leaderboardID, services.PlayerId());
    // The board holds a running total, so the old value must be known before anything is sent; if
    // it fails to load, nothing is reported. The sum is made in 64 bits and then clamped:
    // 2147483640 + 20 becomes 2147483647 instead of overflowing, and a negative sum becomes 0.
    services.LoadScores(WorldBoard(), [score, leaderboardID](const std::optional<Leaderboard>& board) {
      if (board)
        ReportTotal(int(std::clamp<int64_t>(int64_t{board->localValue} + score, 0, INT_MAX)), leaderboardID);
    });
  });
}

void GooglePlayFonctionnalitesScript::FindRank(const std::string& board, std::function<void(int)> found) {
  if (!isConnected()) return;
  GameServices& services = Service<GameServices>();
  services.LoadScores(board, [&services, found](const std::optional<Leaderboard>& loaded) {
    if (!loaded) return;
    const auto own = std::ranges::find(loaded->rows, services.PlayerId(), &Leaderboard::Row::playerId);
    // The rank is the row's position plus one, so the first row gives 1. It is never 0, which
    // UpdateShogunAchievement takes as a request to look the rank up.
    if (own != loaded->rows.end()) found(int(own - loaded->rows.begin()) + 1);
  });
}

void GooglePlayFonctionnalitesScript::GetLeaderboardRank(const std::string& leaderboardID) {
  FindRank(leaderboardID, [](int rank) {
    if (const auto panel = RankingPanel()) {
      panel->Find<Text>("Text/WorldRank_Image/WorldRank_Text")->text = fmt::format("#{}", rank);
    }
    // Passing the rank on spares a second lookup, and this happens even when the panel is gone.
    UpdateShogunAchievement(rank);
  });
}

void GooglePlayFonctionnalitesScript::LoadScores() {
  if (!isConnected()) return;
  Service<GameServices>().LoadScores("Leaderboard01", [](const std::optional<Leaderboard>& board) {
    if (!board || board->rows.empty()) return Log::Debug("No scores loaded");
    std::string lines;
    for (const auto& row : board->rows)
      lines += fmt::format("\t{} {} {}\n", row.playerId, row.value, row.date);
    Log::Debug("Leaderboard:\n{}", lines);
  });
}

void GooglePlayFonctionnalitesScript::GetAllRanks() {
  for (const Badge& badge : kBadges) GetAchievementsRank(badge.label, badge.family);
}

void GooglePlayFonctionnalitesScript::GetAchievementsRank(const std::string& name,
                                                          const AchievementIds::Family& family) {
  if (!isConnected()) return;
  Service<GameServices>().LoadAchievements([name, family](const std::vector<Achievement>& list) {
    const auto isCompleted = [&](int tier) {
      const auto found = std::ranges::find(list, family.Tier(tier), &Achievement::id);
      return found != list.end() && found->IsCompleted();
    };
    // Searches down from the top tier, so the highest completed one counts even if a lower one is
    // open. With tiers 1 and 2 completed it stops at 2, and with none at 0.
    int tier = AchievementIds::kStars;
    while (tier > 0 && !isCompleted(tier)) --tier;
    // An empty list leaves the badge as it was, whereas tier 0 dims it.
    list.empty() ? Log::Debug("No achievements returned") : ApplyRankToProfilMenu(name, tier);
    // A panel is found only while the api exists, so this test also guards the use of it.
    if (RankingPanel()) DatabaseServerAPI::api->loadingToServer->SetActive(false);
  });
}

void GooglePlayFonctionnalitesScript::ApplyRankToProfilMenu(const std::string& name, int rang) {
  const auto badge = std::ranges::find(kBadges, name, &Badge::label);
  const Ref<SceneObject> panel = RankingPanel();
  if (badge == std::end(kBadges) || !panel) return;
  Image& image = *panel->Find<Image>(badge->image);
  image.color = WithAlpha(kWhite, rang < 1 ? 0.5f : 1);
  // The rank is the index itself, so each picture list needs an entry at every rank from 1 up to
  // kStars; below 1 the picture stays and is only made half transparent.
  if (rang >= 1) image.picture = (*GameManagerMenuScript::gm.*badge->pictures).at(size_t(rang));
}
