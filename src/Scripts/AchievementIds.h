#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ids of the achievements, which are settings named "<subject>AchievementId".
namespace AchievementIds {

inline constexpr int kStars = 5;

// A family of tiers, each named after it and its number of stars.
struct Family {
  std::string_view name;
  int tiers = kStars;  // a sixth is the "Best" tier

  std::string Tier(int tier) const;  // from 1
};

inline constexpr Family kTraveler{"traveler"};
inline constexpr Family kBaroudeur{"baroudeur"};
inline constexpr Family kPelerin{"pelerin"};
inline constexpr Family kAventurier{"aventurier"};
inline constexpr Family kAthlete{"athlete"};
inline constexpr Family kAmbassadeur{"ambassadeur", kStars + 1};
inline constexpr Family kShogun{"shogun", kStars + 1};

// The matches that each tier of a counted family takes, and the world rank that each tier of kShogun does.
inline constexpr int kMatchesOfTier[] = {1, 10, 50, 100, 500};
inline constexpr int kRankOfTier[] = {1000, 500, 100, 50, 10, 1};

inline constexpr std::string_view kTravellers[] = {
    "Ostrane", "Pellardin", "Corvesti", "Vadrel",   "Peyl",        "Brevanco", "Drusk",   "Lunedrix",
    "Quillon", "Falbrin",   "Tamberlo", "Orlevant", "Skellibrand", "Ansefor",  "Morvath", "Tolvering"};

std::string Of(std::string_view subject);
// Empty for a name that has no achievement.
std::string OfTraveller(std::string_view name);
std::vector<std::string> All();

}  // namespace AchievementIds
