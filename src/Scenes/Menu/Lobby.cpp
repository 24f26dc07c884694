/*
 * Builds the online lobby: a card with the ways to play and two counters, and a card with the list
 * of open rooms. A tap on a room row makes it the current one in RoomListManager and opens the
 * join question; confirming calls JoinRoom, and going back calls StartRefresh. BuildLobby joins
 * these parts together and gives the controller the lobby layer and the three dialogs for
 * connection trouble and waiting.
 */
#include "Scenes/Menu/MenuScene.h"
#include "Scripts/_Menu/LobbyCounters.h"
#include "Scripts/_Menu/RoomListManager.h"

namespace {

constexpr float kCardHeight = 520;
const Place kChoice = Place::Size(352, 64);

void AddChoices(SceneObject& card, GameManagerMenuScript& menu) {
  SceneObject& column = Ui::AddColumn(card, "Choices", Place::Fill(24, 64, 24, 120), 16);
  Ui::AddPrimaryButton(
      column, "QuickJoin_Button", kChoice, "TextKeys.Online.QuickJoin",
      [&menu] {
        // The mode must be in place before the launch. The joining flag is what sets this button
        // apart from the Online button on the home page.
        menu.ChooseMode({.online = true, .joining = true});
        menu.LaunchMultiOnlineGame();
      },
      "icons/play");
  Ui::AddButton(
      column, "Create_Button", kChoice, "TextKeys.Online.CreateRoom", [&menu] { menu.OpenCreateMenu(false); },
      "icons/plus");
  Ui::AddButton(
      column, "CreateForFriends_Button", kChoice, "TextKeys.Online.CreateFriendRoom",
      [&menu] { menu.OpenCreateMenu(true); }, "icons/people");
  Ui::AddButton(
      column, "Friends_Button", kChoice, "TextKeys.Online.Friends", [&menu] { menu.ShowFriendList(); },
      "icons/friends");
}

// Each counter script sits on the text it is given. They are returned under their common base, so
// the refresh button can treat both alike.
std::array<Ref<LobbyCounter>, 2> AddCounters(SceneObject& card) {
  Ui::AddRule(card, "Rule", Place::BottomBand(104, 12, 40));
  Text& players = Ui::AddLabel(card, "PlayersConnected_Text", Place::BottomBand(64, 32, 24), "");
  Text& rooms = Ui::AddLabel(card, "RoomsAvailable_Text", Place::BottomBand(28, 32, 24), "");
  auto& playerCounter = players.Object().Add<CheckPlayersConnectedScript>();
  auto& roomCounter = rooms.Object().Add<CheckRoomsAvailableScript>();
  playerCounter.playerConnectedText = players;
  roomCounter.roomAvailableText = rooms;
  return {playerCounter, roomCounter};
}

SceneObject& AddJoinQuestion(SceneObject& canvas, RoomListManager& list) {
  const Ui::Dialog dialog = Ui::AddDialog(canvas, "JoinRoom_Panel", {620, 272}, "TextKeys.Online.Join");
  Ui::GrowOnWideScreens(dialog.card, 24);
  // Left empty here: the tap on a row fills it through the path "Card/Text", so this name and that
  // path have to change together.
  Ui::AddLabel(dialog.card, "Text", Place::Fill(48, 56, 48, 108), "").size = 24;
  Ui::AddButton(dialog.card, "Close_Button", Place::Bottom(-132, 36, 240, 60), "TextKeys.Online.Back",
                [&root = dialog.root, &list] {
                  root.SetActive(false);
                  list.StartRefresh();
                });
  Ui::AddPrimaryButton(dialog.card, "Confirm_Button", Place::Bottom(132, 36, 240, 60), "TextKeys.Online.Join",
                       [&root = dialog.root, &list] {
                         root.SetActive(false);
                         list.JoinRoom();
                       });
  dialog.root.SetActive(false);
  return dialog.root;
}

Prefab RoomRow(RoomListManager& list, SceneObject& question) {
  // This builder is stored in the prefab and runs for rows made later, so the list and the
  // question it refers to must live as long as the prefab.
  return {"RoomSlot", [&list, &question](SceneObject& row) {
            row.Add<RectTransform>(Place::TopBand(0, 72));
            Ui::AddWell(row, "Ground", Place::Fill());
            Ui::AddIcon(row, "Icon", Place::Left(12, 0, 52, 52), "stations/inn");
            // The right margin clears the people icon, which reaches 108 + 40 = 148 from the edge,
            // by 20.
            Ui::AddHeading(row, "NameRoom_Text", Place::Fill(80, 8, 168, 8), "", Align::Left);
            Ui::AddIcon(row, "People", Place::Right(108, 0, 40, 40), "icons/people");
            Ui::AddNumber(row, "NumberRoom_Text", Place::Right(20, 0, 80, 32), "");
            Ui::MakeButton(row, [&list, &question, &row] {
              // The order matters: the row becomes the current room, then the list writes the
              // question's words, and the question is shown last, so it never appears with the
              // words of an earlier room.
              list.SetCurrentJoinRoom(row);
              list.SetText(*question.Find<Text>("Card/Text"));
              question.SetActive(true);
            });
          }};
}

RoomListManager& AddRoomList(SceneObject& card) {
  Ui::AddScrollList(card, "RoomList_Mask", Place::Fill(28, 64, 28, 96), 8, 0, "RoomList_Content");
  // Starts 96 from the bottom, where the list's own margin ends, so it covers the lowest 40 units
  // of the list.
  Ui::AddImage(card, "Cache_Image", Place::BottomBand(96, 40, 28), "ui/list-fade");
  Ui::AddIcon(card, "Fleche_Image", Place::BottomRight(40, 40, 40, 40), "icons/down");
  Ui::Pulse(Ui::AddIcon(card, "Loading_Image", Place::At(0, 16, 72, 72), "icons/hourglass").Object());
  Ui::AddCaption(card, "Empty_Text", Place::Fill(64, 64, 64, 96), "TextKeys.Online.NoRooms").size = 22;
  return card.Add<RoomListManager>();
}

SceneObject& AddTitledCard(SceneObject& parent, Ui::Name name, float x, float width, Ui::Name title) {
  SceneObject& card = Ui::AddCard(parent, name, Place::At(x, 0, width, kCardHeight));
  Ui::AddBanner(card, "Title", Place::Top(0, -24, 340, 64), title);
  return card;
}

}  // namespace

void BuildLobby(MenuScene& scene) {
  GameManagerMenuScript& menu = scene.menu;
  SceneObject& lobby = Ui::AddLayer(scene.canvas, "MatchmakingOnline_Panel", Picture{"backdrops/choice"});
  SceneObject& cards = Ui::AddGroup(lobby, "Cards", Place::At(0, 16, 1056, kCardHeight));
  Ui::GrowOnWideScreens(cards, 24);
  // The two cards fill the group of 1056: this one spans -528 to -112 and the room list -88 to
  // 528, with 24 between them.
  SceneObject& play = AddTitledCard(cards, "Play_Panel", -320, 416, "TextKeys.Online.Lobby");
  AddChoices(play, menu);
  const auto counters = AddCounters(play);

  SceneObject& rooms = AddTitledCard(cards, "RoomList_Panel", 220, 616, "TextKeys.Online.OpenRooms");
  RoomListManager& list = AddRoomList(rooms);
  // The list has to exist first, as both the question and the rows refer to it. The question goes
  // on the canvas after the lobby, so it lies in front of both cards.
  list.roomSlot = RoomRow(list, AddJoinQuestion(scene.canvas, list));
  Ui::AddButton(
      rooms, "Refresh_Button", Place::Bottom(0, 28, 280, 56), "TextKeys.Online.Refresh",
      [&list, counters] {
        list.RefreshRoomList();
        for (const auto& counter : counters) counter->SetIsCheck();
      },
      "icons/replay");
  Ui::AddButton(
      lobby, "Back_Button", Place::BottomLeft(32, 24, 208, 60), "TextKeys.Online.Back",
      [&menu] { menu.ShowHome(); }, "icons/back");
  lobby.SetActive(false);

  menu.matchmakingOnlinePanel = lobby;
  menu.loadingNetworkPanel =
      AddWaiting(scene.canvas, "LoadingNetwork_Panel", "icons/online", "TextKeys.Online.Connecting");
  menu.noServerPanel =
      AddNotice(scene.canvas, "NoServer_Panel", "TextKeys.Online.Sorry", "TextKeys.Online.Unreachable");
  menu.roomGonePanel =
      AddNotice(scene.canvas, "RoomGone_Panel", "TextKeys.Online.Sorry", "TextKeys.Online.RoomGone");
}
