/*
 * Reports progress on achievements to the game services. Each update loads the player's
 * achievement list through WithList, looks up the entry it needs and reports only if that entry is
 * still open. Families of tiers advance either by counting matches, with CountMatch, or by
 * reaching a level, with CompleteWithLowerTiers; single achievements go through Complete. The
 * answers come through callbacks, so these capture their ids and families by value.
 */
#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Net/GameServices.h"
#include "Scripts/AchievementIds.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"

using namespace AchievementIds;

namespace {

using AchievementList = std::vector<Achievement>;

// The last is a float on purpose: 500 of them make a little over 100, where doubles could fall just short.
constexpr double kPercentPerMatch[] = {100, 10, 2, 1, 0.2f};

void WithList(std::function<void(const AchievementList&)> use) {
  if (GooglePlayFonctionnalitesScript::isConnected())
    Service<GameServices>().LoadAchievements(std::move(use));
}

// Null when it is completed or unknown.
const Achievement* FindOpen(const AchievementList& list, const std::string& id) {
  const auto found = std::ranges::find(list, id, &Achievement::id);
  // The pointer leads into the caller's list, so it must not be kept after the callback that
  // received the list.
  return found == list.end() || found->IsCompleted() ? nullptr : &*found;
}

// One match advances every open tier at once, each by its own share: tier 2 gains 10 percent, so a
// tier 2 at 30 is reported at 40. The tier picks the entry in kPercentPerMatch, so kStars must not
// exceed the length of that table.
void CountMatch(const Family& family) {
  WithList([family](const AchievementList& list) {
    for (int tier = 1; tier <= kStars; ++tier) {
      if (const Achievement* open = FindOpen(list, family.Tier(tier))) {
        Service<GameServices>().ReportProgress(open->id, open->percent + kPercentPerMatch[tier - 1]);
      }
    }
  });
}

void Complete(const std::string& id) {
  WithList([id](const AchievementList& list) {
    if (FindOpen(list, id)) Service<GameServices>().ReportProgress(id, 100);
  });
}

void CompleteWithLowerTiers(const Family& family, int tier) {
  WithList([family, tier](const AchievementList& list) {
    // Only the tier reached is tested. Once it is completed nothing is sent, not even for the
    // tiers below it; while it is open, tier 3 reports 1, 2 and 3.
    if (!FindOpen(list, family.Tier(tier))) return;
    for (int lower = 1; lower <= tier; ++lower)
      Service<GameServices>().ReportProgress(family.Tier(lower), 100);
  });
}

}  // namespace

void GooglePlayFonctionnalitesScript::UpdateTravelerAchievement() {
  if (!isConnected()) Log::Debug("Google Play is NOT connected!");
  WithList([](const AchievementList& list) {
    if (list.empty()) Log::Debug("No Traveler achievement unlocked.");
  });
  CountMatch(kTraveler);
}

void GooglePlayFonctionnalitesScript::UpdateAventurierAchievement() {
  CountMatch(kAventurier);
}

void GooglePlayFonctionnalitesScript::UpdateBaroudeurAchievement() {
  CountMatch(kBaroudeur);
}

void GooglePlayFonctionnalitesScript::UpdateAthleteAchievement() {
  CountMatch(kAthlete);
}

void GooglePlayFonctionnalitesScript::UpdateUdonFuteAchievement() {
  Complete(Of("udonfute"));
}

void GooglePlayFonctionnalitesScript::UpdateArtisteAchievement() {
  Complete(Of("artiste"));
}

void GooglePlayFonctionnalitesScript::UpdateEnregistreAchievement() {
  const std::string id = Of("enregistre");
  WithList([id](const AchievementList& list) {
    if (list.empty()) Log::Debug("No NEW ACCOUNT achievement found.");
    for (const Achievement& entry : list) {
      if (entry.id == id && !entry.IsCompleted()) {
        Service<GameServices>().ReportProgress(id, 100);
      } else {
        Log::Debug("No NEW ACCOUNT achievement unlocked. {} || {}", entry.IsCompleted() ? "True" : "False",
                   id);
      }
    }
  });
}

void GooglePlayFonctionnalitesScript::UpdateFacebookAchievement() {
  Complete(Of("facebook"));
}

void GooglePlayFonctionnalitesScript::UpdateTwitterAchievement() {
  Complete(Of("twitter"));
}

void GooglePlayFonctionnalitesScript::UpdatePelerinAchievement(int level) {
  if (level >= 1 && level <= kStars) CompleteWithLowerTiers(kPelerin, level);
}

void GooglePlayFonctionnalitesScript::UpdateCharactersAchievement(const std::string& nom) {
  // An empty id means that this traveller has no achievement.
  if (const std::string id = OfTraveller(nom); !id.empty()) Complete(id);
}

void GooglePlayFonctionnalitesScript::UpdateAmbassadeurAchievement(int /*rank*/) {
  for (int tier = 1; tier <= kAmbassadeur.tiers; ++tier) CompleteWithLowerTiers(kAmbassadeur, tier);
}

void GooglePlayFonctionnalitesScript::UpdateShogunAchievement(int rank) {
  // The lookup calls back into this method with a rank of at least 1, so it cannot come round here
  // again. A player who is not among the loaded rows gets no call.
  if (rank == 0) return FindRank(WorldBoard(), UpdateShogunAchievement);
  for (int tier = 1; rank > 0 && tier <= kShogun.tiers; ++tier) {
    // A good rank meets the limits of several tiers, and each of them is tried.
    if (rank <= kRankOfTier[tier - 1]) CompleteWithLowerTiers(kShogun, tier);
  }
}
