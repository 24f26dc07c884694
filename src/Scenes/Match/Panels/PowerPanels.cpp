/*
 * Builds two dialogs on one canvas: the guide's choice of a landscape, and a power dialog with a
 * sub-panel per traveller. The sub-panels share one card and start inactive; enabling one gives
 * the card its height. Buttons carry no game logic, but call UIManager, which receives both dialog
 * roots from BuildPowerPanels. Objects are named by pattern, such as "Drusk_Panel", so the names
 * are part of the contract.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Scenes/Match/Panels/Panels.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr float kWidth = 800;
constexpr float kContentTop = 176;  // under the ribbon and the explanation

// The one card is as high as the sub-panel that it shows.
class SetsCardHeight : public Component {
 public:
  explicit SetsCardHeight(float height) : height_(height) {}
  // The parent must be the card itself, so a sub-panel has to be its direct child. Enabling
  // "Ostrane_Panel", for example, makes the card 568 high; enabling another replaces that height.
  void OnEnable() override { Object().Parent()->Get<RectTransform>()->size.y = height_; }

 private:
  float height_;
};

// A power that asks for no choice.
struct Notice {
  const char* traveller;
  const char* key;
};

constexpr Notice kNotices[]{
    {"Vadrel", "TextKeys.PowerPanel.Vadrel"},
    {"Brevanco", "TextKeys.PowerPanel.Brevanco"},
    {"Lunedrix", "TextKeys.PowerPanel.Lunedrix"},
    {"Corvesti", "TextKeys.PowerPanel.Corvesti"},
    {"Falbrin", "TextKeys.PowerPanel.Falbrin"},
    {"Orlevant", "TextKeys.PowerPanel.Orlevant"},
    {"Drusk", "TextKeys.PowerPanel.Drusk"},
    {"Peyl", "TextKeys.PowerPanel.Peyl"},
    {"Skellibrand", "TextKeys.PowerPanel.Skellibrand"},
};

// Measured from the card's bottom, so one place suits cards from 272 to 568 high. The button's top
// edge is 84 above the bottom. With x at -156 and 156, two buttons of 288 stand 24 apart.
Place Footer(float x) {
  return Place::Bottom(x, 28, 288, 56);
}

// Makes the frame common to the powers. The explanation ends at 64 + 104 = 168, just above
// kContentTop, and at 176 + 472 = 648 across, just before the power's picture in the header. The
// height must leave room for the content and the footer, as nothing here measures them.
SceneObject& AddSubPanel(SceneObject& card, std::string_view traveller, Ui::Name words, float height) {
  SceneObject& panel = Ui::AddGroup(card, fmt::format("{}_Panel", traveller));
  panel.Add<SetsCardHeight>(height);
  Ui::AddLabel(panel, "Explanation_Text", Place::TopLeft(176, 64, 472, 104), words).size = 24;
  panel.SetActive(false);
  return panel;
}

void AddDismissal(SceneObject& panel, UIManager& ui) {
  Ui::AddPrimaryButton(panel, "Close_Button", Footer(0), "TextKeys.PowerPanel.Close",
                       [&ui] { ui.CloseCharacterPouvoirPanel(); });
}

void AddHeader(SceneObject& card) {
  Ui::AddBanner(card, "Ruban_Joueur", Place::Top(0, -20, 520, 68), "");
  SceneObject& portrait =
      Ui::AddIcon(card, "Character_Portrait", Place::TopLeft(20, -28, 152, 152), "").Object();
  Ui::Outlined(Ui::AddTitle(portrait, "Text", Place::TopLeft(180, 14, 400, 52), ""));
  // Placed relative to the portrait, not the card: 20 + 636 = 656 across and -28 + 56 = 28 down.
  // Moving the portrait moves this picture and the traveller's name with it.
  Ui::AddIcon(portrait, "CharacterPouvoir_Image", Place::TopLeft(636, 56, 112, 112), "");
}

// The three panoramas one under another, each coloured as far as it is painted.
void AddLandscapeChoice(SceneObject& parent, float top, Ui::Name buttonSuffix, Ui::Name mark,
                        const std::function<void(const std::string&)>& choose) {
  // Rows of 104 repeat every 112, leaving gaps of 8. From a top of 176 they start at 176, 288 and
  // 400, and the last ends at 504, inside Pellardin's 544; from 152 they end at 480, inside the
  // guide's 520.
  for (size_t i = 0; i < kLandscapes.size(); ++i) {
    const Landscape& landscape = kLandscapes[i];
    const std::string name = fmt::format("{}{}", landscape.name, buttonSuffix);
    SceneObject& row = Ui::AddPlate(parent, name, Place::Top(0, top + 112 * float(i), 736, 104));
    // `choose` is copied because the caller's function is a temporary that is gone by the time of
    // a tap. `landscape` refers to an entry of kLandscapes, not to a loop variable, so a reference
    // is enough.
    Ui::MakeButton(row, [choose, &landscape] { choose(landscape.cardName); });
    Ui::AddIcon(row, "Badge", Place::Left(12, 0, 80, 80), fmt::format("stations/{}", landscape.slug));
    Ui::AddHeading(row, "Name_Text", Place::Left(104, 0, 200, 80), Panels::kLandscapeKeys[i], Align::Left);

    // The width follows the number of parts, so a part is equally wide in each row: four parts
    // take 234.8 units. Sketch and painting share this place exactly, which lets the painting
    // cover the sketch part by part.
    const Place print = Place::Left(312, 0, 58.7f * float(landscape.parts), 88);
    Ui::AddImage(row, "Sketch", print, fmt::format("panoramas/{}-sketch", landscape.slug));
    Ui::AddImage(row, "Painted", print, fmt::format("panoramas/{}", landscape.slug));
    SceneObject& level = Ui::AddGroup(row, "Background", Place::Right(16, 0, 96, 44));
    Ui::AddNumber(level, "NiveauText", Place::Left(0, 0, 36, 44), "0", Align::Right);
    Ui::AddNumber(level, "Parts_Text", Place::Right(0, -2, 56, 32), fmt::format("/ {}", landscape.parts),
                  Align::Left);
    Ui::AddBanner(row, mark, Place::Left(312, 0, 296, 56), "TextKeys.PowerPanel.Completed", Palette::kPine);
  }
}

// An encounter's portrait, with its name and what it gives beside or under it.
SceneObject& AddEncounter(SceneObject& parent, Ui::Name name, float x) {
  // The well is a sibling of the portrait, not its parent, and callers reach it by the "_Well"
  // suffix.
  Ui::AddWell(parent, std::string(name) + "_Well", Place::Top(x, kContentTop, 356, 292));
  // The portrait stands 40 left of the well's middle to make room for the effect's picture. The
  // name and text below add 40 again, which centres them on x.
  SceneObject& card = Ui::AddIcon(parent, name, Place::Top(x - 40, kContentTop + 12, 136, 136), "").Object();
  Ui::AddIcon(card, "Effet_Image", Place::At(124, -12, 88, 88), "");
  Ui::AddHeading(card, "Nom_Text", Place::Bottom(40, -40, 324, 36), "");
  Ui::AddLabel(card, "Effet_Text", Place::Bottom(40, -138, 324, 96), "").size = 18;
  return card;
}

void AddPellardin(SceneObject& card, UIManager& ui) {
  // No dismissal is added here: the rows are the buttons of this sub-panel, and a choice goes to
  // SelectPellardin. They sit in a group named "Text", which is thus part of their path.
  SceneObject& panel = AddSubPanel(card, "Pellardin", "TextKeys.PowerPanel.Pellardin", 544);
  AddLandscapeChoice(Ui::AddGroup(panel, "Text"), kContentTop, "_Image", "Completed",
                     [&ui](const std::string& name) { ui.SelectPellardin(name); });
}

void AddOstrane(SceneObject& card, UIManager& ui) {
  // The well ends at 176 + 292 = 468 and the footer starts at 568 - 84 = 484, so the height leaves
  // 16 between them. Tamberlo's panel, with the same wells, needs the same height.
  SceneObject& panel = AddSubPanel(card, "Ostrane", "TextKeys.PowerPanel.Ostrane", 568);
  Ui::AddIcon(AddEncounter(panel, "RencontreBonus_Image", 0), "Famille_Image", Place::At(172, 40, 44, 44),
              "");
  AddDismissal(panel, ui);
}

void AddTamberlo(SceneObject& card, UIManager& ui) {
  SceneObject& panel = AddSubPanel(card, "Tamberlo", "TextKeys.PowerPanel.Tamberlo", 568);
  const auto addChoice = [&](int n, float x, const Ui::Action& keep) {
    AddEncounter(panel, fmt::format("Rencontre{}_Image", n), x);
    // A tap on the well does the same as the button below it. AddEncounter must run first, since
    // it makes the well and returns only the portrait, so the well is looked up by name.
    Ui::MakeButton(*panel.Find(fmt::format("Rencontre{}_Image_Well", n)), keep);
    Ui::AddPrimaryButton(panel, fmt::format("Meet{}_Button", n), Footer(x), "TextKeys.PowerPanel.Meet", keep);
  };
  addChoice(1, -188, [&ui] { ui.SelectRencontre1Tamberlo(); });
  addChoice(2, 188, [&ui] { ui.SelectRencontre2Tamberlo(); });
}

void AddQuillon(SceneObject& card, UIManager& ui) {
  SceneObject& panel = AddSubPanel(card, "Quillon", "TextKeys.PowerPanel.Quillon", 496);
  Ui::AddWell(panel, "Well", Place::Top(0, kContentTop, 600, 176));
  SceneObject& meal =
      Ui::AddIcon(panel, "RepasOffert_Image", Place::Top(-180, kContentTop + 8, 160, 160), "").Object();
  Ui::AddTitle(meal, "Nom_Text", Place::At(280, 40, 360, 48), "");
  // The rule is a child of the price and, at 120 against 112, slightly wider, so it strikes the
  // price out from edge to edge.
  Ui::AddRule(Ui::AddIcon(meal, "Cout_Image", Place::At(196, -32, 112, 56), "").Object(), "Struck",
              Place::Size(120, 12));
  Ui::AddHeading(meal, "Free_Text", Place::At(364, -32, 192, 56), "TextKeys.PowerPanel.Free").color =
      Palette::kPine;
  // Fills the gap between the well, which ends at 352, and the buttons, which start at 412: it
  // runs from 356 to 404 on the card of 496.
  Ui::AddLabel(panel, "Refusal_Text", Place::Bottom(0, 92, 720, 48), "TextKeys.PowerPanel.AlreadyEaten")
      .color = Palette::kVermilion;
  Ui::AddButton(panel, "No_Button", Footer(-156), "TextKeys.PowerPanel.SeeMenu",
                [&ui] { ui.SelectNoQuillon(); });
  Ui::AddPrimaryButton(panel, "Yes_Button", Footer(156), "TextKeys.PowerPanel.Eat",
                       [&ui] { ui.SelectYesQuillon(); });
}

// A power that is used by a button, and then shows what it brought.
SceneObject& AddOffer(SceneObject& panel, UIManager& ui, Ui::Name picture, Ui::Name confirm, float confirmX) {
  SceneObject& offer = Ui::AddGroup(panel, "Offer");
  Ui::Pulse(Ui::AddIcon(offer, "Picture", Place::Top(0, kContentTop, 144, 144), picture).Object());
  // Morvath's button calls SelectYesAnsefor too, so a change to that method affects both
  // travellers.
  Ui::AddPrimaryButton(offer, "Yes_Button", Footer(confirmX), confirm, [&ui] { ui.SelectYesAnsefor(); });

  // The outcome takes the offer's place on the panel and brings its own closing button. It is a
  // sibling of the offer, so either can be hidden without the other.
  SceneObject& outcome = Ui::EaseIn(Ui::AddGroup(panel, "Outcome"));
  Ui::AddWell(outcome, "Well", Place::Top(0, kContentTop, 520, 144));
  Ui::AddIcon(outcome, "Picture", Place::Top(-160, kContentTop + 8, 128, 128), "");
  Ui::AddTitle(outcome, "Gain_Text", Place::Top(80, kContentTop + 24, 320, 96), "");
  AddDismissal(outcome, ui);
  return offer;
}

void AddMorvathAndAnsefor(SceneObject& card, UIManager& ui) {
  AddOffer(AddSubPanel(card, "Morvath", "TextKeys.PowerPanel.Morvath", 432), ui, "icons/bundle",
           "TextKeys.PowerPanel.Unwrap", 0);
  // Moving the confirming button to 156 frees the left half of the footer for "No_Button". Morvath
  // has nothing to decline, so that button stays in the middle. Passing just closes the panel,
  // without SelectYesAnsefor.
  SceneObject& bet = AddOffer(AddSubPanel(card, "Ansefor", "TextKeys.PowerPanel.Ansefor", 432), ui,
                              "icons/die", "TextKeys.PowerPanel.Roll", 156);
  Ui::AddButton(bet, "No_Button", Footer(-156), "TextKeys.PowerPanel.Pass",
                [&ui] { ui.CloseCharacterPouvoirPanel(); });
}

SceneObject& AddGuideChoice(SceneObject& canvas, UIManager& ui) {
  const Ui::Dialog dialog = Ui::AddDialog(canvas, "Annaibito_Panel", {kWidth, 520},
                                          NameOf(CardClass::Rencontres::Annaibito), "Panel");
  Ui::AddIcon(dialog.card, "Guide_Image", Place::TopLeft(20, -28, 152, 152), "encounters/annaibito");
  Ui::AddLabel(dialog.card, "Explanation_Text", Place::TopLeft(184, 52, 568, 92), "TextKeys.PowerPanel.Guide")
      .size = 24;
  // The suffix "Button" and the mark "Croix" differ from Pellardin's "_Image" and "Completed",
  // although the rows are built alike. Code that looks the rows up has to use the names of the
  // right dialog.
  AddLandscapeChoice(dialog.card, 152, "Button", "Croix",
                     [&ui](const std::string& name) { ui.SelectAnnaibitoPanorama(name); });
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace

void BuildPowerPanels(MatchScene& scene) {
  UIManager& ui = scene.ui;
  SceneObject& canvas = Ui::AddScreenCanvas(scene.root, "CanvasPowers", Panels::kPowersOrder);
  // Ostrane's encounter can open both panels, and hers is read first.
  ui.annaibito_Panel = AddGuideChoice(canvas, ui);

  // The height of 0 is a placeholder until a sub-panel is enabled and sets it through
  // SetsCardHeight.
  const Ui::Dialog dialog = Ui::AddDialog(canvas, "CharacterPouvoir_Panel", {kWidth, 0}, {}, "Panel");
  Ui::ShowWhile(dialog.root, "toShow", dialog.card, Ui::Motion::FromBottom);
  AddHeader(dialog.card);
  // These sub-panels hold just the explanation and a closing button: the text ends at 168 and the
  // button starts at 272 - 84 = 188.
  for (const Notice& notice : kNotices)
    AddDismissal(AddSubPanel(dialog.card, notice.traveller, notice.key, 272), ui);
  AddPellardin(dialog.card, ui);
  AddOstrane(dialog.card, ui);
  AddTamberlo(dialog.card, ui);
  AddQuillon(dialog.card, ui);
  AddMorvathAndAnsefor(dialog.card, ui);
  dialog.root.SetActive(false);
  ui.characterPouvoir_Panel = dialog.root;
}
