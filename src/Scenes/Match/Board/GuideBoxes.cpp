#include <numbers>

#include "Platform/Animation/Animator.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/StationTopic.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/TutorialScriptingScript.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

using namespace Ui;

namespace {

using Script = TutorialScriptingScript;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kButtonWidth = 136;
constexpr int kHumanId = 1;
constexpr int kFirstInn = 14;

// Where a box stands: between the road and the map, over the merchant's head, or at the foot of a view.
const Place kOverMap = Place::Bottom(72, 120, 760, 104);
const Place kOverStall = Place::Top(100, 12, 408, 132);
const Place kAtFoot = Place::Bottom(64, 4, 960, 76);

// Keeps the guide beside the box that is shown, and out of sight while there is none.
class GuideFigure : public Component {
 public:
  void LateUpdate() override {
    Ref<SceneObject> bubble;
    for (const Ref<SceneObject>& box : Object().Parent()->Children()) {
      if (box->IsActive() && box != Object()) bubble = box->Find("Bubble");
    }
    Get<CanvasGroup>()->alpha = bubble ? 1 : 0;
    if (!bubble) return;
    const Place& box = *bubble->Get<RectTransform>();
    const Vec2 size = Get<RectTransform>()->size;
    Get<RectTransform>()->Set(
        Place::Pin(box.pivot, box.anchoredPosition - Vec2(box.size.x / 2 + 80, 4), size));
  }
};

// Drawn while its box is shown, wherever it hangs.
class ShownWith : public Component {
 public:
  explicit ShownWith(SceneObject& box) : box_(box) {}
  void LateUpdate() override { Get<Image>()->color.a = box_ && box_->IsActiveInTree() ? 1 : 0; }

 private:
  Ref<SceneObject> box_;
};

// The first day is over only once every traveller stands at the inn; until then the guide says that the
// others are on their way.
class DayEndWords : public Component {
 public:
  void LateUpdate() override {
    const PlayerManager& players = *PlayerManager::pmscript;
    const bool everyoneIn = players.allPlayersRelais &&
                            std::ranges::none_of(players.players, [](const auto& p) { return p->isMoving; });
    const char* key = everyoneIn ? "TextKeys.Guide.EndTuto" : "TextKeys.Guide.EndTutoArrived";
    const Ref<ChangeTextDynamicScript> words = Object().Find<ChangeTextDynamicScript>("Bubble/Text");
    if (words->baliseLocalizationName != key) words->Show(key);
  }
};

SceneObject& AddGuide(SceneObject& panel) {
  SceneObject& guide = AddGroup(panel, "TheGuide", Place::Bottom(0, 0, 132, 154));
  SceneObject& figure = AddIcon(guide, "Figure", Place::Fill(), "guide/saru-pointing").Object();
  guide.Add<CanvasGroup>();
  guide.Add<GuideFigure>();
  guide.Add<Animator>()
      .Clip("Show", 0.4f, [&figure](float t) { figure.SetLocalPosition({0, 20 * std::sin(t * kPi), 0}); })
      .Clip("Hide", 0.3f, [&figure](float t) { figure.SetLocalPosition({0, -20 * std::sin(t * kPi), 0}); });
  return guide;
}

// One thing that the guide says, named "DialogueBox_" + step.
class Box {
 public:
  Box(UIManager& ui, const std::string& step, const Place& place = kOverMap, const std::string& textKey = {})
      : ui_(ui),
        root_(Board::Hidden(AddGroup(*ui.guideFirstInn_Panel, "DialogueBox_" + step))),
        bubble_(EaseIn(AddBubble(root_, "Bubble", place, textKey.empty() ? "TextKeys.Guide." + step : textKey,
                                 Tail::Left))) {
    bubble_.Find<Text>("Text")->size = 20;
    bubble_.Find<Text>("Text")->align = Align::Left;
  }

  // The board and the map wait until the lesson has been read; the buttons along the top still work.
  Box& Lesson() {
    Image& shield = AddImage(root_, "Shield", Place::Fill(0, 80, 0, 0), "", WithAlpha(kWhite, 0));
    shield.blocksPointer = true;
    shield.Object().SetSiblingIndex(0);
    return *this;
  }

  Box& Next(const std::string& step, const Action& event = {}) {
    return Offer("Next_Button", "TextKeys.Guide.Next", [&ui = ui_, step, event] {
      ui.ShowGuideBox("DialogueBox_" + step);
      ui.TriggerGuide("Show");
      if (event) event();
    });
  }

  Box& Closable() { return Offer("Close_Button", "TextKeys.Guide.GotIt", Board::Closing(root_)); }

  // Buttons line up from the right; the first is the main one.
  Box& Offer(Name name, Name words, Action action) {
    const Place place = Place::Right(16 + taken_, 0, kButtonWidth, 56);
    (taken_ == 0 ? AddPrimaryButton : AddButton)(bubble_, name, place, words, std::move(action), {});
    taken_ += kButtonWidth + 8;
    bubble_.Find<RectTransform>("Text")->Set(Place::Fill(22, 8, 22 + taken_, 8));
    return *this;
  }

  // A hand that bobs under a button of the HUD.
  Box& PointAt(Name button) {
    Place place = *ui_.canvas_UI->Find<RectTransform>(button);
    place.anchoredPosition += Vec2(20, -place.size.y);
    place.size = Vec2(88);
    SceneObject& hand =
        AddImage(root_, "Pointer", place, "icons/hand", Palette::Tint(Palette::kGold, 0.2f)).Object();
    hand.Add<Animator>().Loop(0.9f,
                              [&hand](float t) { hand.SetLocalPosition({0, -14 * std::sin(t * kPi), 0}); });
    return *this;
  }

  // A frame round a part of the player's portrait while the box is shown.
  Box& Outline(Name part) {
    SceneObject& target = *ui_.portraitJoueur_Panel->Find(part);
    Image& frame = AddImage(target, "Guide_Focus", Place::Fill(-10), "ui/focus", Palette::kVermilion);
    frame.Object().Add<ShownWith>(root_);
    Pulse(frame.Object(), 0.03f);
    return *this;
  }

  SceneObject& Root() const { return root_; }

 private:
  UIManager& ui_;
  SceneObject& root_;
  SceneObject& bubble_;
  float taken_ = 0;
};

void AddOpeningLessons(UIManager& ui, const Ref<CameraNewControlsScript>& camera) {
  const Action setOff = [camera] {
    camera->SaveOriginPoint();
    camera->LaunchTutoTravelling();
  };
  Box(ui, "Welcome").Lesson().Outline("Portrait/Infos_Panel").Next("Road", setOff).Root().SetActive(true);
  Box(ui, "Road").Lesson().Next("Map");
  Box(ui, "Map").Lesson().Next("Inn", [camera] {
    camera->StopTutoTravelling();
    PlateauManager::pm->ColorAllJourneyWithoutTime();
    Script::MoveCameraToStationByID(kFirstInn);
  });
  Box(ui, "Inn").Lesson().Next("WhoMoves", [camera] {
    camera->BackToOriginPoint();
    Script::MoveCameraToPlayerByID(kHumanId);
    Script::tuto->ZoomCamera();
  });
  Box(ui, "WhoMoves").Lesson().Next("EnterShop", [camera] {
    Script::MoveCameraToStationByID(1);
    camera->BackToNormalZoom();
  });
}

void AddShopLessons(UIManager& ui) {
  for (const char* step : {"EnterShop", "EnterShop2", "ValidateShop"}) Box(ui, step);
  for (const char* step : {"InsideShop", "BoughtItem"}) Box(ui, step, kOverStall);
  Box(ui, "EndShop").Next("Collection");
  Box(ui, "Collection").PointAt("Collection_Button");
  Box(ui, "EnterCollection", kAtFoot).Closable();
}

void AddRoadLessons(UIManager& ui) {
  Box(ui, "AITurns").Next("AITurnsBis");
  Box(ui, "AITurnsBis").Closable();
  Box(ui, "NextTurn").Next("SelectStation");
  Box(ui, "SelectStation");
  Box(ui, "StationFull");
  for (const StationTopic& kind : kStationTopics)
    Box(ui, std::string(kind.name), kOverMap, kind.TextKey("Guide"));
}

// The turn waits at the first inn until the player chooses to play on.
void AddClosingLessons(UIManager& ui, GameManager& game) {
  Box(ui, "EndTuto").Next("BonusMenu").Root().Add<DayEndWords>();
  Box(ui, "BonusMenu").PointAt("Objectives_Button");
  Box(ui, "BonusMenu2", kAtFoot).Closable();
  Box last(ui, "EndTuto2");
  last.Offer("PlayOn_Button", "TextKeys.Guide.PlayOn", [&ui, &box = last.Root()] {
    box.SetActive(false);
    ui.CloseActionPanel();
  });
  last.Offer("Menu_Button", "TextKeys.Guide.Leave", [&game] { game.CloseGame(); });
}

}  // namespace

void Board::AddGuideBoxes(MatchScene& scene) {
  UIManager& ui = scene.ui;
  ui.guideFirstInn_Panel =
      Hidden(AddGroup(AddScreenCanvas(scene.root, "GuideCanvas", kGuideOrder), "GuideFirstInn_Panel"));
  AddOpeningLessons(ui, scene.camera);
  AddShopLessons(ui);
  AddRoadLessons(ui);
  AddClosingLessons(ui, scene.game);
  ui.guideIntro_Panel = AddGuide(*ui.guideFirstInn_Panel);
}
