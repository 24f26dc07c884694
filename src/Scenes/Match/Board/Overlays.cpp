#include "Platform/Animation/Animator.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

using namespace Ui;

namespace {

// A sheet of paper over the screen, which "isTransition" lays down, or with `lifts` takes away.
SceneObject& AddSheet(SceneObject& canvas, Name name, float seconds, bool lifts) {
  SceneObject& sheet = AddLayer(canvas, name);
  auto& group = sheet.Add<CanvasGroup>();
  sheet.Add<Animator>().Blend("isTransition", seconds, [&group, lifts](float weight) {
    group.alpha = lifts ? 1 - weight : weight;
    group.blocksPointer = group.alpha > 0.5f;
  });
  return sheet;
}

// Online nothing is saved. From the deal on, a computer player takes the seat of one who leaves, for good;
// in the waiting room he only gives up his place, and once the match is scored he only leaves the room.
class SaysWhatLeavingCosts : public Component {
 public:
  void OnEnable() override {
    const Ref<GameManager> game = GameManager::gm;
    if (!game || !game->onlineGame) return;
    const GameManager::Stage stage = game->OnlineStage();
    Object()
        .Find<ChangeTextDynamicScript>("Card/Text")
        ->Show(stage == GameManager::Stage::Waiting  ? "TextKeys.Pause.QuitWarningRoom"
               : stage == GameManager::Stage::Scored ? "TextKeys.Pause.QuitWarningOver"
                                                     : "TextKeys.Pause.QuitWarningOnline");
  }
};

void AddQuitPanel(MatchScene& scene, SceneObject& canvas) {
  GameManager& game = scene.game;
  const Dialog quit = AddDialog(canvas, "QuitApplication_Panel", {560, 400}, "TextKeys.Pause.QuitTitle");
  AddLabel(quit.card, "Text", Place::TopBand(56, 84, 40), "TextKeys.Pause.QuitWarning");
  SceneObject& choices = AddColumn(quit.card, "Choices", Place::Top(0, 152, 400, 216), 12);
  const Place row = Place::Size(400, 64);
  AddButton(
      choices, "Menu_Button", row, "TextKeys.Pause.ToMenu", [&game] { game.CloseGame(); }, "icons/home");
  AddButton(
      choices, "Quit_Button", row, "TextKeys.Pause.QuitGame", [&game] { game.QuitApplication(); },
      "icons/quit");
  // Last, so that a double click on "Leave" in the settings lands here and loses nothing.
  AddPrimaryButton(choices, "Close_Button", row, "TextKeys.Pause.Stay", Board::Closing(quit.root),
                   "icons/play");
  quit.root.Add<SaysWhatLeavingCosts>();
  scene.ui.quitApplicationPanel = Board::Hidden(quit.root);
}

void AddLoadingPanel(GameManager& game, SceneObject& canvas) {
  constexpr float kBarUnit = 4;  // the bar's scale runs from 10 to 110
  SceneObject& panel = AddLayer(canvas, "Loading_Panel", {"backdrops/loading"});
  SceneObject& card = AddCard(panel, "Card", Place::Bottom(0, 48, 520, 128));
  AddHeading(card, "Text", Place::TopBand(20, 40, 32), "TextKeys.Pause.Loading");
  SceneObject& track = AddWell(card, "Track", Place::Bottom(0, 30, 110 * kBarUnit + 8, 20));
  game.loadingBar = AddImage(track, "Bar", Place::Left(4, 0, kBarUnit, 12), "", Palette::kVermilion).Object();
  game.loadingBar->SetLocalScale({10, 1, 1});
  game.loadingPanel = Board::Hidden(panel);
}

}  // namespace

void Board::AddOverlays(MatchScene& scene) {
  SceneObject& overlay = AddScreenCanvas(scene.root, "OverlayCanvas", kOverlayOrder);
  AddSheet(overlay, "Transition_Layer", 0.45f, false);
  SceneObject& curtain = AddSheet(overlay, "TransitionResumeGame_Layer", 0.8f, true);
  AddIcon(curtain, "Title", Place::Size(600, 200), "brand/title");
  AddPauseMenu(scene, overlay);

  SceneObject& dialogs = AddScreenCanvas(scene.root, "DialogCanvas", kDialogOrder);
  AddQuitPanel(scene, dialogs);
  AddLoadingPanel(scene.game, dialogs);
}
