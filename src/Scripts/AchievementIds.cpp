/*
 * Turns a subject into the name of a setting, whose text is the id. Tiers and travellers are first
 * reduced to a subject, so Of does every lookup.
 */
#include "Scripts/AchievementIds.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Storage/Settings.h"
#include "Platform/Text/PlainText.h"

namespace AchievementIds {

// The tier must be from 1 to 6, the length of kTiers. kShogun.Tier(6) reads
// gameServices.shogunBestAchievementId.
std::string Family::Tier(int tier) const {
  constexpr std::string_view kTiers[] = {"OneStar", "TwoStar", "ThreeStar", "FourStar", "FiveStar", "Best"};
  return Of(fmt::format("{}{}", name, kTiers[tier - 1]));
}

std::string Of(std::string_view subject) {
  return Service<Settings>().Text(fmt::format("gameServices.{}AchievementId", subject));
}

// The name must match kTravellers to the letter: Peyl is looked up as peyl.
std::string OfTraveller(std::string_view name) {
  return std::ranges::count(kTravellers, name) > 0 ? Of(PlainText::LowerCased(name)) : "";
}

// Gives 59 ids: 37 tiers (5 families of 5 and 2 of 6), 6 single subjects and 16 travellers.
std::vector<std::string> All() {
  std::vector<std::string> ids;
  for (const Family& family :
       {kTraveler, kBaroudeur, kPelerin, kAventurier, kAthlete, kAmbassadeur, kShogun}) {
    for (int tier = 1; tier <= family.tiers; ++tier) ids.push_back(family.Tier(tier));
  }
  for (const char* subject : {"udonfute", "kabuki", "artiste", "enregistre", "facebook", "twitter"}) {
    ids.push_back(Of(subject));
  }
  for (const std::string_view traveller : kTravellers) ids.push_back(OfTraveller(traveller));
  return ids;
}

}  // namespace AchievementIds
