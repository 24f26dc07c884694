/*
 * Builds the achievements sheet with three kinds of entry: ladders with a star for each tier,
 * single feats, and a row of traveller portraits. The layout is made once, and each entry
 * registers a callback with WhenShown that asks the game services for progress and recolours
 * itself, so the sheet is brought up to date whenever it is opened. Nothing about progress is
 * stored here.
 */
#include <fmt/format.h>

#include "Platform/Net/GameServices.h"
#include "Platform/Text/Localization.h"
#include "Platform/Text/PlainText.h"
#include "Scenes/Menu/Account/AccountScene.h"
#include "Scripts/AchievementIds.h"

using namespace AchievementIds;

namespace {

constexpr float kUnearned = 0.35f;
constexpr int kPointsOfTier[] = {61, 71, 81, 91, 101};

struct Ladder {
  Family family;
  const char* badge;
  const char* words;  // the keys are "TextKeys.Achievement.<words>" and "...<words>Goal"
  // Must hold at least as many numbers as the family has tiers, because NextGoal reads it by tier.
  const int* goals;   // by tier
};

constexpr Ladder kLadders[] = {
    {kTraveler, "badges/traveller", "Traveller", kMatchesOfTier},
    {kAventurier, "badges/adventurer", "Adventurer", kMatchesOfTier},
    {kBaroudeur, "badges/campaigner", "Campaigner", kMatchesOfTier},
    {kAthlete, "badges/athlete", "Athlete", kMatchesOfTier},
    {kPelerin, "badges/pilgrim", "Pilgrim", kPointsOfTier},
    {kShogun, "badges/laureate", "Laureate", kRankOfTier},
};

struct Feat {
  const char* subject;
  const char* badge;
  const char* words;
};

constexpr Feat kFeats[] = {
    {"artiste", "badges/artist", "Artist"},
    {"udonfute", "achievements/meals", "Prize"},
    {"enregistre", "achievements/encounters", "Known"},
};

double PercentOf(const std::string& id) {
  const std::vector<Achievement> all = Service<GameServices>().Achievements();
  const auto found = std::ranges::find(all, id, &Achievement::id);
  // An id the service does not list counts as no progress, so it shows as unearned instead of
  // failing.
  return found == all.end() ? 0 : found->percent;
}

bool IsEarned(const std::string& id) {
  return PercentOf(id) >= 100;
}

std::string Key(const char* words, const char* suffix = "") {
  // For example, "Athlete" with "Goal" gives "TextKeys.Achievement.AthleteGoal".
  return fmt::format("TextKeys.Achievement.{}{}", words, suffix);
}

// `titleEnd` is the space kept free to the right of the title. Ladders pass 204, enough for the
// row of stars, which is 184 wide and 14 from the edge; feats have no stars and pass 12.
SceneObject& AddTile(SceneObject& parent, Vec2 size, const char* badge, const char* words, float titleEnd) {
  SceneObject& tile = Ui::AddWell(parent, words, Place::Size(size.x, size.y));
  Ui::AddIcon(tile, "Badge", Place::Left(10, 0, 72, 72), badge);
  Ui::AddHeading(tile, "Title", Place::Fill(94, 6, titleEnd, size.y - 40), Key(words), Align::Left).size = 24;
  Ui::AddCaption(tile, "Goal", Place::Fill(94, 40, 12, 6), "", Align::Left);
  return tile;
}

void ShowTile(const SceneObject& tile, bool earned, const std::string& goal) {
  tile.Find<Image>("Badge")->color.a = earned ? 1 : kUnearned;
  tile.Get<Image>()->color = earned ? WithAlpha(Palette::kGold, 0.3f) : WithAlpha(Palette::kCedar, 0.1f);
  tile.Find<Text>("Goal")->text = goal;
}

std::string NextGoal(const Ladder& ladder, int earned) {
  // Leaving here when all tiers are earned also keeps `goals[earned]` below from reading past the
  // last tier.
  if (earned == ladder.family.tiers) return Translate("TextKeys.Achievement.AllStars");
  const std::string words = Translate(Key(ladder.words, "Goal"));
  // `earned` is a count, so as an index from 0 it already points at the next goal. Tier numbers
  // start at 1, which is why the progress below asks for `earned + 1`.
  const int goal = ladder.goals[earned];
  // This compares the pointers, not the numbers: only ladders that use the kMatchesOfTier array
  // itself show a running count. For them the percentage is turned back into matches, so 40
  // percent of a goal of 50 reads "20 / 50".
  if (ladder.goals != kMatchesOfTier) return fmt::format("{} {}", words, goal);
  return fmt::format("{} {} / {}", words, std::lround(PercentOf(ladder.family.Tier(earned + 1)) * goal / 100),
                     goal);
}

void AddLadder(SceneObject& sheet, const Ladder& ladder) {
  SceneObject& tile = AddTile(*sheet.Find("Ladders"), {520, 88}, ladder.badge, ladder.words, 204);
  SceneObject& stars = Ui::AddRow(tile, "Stars", Place::TopRight(14, 9, 184, 28), 2);
  stars.Get<LayoutRow>()->alignment = 1;
  for (int tier = 0; tier < ladder.family.tiers; ++tier)
    Ui::AddIcon(stars, "Star", Place::Size(28, 28), "icons/star");
  // `ladder` is captured by reference, which holds because the entries of kLadders live as long as
  // the program. A temporary passed here would be gone when the sheet opens.
  WhenShown(sheet, [&tile, &stars, &ladder] {
    // The search runs from the top tier down and stops at the first one earned. Lower tiers then
    // count as earned too, even if the service does not report them as complete.
    int earned = ladder.family.tiers;
    while (earned > 0 && !IsEarned(ladder.family.Tier(earned))) --earned;
    for (int i = 0; i < ladder.family.tiers; ++i) {
      // Stars are found by position, so the row must hold nothing but the stars, in tier order.
      stars.Child(size_t(i)).Get<Image>()->color = i < earned ? kWhite : WithAlpha(Palette::kCedar, 0.25f);
    }
    ShowTile(tile, earned > 0, NextGoal(ladder, earned));
  });
}

void AddFeat(SceneObject& sheet, const Feat& feat) {
  SceneObject& tile = AddTile(*sheet.Find("Feats"), {344, 100}, feat.badge, feat.words, 12);
  WhenShown(sheet, [&tile, &feat] {
    ShowTile(tile, IsEarned(Of(feat.subject)), Translate(Key(feat.words, "Goal")));
  });
}

void AddTraveller(SceneObject& sheet, std::string_view name) {
  Image& portrait = Ui::AddPortrait(*sheet.Find("Travellers"), name, Place::Size(62, 62),
                                    "portraits/" + PlainText::LowerCased(name));
  // `name` is a view copied into the callback, so the characters it points to must outlive the
  // sheet, as those of kTravellers do.
  WhenShown(sheet, [&portrait, name] {
    const bool earned = IsEarned(OfTraveller(name));
    portrait.color.a = earned ? 1 : kUnearned;
    // The frame is the portrait's parent object, so its colour is set there, apart from the fading
    // of the portrait itself.
    portrait.Object().Parent()->Get<Image>()->color =
        earned ? Palette::kGold : Palette::Tint(Palette::kMist, 0.3f);
  });
}

}  // namespace

SceneObject& AddAchievementsScreen(SceneObject& canvas) {
  SceneObject& sheet = AddSheet(canvas, "Achievements_Panel", {1136, 612}, "TextKeys.Achievement.Title");
  // These containers come before the entries because AddLadder, AddFeat and AddTraveller find them
  // by name and dereference the result. The sizes are a tight fit: two tiles of 520 leave 8 of the
  // 1048 width, and three rows of 88 leave 16 of the 280 height, so a seventh ladder would need
  // more room.
  Ui::AddGrid(sheet, "Ladders", Place::Top(0, 58, 1048, 280), 2);
  Ui::AddRow(sheet, "Feats", Place::Top(0, 346, 1048, 100), 8);
  Ui::AddCaption(sheet, "TravellersGoal", Place::TopBand(462, 32, 44), "TextKeys.Achievement.Travellers");
  Ui::AddRow(sheet, "Travellers", Place::Top(0, 502, 1048, 62), 3);
  for (const Ladder& ladder : kLadders) AddLadder(sheet, ladder);
  for (const Feat& feat : kFeats) AddFeat(sheet, feat);
  for (const std::string_view name : kTravellers) AddTraveller(sheet, name);
  return sheet;
}
