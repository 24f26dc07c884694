#pragma once

#include "Scenes/Match/MatchScene.h"
#include "Scenes/Widgets/Widgets.h"

// The sets that stand before and after the journey, and the panels that open over the board.
void BuildTravellerChoice(MatchScene& scene);
void BuildEndScenes(MatchScene& scene);
void BuildPowerPanels(MatchScene& scene);
void BuildObjectivesView(MatchScene& scene);
void BuildCollectionView(MatchScene& scene);
void BuildAmuletPanel(MatchScene& scene);
void BuildPurchaseScenes(MatchScene& scene);

// What they share.
namespace Panels {

// Sort orders of their canvases.
inline constexpr int kAmuletsOrder = 20;
inline constexpr int kPowersOrder = 25;
inline constexpr int kObjectivesOrder = 30;
inline constexpr int kCollectionOrder = 35;

// Levels of their sets.
enum Level { kChoice = 10, kAwards, kDonors, kPodium, kCalligraphy, kLegendaryShop, kAmuletShop };

inline constexpr Vec2 kViewSize{1216, 672};

// A category in which the players compete, and the medal that its winner gets.
struct Contest {
  const char* name;   // in the objectives view
  const char* badge;  // in the collection view; null when there is no card to win
  const char* medal;
  const char* titleKey;
  const char* ruleKey;
};

inline constexpr std::array<Contest, 8> kContests{{
    {"Temple", nullptr, "achievements/temple", "TextKeys.Contest.Temple", "TextKeys.Contest.TempleRule"},
    {"Riziere", "Achievement_Riziere", "achievements/riziere", "TextKeys.Contest.Riziere",
     "TextKeys.Contest.RiziereRule"},
    {"Montagne", "Achievement_Montagne", "achievements/montagne", "TextKeys.Contest.Montagne",
     "TextKeys.Contest.MontagneRule"},
    {"Mer", "Achievement_Mer", "achievements/mer", "TextKeys.Contest.Mer", "TextKeys.Contest.MerRule"},
    {"Rencontre", "Achievement_Rencontre", "achievements/encounters", "TextKeys.Contest.Encounters",
     "TextKeys.Contest.EncountersRule"},
    {"Shop", "Achievement_Shop", "achievements/souvenirs", "TextKeys.Contest.Souvenirs",
     "TextKeys.Contest.SouvenirsRule"},
    {"SourceChaude", "Achievement_Source", "achievements/springs", "TextKeys.Contest.Springs",
     "TextKeys.Contest.SpringsRule"},
    {"Relais", "Achievement_Relais", "achievements/meals", "TextKeys.Contest.Meals",
     "TextKeys.Contest.MealsRule"},
}};

// In the order of kLandscapes.
inline constexpr std::array kLandscapeKeys{"TextKeys.Landscape.Riziere", "TextKeys.Landscape.Montagne",
                                           "TextKeys.Landscape.Mer"};

// A contest's medal, which a tap hands to `zoom`.
SceneObject& AddMedal(SceneObject& parent, Ui::Name name, const Place& place, const Contest& contest,
                      std::function<void(SceneObject&)> zoom);
// A large picture with its "Title" and "Text", over a card that any tap closes. Shown while "isZoomed".
void AddZoom(SceneObject& view, Ui::Name name, Ui::Action close);
// A round stand for one traveller, whose top is at `parent`'s origin.
void AddPlinth(SceneObject& parent);

}  // namespace Panels
