#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Widgets/Widgets.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/OnlineNoticesScript.h"

namespace {

// In front of the board's panels, behind the loading screen.
constexpr int kSortOrder = 85;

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

}  // namespace

void BuildOnlinePanels(MatchScene& scene) {
  SceneObject& canvas = Ui::AddScreenCanvas(scene.root, "OnlineCanvas", kSortOrder);
  GameManager& game = scene.game;
  scene.ui.startgame_Panel = AddWaitingRoom(canvas, game);
  // One under the other while several are shown, and any alone on top, between the bar and any open card.
  SceneObject& notices = Ui::AddColumn(canvas, "Notices", Place::Top(0, 104, 520, 208), 8);
  game.someoneIsDisconnected = AddAwayNotice(notices);
  game.someoneLeftNotice = AddNotice(notices, "SomeoneLeft_Panel", 16);
  game.someoneIsBackNotice = AddNotice(notices, "SomeoneIsBack_Panel", 16);
  auto& words = notices.Add<OnlineNoticesScript>();
  words.away = game.someoneIsDisconnected->Find<Text>("Text");
  words.left = game.someoneLeftNotice->Find<Text>("Text");
  words.back = game.someoneIsBackNotice->Find<Text>("Text");
  game.reconnectingToServerPanel = AddReconnection(canvas, game);
  scene.ui.kick_Panel =
      AddFarewell(canvas, "Kick_Panel", "TextKeys.Online.TimeIsUp", "TextKeys.Online.Kicked", game);
  scene.ui.masterClientQuit_Panel = AddFarewell(
      canvas, "MasterClientQuit_Panel", "TextKeys.Online.RoomClosedTitle", "TextKeys.Online.HostLeft", game);
  game.noRoomPanel =
      AddFarewell(canvas, "NoRoom_Panel", "TextKeys.Online.Sorry", "TextKeys.Online.Refused", game);
}
