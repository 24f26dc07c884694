/*
 * Builds the collection canvas: a first page with the traveller, his power and sections of card
 * slots, and a second page that lists the expansion cards. BuildCollectionView hands a parent
 * object down to one helper for each section, and the slots, texts and counts are made blank or at
 * zero. Control comes back through the button handlers, which call UIManager,
 * CameraNewControlsScript or CardCollectionScript. Both pages hang under one view root, followed
 * by a shade, an anchor and the zooms, which the handlers need only once a button is pressed. The
 * root is left inactive and stored in UIManager.
 */
#include <fmt/format.h>

#include <map>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Scenes/Match/Panels/Panels.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CardCaption.h"
#include "Scripts/_Game/CardCollectionScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// Four places at a pitch of 170 from x = 8 end at 8 + 510 + 166 = 684, inside the 692 of the meals
// section; a fifth would not fit.
constexpr int kMeals = 4;
constexpr int kEncounters = 20;  // all fourteen, and the calligraphies

constexpr std::pair<const char*, const char*> kFamilies[]{{"Nourriture", "families/nourriture"},
                                                          {"Vetement", "families/vetement"},
                                                          {"Accessoire", "families/accessoire"},
                                                          {"Culture", "families/culture"}};

// A group's badge, and its points `pointsAt` from the badge's corner.
void AddBadge(SceneObject& group, Ui::Name station, Vec2 pointsAt) {
  // The points icon is a child of the badge, and the number a child of the points icon, so the
  // number is reached from the group as Icon, Image, Text, and moving the badge moves all three.
  SceneObject& icon =
      Ui::AddIcon(group, "Icon", Place::TopLeft(8, 4, 40, 40), fmt::format("stations/{}", station)).Object();
  SceneObject& points =
      Ui::AddIcon(icon, "Image", Place::TopLeft(pointsAt.x, pointsAt.y, 32, 32), "icons/point").Object();
  Ui::AddNumber(points, "Text", Place::Left(36, 0, 44, 32), "0", Align::Left);
}

// The points are measured from the badge, which itself starts at x = 8. In a section 440 wide they
// begin at 360, and the number beside them ends 80 further on, at the right edge.
SceneObject& AddSection(SceneObject& content, Ui::Name name, const Place& place, Ui::Name station,
                        Ui::Name title) {
  SceneObject& section = Ui::AddWell(content, name, place);
  AddBadge(section, station, {place.size.x - 88, 4});
  // The title gives way to the points in a narrow section: at a width of 236 it gets 96 and ends
  // at 152, just before the points at 156. From a width of 420 up it keeps its full 280.
  Ui::AddHeading(section, "Title_Text", Place::TopLeft(56, 4, std::min(place.size.x - 140, 280.f), 40), title,
                 Align::Left)
      .size = 24;
  return section;
}

void AddVacancy(SceneObject& parent, const Place& place) {
  Ui::AddWell(parent, "Vacant", place, WithAlpha(kWhite, 0.35f));
}

// The slot starts with no picture, and its tap handler hands over the slot object rather than a
// card, so nothing here ties a slot to one card.
SceneObject& AddCardSlot(SceneObject& parent, UIManager& ui, const std::string& name, const Place& place,
                         const char* tag) {
  SceneObject& slot = Ui::AddIcon(parent, name, place, "").Object();
  slot.tag = tag;
  slot.Add<CardCaption>();
  Ui::MakeButton(slot, [&ui, &slot] { ui.ZoomOnCollectionCard(slot); });
  return slot;
}

// A player may end up holding every souvenir of a family, so each row has room for the largest family.
int SouvenirsOfAFamily(const Cards& cards) {
  // A family not met before starts at 0 in the map, and the maximum is taken after the increment:
  // families A, B, A count 1, 1, 2 and give 2. Legendary souvenirs are left out because they have
  // no row in kFamilies. Without souvenirs the result is 0, which AddSouvenirs has to bear.
  std::map<CardClass::Familles, int> counts;
  int most = 0;
  for (const Ref<CardClass>& card : cards) {
    if (card->categorie == CardClass::Categories::Echoppe &&
        card->echoppeFamille != CardClass::Familles::Legendary)
      most = std::max(most, ++counts[card->echoppeFamille]);
  }
  return most;
}

void AddSouvenirs(SceneObject& content, UIManager& ui, int perFamily) {
  constexpr float kWidth = 440;
  constexpr float kRowStart = 58;
  SceneObject& section = AddSection(content, "Village_Panel", Place::TopLeft(0, 0, kWidth, 292), "shop",
                                    "TextKeys.Collection.Souvenirs");
  // Six fit at their full size; a longer row packs its cards closer.
  const float pitch = std::min(63.f, (kWidth - kRowStart - 4) / float(std::max(perFamily, 1)));
  // The gap of 5 is kept when the row is packed. Six cards have a pitch of 63 and a side of 56;
  // eight have 378 / 8 = 47.25 and a side of 42.25. A count of 0 is raised to 1 above only to
  // avoid dividing by zero, and the loop below then adds no slot.
  const float side = std::min(56.f, pitch - 5);
  float y = 48;
  for (const auto& [family, picture] : kFamilies) {
    SceneObject& row = Ui::AddGroup(section, fmt::format("{}_Panel", family), Place::TopBand(y, 56));
    Ui::AddIcon(row, "Family", Place::Left(12, 0, 32, 32), picture).color = WithAlpha(Palette::kCedar, 0.6f);
    // The slot lies exactly over its vacancy. Slot names count from 0 again in each row, so a slot
    // is only unique together with the family row it belongs to.
    for (int k = 0; k < perFamily; ++k) {
      const Place place = Place::Left(kRowStart + pitch * float(k), 0, side, side);
      AddVacancy(row, place);
      AddCardSlot(row, ui, fmt::format("Card_Label{}_Souvenirs", k), place, "Carte");
    }
    y += 60;
  }
}

void AddLandscape(SceneObject& content, size_t index) {
  // The same index picks the landscape and its title key, so kLandscapes and
  // Panels::kLandscapeKeys must keep the same order.
  const Landscape& landscape = kLandscapes[index];
  SceneObject& section = Ui::AddWell(content, fmt::format("{}_Panel", landscape.name),
                                     Place::TopLeft(448, 100 * float(index), 488, 92));
  AddBadge(section, landscape.slug, {52, 4});
  Ui::AddHeading(section, "Title_Text", Place::BottomLeft(8, 4, 144, 42), Panels::kLandscapeKeys[index],
                 Align::Left)
      .size = 22;

  const Place print = Place::Left(156, 0, 53.3f * float(landscape.parts), 80);
  Ui::AddImage(section, "Sketch", print, fmt::format("panoramas/{}-sketch", landscape.slug));
  // The parts are not slices side by side: they share one place and one picture, and part j is
  // filled up to its own end. With four parts the fills are 0.25, 0.5, 0.75 and 1, so the highest
  // part shown already covers the earlier ones. The casts to float matter, since whole-number
  // division would give 0 for all but the last.
  for (int j = 0; j < landscape.parts; ++j) {
    Image& part = Ui::AddImage(section, fmt::format("Card_Label{}_{}", j, landscape.name), print,
                               fmt::format("panoramas/{}", landscape.slug));
    part.fillAmount = float(j + 1) / float(landscape.parts);
    part.Object().tag = "Carte";
  }
  Button& magnifier = Ui::AddIconButton(section, "Loupe", Place::Right(6, 0, 52, 52), "icons/magnifier");
  // The badge in this section is called "Icon" too. After the renaming, a search for that name can
  // only mean the badge.
  magnifier.Object().Find("Icon")->SetName("Glass");
  // The objectives view that the collection may have been opened from stays open under the panorama, which
  // covers every canvas and gives them back, so that the view is closed the one way that ends its lesson.
  magnifier.onClick.Add(
      [&control = magnifier.Object()] { CameraNewControlsScript::ccs->LaunchPan(control); });
}

void AddMeals(SceneObject& content, UIManager& ui) {
  SceneObject& section = AddSection(content, "Repas_Panel", Place::TopLeft(0, 300, 692, 132), "inn",
                                    "TextKeys.Collection.Meals");
  SceneObject& row = Ui::AddGroup(section, "RepasRelais_Panel");
  for (int k = 0; k < kMeals; ++k) {
    // The card is inset in its wider vacancy: 2 from the left, and 6 above its bottom edge, which
    // centres 64 in 76.
    const float x = 8 + 170 * float(k);
    AddVacancy(row, Place::BottomLeft(x, 8, 166, 76));
    SceneObject& slot = AddCardSlot(row, ui, fmt::format("Card_Label{}_Repas", k),
                                    Place::BottomLeft(x + 2, 14, 64, 64), "CarteItem");
    // The name and the coin are children of the slot although they lie to its right, over the rest
    // of the vacancy, so they appear and disappear with the slot.
    Ui::AddLabel(slot, "Nom", Place::At(81, 13, 96, 48), "").size = 17;
    Ui::AddIcon(slot, "Coin", Place::At(81, -23, 56, 28), "");
  }
}

void AddHotSprings(SceneObject& content) {
  SceneObject& section = AddSection(content, "SourceChaude_Panel", Place::TopLeft(700, 300, 236, 132),
                                    "spring", "TextKeys.Collection.Springs");
  // AddSection sets 24 for the title, which is reduced here because this narrow section leaves it
  // a width of only 96.
  section.Find<Text>("Title_Text")->size = 20;
  Ui::AddIcon(section, "Picture", Place::BottomLeft(32, 6, 80, 80), "springs/monkey-spring");
  Ui::AddNumber(section, "Times", Place::BottomLeft(120, 26, 28, 36), "×");
  Ui::AddNumber(section, "Text", Place::BottomLeft(150, 22, 64, 48), "0", Align::Left);
}

void AddEncounters(SceneObject& content, UIManager& ui) {
  SceneObject& section = AddSection(content, "Rencontre_Panel", Place::TopLeft(0, 440, 936, 104), "encounter",
                                    "TextKeys.Collection.Encounters");
  SceneObject& row = Ui::AddGroup(section, "Personnages_Panel");
  // The pitch of 45.6 is less than the card's 54, so neighbours overlap by 8.4. That is how twenty
  // fit: the last one ends at 8 + 866.4 + 54 = 928.4 of 936.
  for (int k = 0; k < kEncounters; ++k) {
    AddCardSlot(row, ui, fmt::format("Card_Label{}_Rencontre", k),
                Place::BottomLeft(8 + 45.6f * float(k), 4, 54, 54), "CarteItem");
  }
  Ui::AddCaption(section, "Hint_Text", Place::TopRight(104, 4, 480, 40), "TextKeys.Collection.Hint",
                 Align::Right);
}

void AddTraveller(SceneObject& page) {
  SceneObject& panel = Ui::AddGroup(page, "Left_Panel", Place::TopLeft(24, 24, 224, 624));
  Ui::AddPlate(panel, "Colour", Place::TopBand(0, 288));
  SceneObject& picture = Ui::AddIcon(panel, "Voyageur_Image", Place::Top(0, 12, 200, 220), "").Object();
  // The name hangs 50 below the picture, which ends at 232, so it reaches down to 282 and stays on
  // the coloured plate of 288.
  Ui::Outlined(Ui::AddTitle(picture, "Text", Place::Bottom(0, -50, 208, 48), "")).wraps = false;

  float y = 298;
  // Captures y by reference and moves it on by 50, so the order of the calls is the order on the
  // page: the totals start at 298, 348 and 398.
  const auto addTotal = [&](Ui::Name name, Ui::Name icon, Ui::Name words) {
    SceneObject& total = Ui::AddIcon(panel, name, Place::TopLeft(4, y, 44, 44), icon).Object();
    Ui::AddNumber(total, "Text", Place::Left(46, 0, 60, 40), "");
    Ui::AddCaption(total, "Caption", Place::Left(108, 0, 112, 44), words, Align::Left);
    y += 50;
  };
  addTotal("Point_Image", "icons/point", "TextKeys.Collection.Points");
  addTotal("Coin_Image", "icons/coin", "TextKeys.Collection.Coins");
  addTotal("Temple_Image", "icons/offering", "TextKeys.Collection.Offerings");
}

void AddPower(SceneObject& page, UIManager& ui) {
  SceneObject& panel = Ui::AddWell(page, "Top_Panel", Place::TopLeft(256, 24, 936, 72));
  Ui::AddIcon(panel, "Pouvoir_Image", Place::Left(8, 0, 64, 64), "");
  Ui::AddLabel(panel, "Pouvoir_Text", Place::Fill(84, 4, 32, 4), "", Align::Left);
  // The whole panel is the button, and it passes itself on.
  Ui::MakeButton(panel, [&ui, &panel] { ui.TapPouvoirCharacter(panel); }).swells = false;
}

// The badges are attached to the view root and not to the first page, so switching that page off
// does not deactivate them. Contests without a badge are skipped and leave no hole. The grid has
// room for two rows of four: 4 * 52 + 3 * 4 = 220 wide and 2 * 52 + 4 = 108 high.
void AddBadges(SceneObject& view, UIManager& ui) {
  SceneObject& badges = Ui::AddGrid(view, "EndGameAchievement_Panel", Place::At(-472, -194, 224, 108), 4, 4);
  for (const Panels::Contest& contest : Panels::kContests) {
    if (!contest.badge) continue;
    Panels::AddMedal(badges, contest.badge, Place::Size(52, 52), contest,
                     [&ui](SceneObject& medal) { ui.ZoomOnAchievementsCard(medal); });
  }
}

// Placed by its own position, which its picture flies from and back to.
void AddExpansionCard(SceneObject& list, const CardClass& card, Vec2 at) {
  // The entry carries the card's own name, which AddExpansionPage searches for to leave out
  // duplicates.
  SceneObject& entry = Ui::AddWell(list, card.nom, Place::Size(384, 88));
  entry.SetLocalPosition({at, 0});
  SceneObject& owned = Ui::AddPlate(entry, "Owned", Place::Fill(), Palette::Tint(Palette::kGold, 0.55f));
  Ui::AddIcon(owned, "Check", Place::TopRight(6, 4, 28, 28), "icons/check");
  Ui::AddHeading(entry, CardCollectionScript::kName, Place::TopLeft(88, 2, 260, 28), card.nom, Align::Left)
      .size = 22;
  Ui::AddLabel(entry, CardCollectionScript::kRule, Place::Fill(88, 28, 8, 4), card.description, Align::Left)
      .size = 17;
  SceneObject& picture = Ui::AddPlate(entry, "Picture", Place::Size(76, 76));
  Ui::AddIcon(picture, "Art", Place::Fill(6), card.iconCollection.id);
  // Half the entry is 192, so a picture 76 wide centred on -148 leaves 6 at the left edge and ends
  // 82 from it, before the texts at 88.
  picture.SetLocalPosition({-148, 0, 0});
  // The script is added while the handler is being made, once for the picture; a tap only calls
  // it.
  Ui::MakeButton(picture, [&script = picture.Add<CardCollectionScript>()] { script.SelectCollectionCard(); });
}

void AddExpansionPage(SceneObject& view, SceneObject& firstPage, MatchScene& scene) {
  SceneObject& page =
      Ui::AddCard(view, "Background2_Image", Place::Size(Panels::kViewSize.x, Panels::kViewSize.y));
  SceneObject& list = Ui::AddGroup(page, "Cards");
  const std::pair<const char*, const Cards&> columns[]{
      {"TextKeys.Collection.Calligraphies", scene.game.calligraphies},
      {"TextKeys.Collection.Legendary", scene.game.souvenirslegendaires},
      {"TextKeys.Collection.Amulets", scene.game.amulets}};
  Vec2 at{-392, 0};
  for (const auto& [title, cards] : columns) {
    Ui::AddHeading(page, "Title_Text", Place::At(at.x, 288, 260, 48), title);
    at.y = 212;
    for (const Ref<CardClass>& card : cards) {
      // Names are compared over the whole list, not just this column, so a card found in two lists
      // appears only in the first. The position moves on only for a card that is added: A, A, B
      // puts A at 212 and B at 117.
      if (list.TryFind(card->nom)) continue;
      AddExpansionCard(list, *card, at);
      at.y -= 95;
    }
    at.x += 392;
  }
  const auto turnTo = [&view, &firstPage, &page](bool second) {
    // A card that has been picked must go back before its page is switched off. The anchor is
    // looked up at the time of the press, because BuildCollectionView adds it after this page.
    CardCollectionScript::ReturnCardsUnder(*view.Find(CardCollectionScript::kAnchor));
    firstPage.SetActive(!second);
    page.SetActive(second);
  };
  Ui::AddButton(
      firstPage, "Expansion_Button", Place::BottomLeft(24, 28, 224, 56), "TextKeys.Collection.Expansion",
      [turnTo] { turnTo(true); }, "icons/expansion");
  Ui::AddIconButton(page, "Back_Button", Place::TopLeft(20, 20, 52, 52), "icons/back",
                    [turnTo] { turnTo(false); });
  Ui::AddCloseButton(page, [&ui = scene.ui] { ui.CloseCollectionPanel(); });
  page.SetActive(false);
}

}  // namespace

void BuildCollectionView(MatchScene& scene) {
  UIManager& ui = scene.ui;
  SceneObject& canvas = Ui::AddScreenCanvas(scene.root, "CanvasCollection", Panels::kCollectionOrder);
  const Ui::Dialog view =
      Ui::AddDialog(canvas, "Collection_Panel", Panels::kViewSize, {}, "Background_Image");
  AddTraveller(view.card);
  AddPower(view.card, ui);

  // The sections are placed by hand to fill 936 by 544 with gaps of 8: the top band ends at 292,
  // meals and springs take 300 to 432, and encounters 440 to 544. Changing one height means moving
  // those below it.
  SceneObject& content = Ui::AddGroup(view.card, "Content_Panel", Place::TopLeft(256, 104, 936, 544));
  AddSouvenirs(content, ui, SouvenirsOfAFamily(scene.game.allcards));
  for (size_t i = 0; i < kLandscapes.size(); ++i) AddLandscape(content, i);
  AddMeals(content, ui);
  AddHotSprings(content);
  AddEncounters(content, ui);
  Ui::AddCloseButton(view.card, [&ui] { ui.CloseCollectionPanel(); });

  AddBadges(view.root, ui);
  AddExpansionPage(view.root, view.card, scene);
  // Only a veil: another card can still be tapped through it.
  SceneObject& shade = Ui::AddDimmer(view.root, CardCollectionScript::kShade);
  shade.Get<Image>()->blocksPointer = false;
  // A paper card behind the picture, with the name and rule under it as the first page's cards have them.
  SceneObject& caption = Ui::AddCard(shade, CardCollectionScript::kCaption, Place::Size(480, 520));
  // Shared by the hit area and the close button, so a tap anywhere on the caption card does the
  // same as its cross.
  const auto putBack = [&root = view.root] {
    CardCollectionScript::ReturnCardsUnder(*root.Find(CardCollectionScript::kAnchor));
  };
  Ui::AddHitArea(caption, "Away_Button", Place::Fill(), putBack);
  // Moved from its usual place to straddle the corner: the card's half size is 240 by 260, and the
  // button reaches 254 by 274.
  Ui::AddCloseButton(caption, putBack).Object().Get<RectTransform>()->Set(Place::At(226, 246, 56, 56));
  // Name and rule use the same child names as the entries on the expansion page, so the two must
  // be renamed together.
  Ui::AddTitle(caption, CardCollectionScript::kName, Place::Top(0, 316, 416, 48), "");
  Ui::AddLabel(caption, CardCollectionScript::kRule, Place::Top(0, 368, 416, 104), "").size = 22;
  shade.SetActive(false);
  Ui::AddGroup(view.root, CardCollectionScript::kAnchor, Place::At(0, 96, 0, 0));
  Panels::AddZoom(view.root, "ZoomCard_Image", [&ui] { ui.CloseZoomCard(); });
  Panels::AddZoom(view.root, "ZoomAchievementsCard_Image", [&ui] { ui.CloseZoomAchievementsCard(); });
  // Deactivated only after the whole tree is built.
  view.root.SetActive(false);
  ui.collection_Panel = view.root;
}
