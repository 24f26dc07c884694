#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Layout.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Match/Panels/Panels.h"
#include "Scenes/Widgets/Widgets.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/OnlineNoticesScript.h"

namespace {

// The room's dialogs: in front of the board's panels, behind the loading screen.
constexpr int kSortOrder = 85;
// The room's notices: over the board and the close-ups, under every panel the player opens, which he came
// to read and which covers them until it closes.
constexpr int kNoticesOrder = Panels::kAmuletsOrder - 5;

// It turns about its own middle, inside the place it is given: turned about a pin on a side, it would swing
// out over the title or the words beside it.
void AddHourglass(SceneObject& parent, const Place& place) {
  SceneObject& holder = Ui::AddGroup(parent, "Loading_Connect_Image", place);
  SceneObject& glass = Ui::AddIcon(holder, "Glass", Place::Fill(), "icons/hourglass").Object();
  glass.Add<Animator>().Loop(2, [&glass](float t) {
    glass.SetLocalRotation(glm::angleAxis(-glm::pi<float>() * glm::smoothstep(0.6f, 1.f, t), kForward));
  });
}

void AddPlaces(SceneObject& card) {
  SceneObject& row = Ui::AddRow(card, "Places", Place::TopBand(72, 88, 24));
  for (int place = 0; place < PlayerManager::kMaxTravellers; ++place) {
    SceneObject& seat = Ui::AddWell(row, fmt::format("Place{}", place + 1), Place::Size(88, 88));
    Ui::AddPortrait(seat, "Taken", Place::Fill(4), fmt::format("avatars/{}", place), Palette::kPine);
    Ui::EaseIn(*seat.Find("Taken"));
    seat.SetActive(false);
  }
}

SceneObject& AddRoomCard(SceneObject& parent, Ui::Name name, float height, GameManager& game) {
  SceneObject& panel = Ui::AddGroup(parent, name);
  SceneObject& card = Ui::AddCard(panel, "Panel", Place::At(0, -16, 640, height));
  Ui::AddBanner(card, "Title", Place::Top(0, -32, 440, 64), "TextKeys.Online.WaitingRoom");
  AddPlaces(card);
  Ui::AddHeading(card, "Text", Place::TopBand(176, 72, 32), "");
  Ui::AddButton(
      card, "Button_Quit", Place::BottomLeft(32, 32, 240, 64), "TextKeys.Online.Leave",
      [&game] { game.QuitWaitingRoom(); }, "icons/back");
  AddHourglass(card, Place::BottomRight(136, 32, 64, 64));
  panel.SetActive(false);
  return card;
}

SceneObject& AddWaitingRoom(SceneObject& canvas, GameManager& game) {
  SceneObject& layer = Ui::AddLayer(canvas, "StartGame_Panel", Picture{"backdrops/loading"});
  AddRoomCard(layer, "JoiningRoom_Panel", 368, game);
  SceneObject& card = AddRoomCard(layer, "WaitingRoom_Panel", 432, game);
  Ui::AddToggle(card, "Reverse_Toggle", Place::Top(0, 256, 400, 48), "TextKeys.Online.ReverseRoad")
      .onValueChanged.Add([&game](bool) { game.SetParcoursSens(); });
  Ui::AddPrimaryButton(
      card, "Button_Start", Place::BottomRight(32, 32, 272, 64), "TextKeys.Online.Start",
      [&game] { game.StartOnlineGame(); }, "icons/play")
      .Object()
      .SetActive(false);
  layer.SetActive(false);
  return layer;
}

// A dialog whose one way on is back to the menu.
SceneObject& AddFarewell(SceneObject& canvas, Ui::Name name, Ui::Name title, Ui::Name words,
                         GameManager& game) {
  const Ui::Dialog dialog = Ui::AddDialog(canvas, name, {600, 304}, title, "Panel");
  Ui::AddLabel(dialog.card, "Text", Place::Fill(40, 56, 40, 112), words).size = 24;
  Ui::AddPrimaryButton(
      dialog.card, "Button_Menu", Place::Bottom(0, 32, 320, 64), "TextKeys.Online.BackToMenu",
      [&game] { game.QuitLiveGame(); }, "icons/home");
  dialog.root.SetActive(false);
  return dialog.root;
}

SceneObject& AddReconnection(SceneObject& canvas, GameManager& game) {
  const Ui::Dialog dialog = Ui::AddDialog(canvas, "ReconnectingToServer_Panel", {600, 352},
                                          "TextKeys.Online.ConnectionLost", "Panel");
  AddHourglass(dialog.card, Place::Top(0, 56, 64, 64));
  Ui::AddLabel(dialog.card, "Text", Place::Fill(40, 136, 40, 112), "TextKeys.Online.Reconnecting").size = 24;
  Ui::AddButton(
      dialog.card, "Button_Menu", Place::Bottom(0, 32, 320, 64), "TextKeys.Online.BackToMenu",
      [&game] { game.QuitLiveGame(); }, "icons/home");
  dialog.root.SetActive(false);
  return dialog.root;
}

// Play goes on around them, so they take no pointer. Their words name the players and are written as
// they change.
SceneObject& AddNotice(SceneObject& column, Ui::Name name, float textLeft) {
  SceneObject& notice = Ui::AddPlate(column, name, Place::Size(520, 64));
  notice.Add<CanvasGroup>().blocksPointer = false;
  Ui::AddLabel(notice, "Text", Place::Fill(textLeft, 4, 16, 4), "");
  Ui::EaseIn(notice, Ui::Motion::FromTop).SetActive(false);
  return notice;
}

SceneObject& AddAwayNotice(SceneObject& column) {
  SceneObject& notice = AddNotice(column, "SomeoneIsDisconnected_Panel", 68);
  AddHourglass(notice, Place::Left(16, 0, 40, 40));
  return notice;
}

// In a close-up a notice must not hide what the keeper says, nor a plate or button: the close-ups hold their
// bubbles where the notices stand on the board. There the notices move, as little as clears every surface
// that words stand on under them: aside at their own height if they can, else lower, and back when those go.
// Where nothing is clear they stay in their place. On the board nothing lies under their place but what
// passes as the camera moves, which they leave alone; the panels the player opens lie over them.
class KeepsClearOfWords : public Component {
 public:
  explicit KeepsClearOfWords(const Place& home) : home_(home) {}

  void LateUpdate() override {
    RectTransform& place = *Get<RectTransform>();
    place.Set(home_);
    const std::optional<Rect> shown = Shown();
    if (!shown || !CameraNewControlsScript::ccs || !CameraNewControlsScript::ccs->isInStationEffect) return;
    const float margin = kMargin * Canvas::ScreenScale();
    const Rect screen{Screen().min + margin, Screen().max - margin};
    const std::vector<Rect> obstacles = Obstacles();
    std::vector<float> drops{0, shown->min.y - screen.min.y}, shifts{0};
    for (const Rect& obstacle : obstacles) {
      drops.push_back(shown->max.y - (obstacle.min.y - margin));
      shifts.push_back(obstacle.max.x + margin - shown->min.x);
      shifts.push_back(obstacle.min.x - margin - shown->max.x);
    }
    std::ranges::sort(drops);
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    for (const float drop : drops) {
      for (const float shift : shifts) {
        const Rect moved{shown->min + Vec2(shift, -drop), shown->max + Vec2(shift, -drop)};
        const auto covers = [&](const Rect& obstacle) { return moved.Overlaps(obstacle); };
        const bool onScreen = moved.min.x >= screen.min.x - 0.5f && moved.max.x <= screen.max.x + 0.5f &&
                              moved.min.y >= screen.min.y - 0.5f && moved.max.y <= screen.max.y + 0.5f;
        if (drop >= 0 && onScreen && std::ranges::none_of(obstacles, covers)) {
          place.anchoredPosition += Vec2(shift, -drop) / Canvas::ScreenScale();
          return;
        }
      }
    }
  }

 private:
  static constexpr float kMargin = 8;    // units between the notices and what they keep clear of
  static constexpr float kCardRim = 16;  // units of a card's rim, which holds nothing and may lie under them
  static constexpr float kVeil = 0.3f;   // as opaque as a veil that puts what is under it out of play

  // Where the notices shown lie, in window pixels from the lower left.
  std::optional<Rect> Shown() const {
    const std::optional<Layout::Frame> column = Layout::FrameOf(Object());
    if (!column) return std::nullopt;
    std::optional<Rect> shown;
    for (const Layout::Element& notice : Layout::Children(Object(), *column)) {
      if (!notice.object->IsActive()) continue;
      const Rect rect{notice.frame.ToCanvas(notice.frame.rect.min),
                      notice.frame.ToCanvas(notice.frame.rect.max)};
      shown = shown ? Rect{glm::min(shown->min, rect.min), glm::max(shown->max, rect.max)} : rect;
    }
    return shown;
  }

  // Every surface of words to be seen under the notices, in window pixels from the lower left.
  std::vector<Rect> Obstacles() const {
    std::vector<Rect> obstacles;
    const Ref<Canvas> own = Layout::CanvasOf(Object());
    for (const Canvas* canvas : Layout::VisibleCanvases()) {
      if (canvas == own.Pointer()) break;
      Collect(*canvas, canvas->Object(), Layout::RootFrame(*canvas), 1, obstacles);
    }
    return obstacles;
  }

  // In drawing order. A veil over the whole screen puts what lies under it out of play.
  static void Collect(const Canvas& canvas, const SceneObject& object, const Layout::Frame& frame,
                      float alpha, std::vector<Rect>& obstacles) {
    if (!object.IsActive()) return;
    if (const CanvasGroup* group = Layout::Enabled<CanvasGroup>(object)) alpha *= group->alpha;
    if (alpha <= 0) return;
    if (const Image* image = Layout::Enabled<Image>(object)) {
      const bool words = Ui::IsSurface(*image);
      Layout::Frame inside = frame;
      if (Ui::IsCard(*image)) inside.rect = {frame.rect.min + kCardRim, frame.rect.max - kCardRim};
      const std::optional<Rect> seen = Layout::ScreenRectOf(canvas, inside);
      if (seen && alpha * image->color.a >= kVeil && Holds(*seen, Screen())) obstacles.clear();
      if (words) {
        if (seen) obstacles.push_back(*seen);
        return;
      }
    }
    for (const Layout::Element& child : Layout::Children(object, frame))
      Collect(canvas, *child.object, child.frame, alpha, obstacles);
  }

  static Rect Screen() { return {Vec2(0), Canvas::ScreenSize() * Canvas::ScreenScale()}; }
  static bool Holds(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min + 1.f)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max - 1.f));
  }

  Place home_;
};

}  // namespace

void BuildOnlinePanels(MatchScene& scene) {
  SceneObject& canvas = Ui::AddScreenCanvas(scene.root, "OnlineCanvas", kSortOrder);
  GameManager& game = scene.game;
  scene.ui.startgame_Panel = AddWaitingRoom(canvas, game);
  // One under the other while several are shown, and any alone on top, below the bar.
  const Place noticesPlace = Place::Top(0, 104, 520, 208);
  SceneObject& notices = Ui::AddColumn(Ui::AddScreenCanvas(scene.root, "NoticesCanvas", kNoticesOrder),
                                       "Notices", noticesPlace, 8);
  game.someoneIsDisconnected = AddAwayNotice(notices);
  game.someoneLeftNotice = AddNotice(notices, "SomeoneLeft_Panel", 16);
  game.someoneIsBackNotice = AddNotice(notices, "SomeoneIsBack_Panel", 16);
  auto& words = notices.Add<OnlineNoticesScript>();
  words.away = game.someoneIsDisconnected->Find<Text>("Text");
  words.left = game.someoneLeftNotice->Find<Text>("Text");
  words.back = game.someoneIsBackNotice->Find<Text>("Text");
  notices.Add<KeepsClearOfWords>(noticesPlace);
  game.reconnectingToServerPanel = AddReconnection(canvas, game);
  scene.ui.kick_Panel =
      AddFarewell(canvas, "Kick_Panel", "TextKeys.Online.TimeIsUp", "TextKeys.Online.Kicked", game);
  scene.ui.masterClientQuit_Panel = AddFarewell(
      canvas, "MasterClientQuit_Panel", "TextKeys.Online.RoomClosedTitle", "TextKeys.Online.HostLeft", game);
  game.noRoomPanel =
      AddFarewell(canvas, "NoRoom_Panel", "TextKeys.Online.Sorry", "TextKeys.Online.Refused", game);
}
