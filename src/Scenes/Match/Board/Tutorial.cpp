/*
 * Builds the guide for new players: the introduction with its dialogue, the hints on the choice
 * screen, a page for the first arrival at a kind of station, and the pages about the two-player
 * game. The panels start out of sight and are handed to the UIManager, whose fields are how the
 * game later opens them. BuildTutorial needs canvas_UI and sceneChoixPersonnage to be set already,
 * because panels are hung under both. Two small components act when a panel is shown: one hides
 * the other hints, the other picks the words.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/DialogueManager.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/StationTopic.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

using namespace Ui;

namespace {

void AddDialogueBubble(SceneObject& panel, DialogueManager& dialogue) {
  SceneObject& bubble = AddBubble(panel, "DialogueBulle", Place::At(180, -40, 680, 340), "", Tail::Left);
  // The bubble's own label is reused for the dialogue. It must be found by its old name before it
  // is renamed.
  const Ref<SceneObject> words = bubble.Find("Text");
  words->SetName("Dialogue_Text");
  // The insets keep the words clear of the title, which ends at 24 + 48 = 72, and of the buttons,
  // which reach up to 24 + 64 = 88.
  words->Get<RectTransform>()->Set(Place::Fill(40, 76, 40, 96));
  words->Get<Text>()->size = 24;
  words->Get<Text>()->align = Align::Left;
  AddTitle(bubble, "Nom_Text", Place::TopBand(24, 48, 40), "", Align::Left).color = Palette::kVermilion;

  // Both buttons take the same corner, so only one of them should be visible at a time.
  const Place corner = Place::BottomRight(28, 24, 220, 64);
  AddPrimaryButton(bubble, "Next_Button", corner, "TextKeys.Guide.Next",
                   [&dialogue] { dialogue.LaunchNextText(); });
  AddPrimaryButton(bubble, "End_Button", corner, "TextKeys.Introduction.Begin",
                   [&dialogue] { dialogue.HideDialogueBulle(); });
  ShowWhile(bubble, "showDialogue", Motion::Pop);
  dialogue.dialogueBulle = bubble;
}

void AddIntroduction(MatchScene& scene) {
  UIManager& ui = scene.ui;
  SceneObject& panel = AddLayer(*ui.canvas_UI, "Introduction_Panel", {"backdrops/choice"});
  Pulse(AddIcon(panel, "Saru", Place::At(-380, -70, 384, 448), "guide/saru").Object(), 0.015f);
  // The manager hangs under the scene's root and not under the panel, so hiding the panel does not
  // switch it off.
  auto& dialogue = scene.root.AddChild("DialogueManager").Add<DialogueManager>();
  dialogue.portraits = {{"portraits/saru"}};
  AddDialogueBubble(panel, dialogue);
  // A second action on the button that already hides the bubble. The path is made of the names
  // given in AddDialogueBubble, which must have run before.
  panel.Find<Button>("DialogueBulle/End_Button")->onClick.Add([&game = scene.game] { game.SetTutorial(); });
  ui.introduction_Panel = Board::Hidden(panel);

  Image& fade = AddImage(*ui.canvas_UI, "TransitionForward_Layer", Place::Fill(), "", Palette::kPaper);
  fade.Object().Add<Animator>().Blend("isTransition", 0.8f, [&fade](float weight) { fade.color.a = weight; });
}

// Each hint takes the place of the one before.
class ChoiceHint : public Component {
 public:
  // Runs when a hint is shown. Siblings without this component, such as the guide's sprites, are
  // left alone, and so is the hint itself. Whoever shows a hint therefore need not close the last
  // one.
  void OnEnable() override {
    for (const Ref<SceneObject>& other : Object().Parent()->Children()) {
      if (other != Object() && other->TryGet<ChoiceHint>()) other->SetActive(false);
    }
  }
};

// `step` makes both the object's name and the text key: "OrlevantChoice" gives
// "GuideOrlevantChoice_Panel" and "TextKeys.Guide.OrlevantChoice". A new step needs a text under
// that key.
SceneObject& AddChoiceHint(SceneObject& canvas, const std::string& step) {
  SceneObject& hint = AddBubble(canvas, "Guide" + step + "_Panel", Place::Top(0, 6, 890, 94),
                                "TextKeys.Guide." + step, Tail::Left);
  hint.Find<Text>("Text")->size = 20;
  hint.Find<RectTransform>("Text")->Set(Place::Fill(22, 8, 22, 8));
  hint.Add<ChoiceHint>();
  return Board::Hidden(EaseIn(hint));
}

// They hang under the choice scene, and go with it.
void AddChoiceGuide(UIManager& ui) {
  SceneObject& canvas = AddScreenCanvas(*ui.sceneChoixPersonnage, "GuideChoiceCanvas", Board::kGuideOrder);
  ui.guideTravelersChoice_Panel = AddChoiceHint(canvas, "TravelersChoice");
  ui.guideTravelerOrlevantChoice_Panel = AddChoiceHint(canvas, "OrlevantChoice");
  ui.guideTravelerLunedrixChoice_Panel = AddChoiceHint(canvas, "LunedrixChoice");
  ui.guideBeforeStartGame_Panel = AddChoiceHint(canvas, "BeforeStartGame");
  // Both sprites use this one place, to the left of the hints. A hint 890 wide starts at -445 and
  // a sprite ends at -516 + 48 = -468, on the side where the bubble has its tail.
  const Place place = Place::Top(-516, 4, 96, 112);
  ui.guideSpriteOrlevant =
      Board::Hidden(AddIcon(canvas, "GuideSpriteOrlevant", place, "guide/saru").Object());
  ui.guideSpriteLunedrix =
      Board::Hidden(AddIcon(canvas, "GuideSpriteLunedrix", place, "guide/saru-pointing").Object());
}

// `kindName` must be spelled exactly as in kStationTopics, since the result of the search is used
// without a test.
Ref<SceneObject> AddArrivalHelp(SceneObject& canvas, std::string_view kindName) {
  const StationTopic& kind = *std::ranges::find(kStationTopics, kindName, &StationTopic::name);
  // The words are the same as on the page behind a station's question mark, but the page is a
  // separate one, because its button closes it directly instead of going through a help box.
  const Dialog page =
      Board::AddStationPage(canvas, fmt::format("HelpTuto_{}", kindName), kind, kind.TextKey("Help"));
  AddIcon(page.card, "Saru", Place::BottomLeft(-96, -40, 144, 168), "guide/saru-pointing");
  AddPrimaryButton(page.card, "Close_Button", Place::Bottom(0, -28, 220, 60), "TextKeys.Guide.GotIt",
                   Board::Closing(page.root));
  return page.root;
}

// Each field needs its own page, so that the first visit to one kind can be explained without
// touching the others.
void AddArrivalHelps(UIManager& ui, SceneObject& canvas) {
  ui.helpTuto_Temple = AddArrivalHelp(canvas, "Temple");
  ui.helpTuto_Rencontre = AddArrivalHelp(canvas, "Rencontre");
  ui.helpTuto_Riziere = AddArrivalHelp(canvas, "Riziere");
  ui.helpTuto_Montagne = AddArrivalHelp(canvas, "Montagne");
  ui.helpTuto_Mer = AddArrivalHelp(canvas, "Mer");
  ui.helpTuto_Relais = AddArrivalHelp(canvas, "Relais");
  ui.helpTuto_SourceChaude = AddArrivalHelp(canvas, "SourceChaude");
  ui.helpTuto_Ferme = AddArrivalHelp(canvas, "Ferme");
}

// The bottom inset of 104 keeps the text above the buttons that the callers add, which reach up to
// 32 + 60 = 92.
Dialog AddWandererPage(SceneObject& canvas, Name name, Name textKey) {
  const Dialog page = AddDialog(canvas, name, {720, 360}, "TextKeys.TwoPlayers.Title");
  Ui::AddPortrait(page.card, "Wanderer", Place::Left(36, 20, 152, 152), "portraits/neutre");
  AddLabel(page.card, "Text", Place::Fill(216, 56, 36, 104), textKey, Align::Left).size = 22;
  Board::Hidden(page.root);
  return page;
}

// The hint comes twice: when the wanderer's turn first comes, and once he has been moved.
class WandererHint : public Component {
 public:
  // One page serves both moments, so the key is chosen each time it is shown. Before
  // firstNeutralMove is set the hint speaks of the turn, afterwards of the move. "Card/Text" is
  // the label that AddWandererPage puts on the card.
  void OnEnable() override {
    const char* key =
        UIManager::uim->firstNeutralMove ? "TextKeys.TwoPlayers.Moved" : "TextKeys.TwoPlayers.Turn";
    Object().Find<ChangeTextDynamicScript>("Card/Text")->Show(key);
  }
};

void AddTwoPlayerHints(MatchScene& scene, SceneObject& canvas) {
  const Dialog offer = AddWandererPage(canvas, "Tuto2PlayersAsking_Panel", "TextKeys.TwoPlayers.Offer");
  // Accepting has to close the page itself, as this button has an action of its own; the other
  // button needs nothing but Board::Closing.
  const Action accept = [&game = scene.game, &panel = offer.root] {
    game.SetTutorial2Players();
    panel.SetActive(false);
  };
  AddPrimaryButton(offer.card, "Yes_Button", Place::Bottom(150, 32, 280, 60), "TextKeys.TwoPlayers.Yes",
                   accept);
  AddButton(offer.card, "Close_Button", Place::Bottom(-150, 32, 280, 60), "TextKeys.TwoPlayers.No",
            Board::Closing(offer.root));
  scene.ui.tuto2playersAsking = offer.root;

  // The key given here is only the label's first text, which WandererHint replaces when the page
  // is shown.
  const Dialog hint = AddWandererPage(canvas, "Tuto2Players_Panel", "TextKeys.TwoPlayers.Turn");
  AddPrimaryButton(hint.card, "Close_Button", Place::Bottom(0, 32, 280, 60), "TextKeys.Guide.GotIt",
                   Board::Closing(hint.root));
  scene.ui.tuto2players = hint.root.Add<WandererHint>().Object();
}

}  // namespace

void BuildTutorial(MatchScene& scene) {
  AddIntroduction(scene);
  AddChoiceGuide(scene.ui);
  Board::AddGuideBoxes(scene);
  // One step above the choice guide's order, so these pages lie over it.
  SceneObject& canvas = AddScreenCanvas(scene.root, "HintCanvas", Board::kGuideOrder + 1);
  AddArrivalHelps(scene.ui, canvas);
  AddTwoPlayerHints(scene, canvas);
}
