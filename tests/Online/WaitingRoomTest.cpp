/*
 * Plays the way into an online game, from the menu through the lobby and waiting room to the
 * choice of travellers, and checks what happens when a line is cut or somebody leaves. The hand
 * clicks through this game's own interface, while puppets act as the other clients on the same
 * simulated network. Messages and room changes need time to arrive, so the tests let the game run
 * or settle before they look at the result. Several steps wait for a state first, because the next
 * action means something else if it comes too early.
 */
#include <set>

#include "Check/Online/LobbyPath.h"
#include "Check/Robot/MenuPath.h"
#include "Online/OnlineTest.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"
#include "Scripts/_Menu/RoomListManager.h"

namespace {

using testing::HasSubstr;

class WaitingRoomTest : public OnlineTest {
 protected:
  // The path must lead to an object that carries a Text, as neither lookup is checked.
  static std::string TextAt(std::string_view path) { return FindObject(path)->Get<Text>()->text; }

  Hand hand{*this};
};

TEST_F(WaitingRoomTest, TheMenuSaysWhyThereIsNoLobby) {
  OpenMenu(*this);
  room.network.Cut(0);
  EXPECT_FALSE(OpenLobby(hand));
  EXPECT_EQ(TextAt("NoServer_Panel/Card/Text"), Translate("TextKeys.Online.Unreachable"));
  // The second refusal uses the same panel, so it is closed first and has to open again with the
  // other text.
  hand.Click("NoServer_Panel/Card/Close_Button");
  // Replaces the client whose line was cut with a newly made one, which leads to a different
  // reason: no server rather than one out of reach.
  Provide(std::make_unique<RoomClient>());
  EXPECT_FALSE(OpenLobby(hand));
  EXPECT_EQ(TextAt("NoServer_Panel/Card/Text"), Translate("TextKeys.Online.NoServer"));
}

TEST_F(WaitingRoomTest, TheLobbyLeadsHomeAndItsFriendsSendALoggedOutPlayerToTheLogin) {
  OpenMenu(*this);
  ASSERT_TRUE(OpenLobby(hand));
  Step();
  EXPECT_EQ(TextAt("RoomsAvailable_Text"), "0 open rooms");
  hand.Click("Back_Button");
  EXPECT_FALSE(GameManagerMenuScript::gm->matchmakingOnlinePanel->IsActive());
  EXPECT_TRUE(GameManagerMenuScript::gm->gameModesPanel->IsActive());

  ASSERT_TRUE(OpenLobby(hand));
  hand.Click("Friends_Button");
  hand.Click("LoggedOut_Panel/Login_Button");
  EXPECT_TRUE(TryFindObject("Friends_Panel")) << "under the login, for when he has logged in";
  EXPECT_TRUE(DatabaseServerAPI::api->loginPanel->IsActive());
}

// A game stopped in the lobby drops its line and finds its way back to the lobby. Asked for a room before it
// is back, it says why it cannot, and the sheet stays open for another try once it is.
TEST_F(WaitingRoomTest, AGameStoppedInTheLobbyRefusesARoomUntilItIsBackThenCreatesOne) {
  const RoomPlan plan{.humans = 2, .computers = 1};
  OpenMenu(*this);
  ASSERT_TRUE(OpenLobby(hand));
  Run(1);
  // The room is asked for straight after the freeze, with no time run in between, so the game has
  // not yet found its way back to the lobby.
  room.Freeze(11);
  EXPECT_FALSE(OpenRoom(hand, plan));
  EXPECT_TRUE(FindObject("CreateError_Panel")->IsActive());
  hand.Click("CreateError_Panel/Card/Close_Button");
  ASSERT_TRUE(RunUntil([] { return Service<RoomClient>().InLobby(); }, 15));
  EXPECT_TRUE(GameManagerMenuScript::gm->matchmakingOnlinePanel->IsActive());
  EXPECT_FALSE(GameManagerMenuScript::gm->loadingNetworkPanel->IsActive());
  // The same plan is used again, so the only difference from the refused attempt is that the
  // client is back in the lobby.
  ASSERT_TRUE(OpenRoom(hand, plan));
  EXPECT_TRUE(RunUntil([] { return Service<RoomClient>().InRoom(); }));
}

TEST_F(WaitingRoomTest, TheTappedRoomIsJoinedEvenAfterTheListHasShifted) {
  room.AddPuppet().client.CreateRoom("b", {.open = false});
  room.AddPuppet().client.CreateRoom("c", {.maxPlayers = 4});
  OpenMenu(*this);
  ASSERT_TRUE(OpenLobby(hand));
  Step();
  // The two puppets and this game make three players, but only one open room, since b was created
  // closed.
  EXPECT_EQ(TextAt("PlayersConnected_Text"), "3 players connected.");
  EXPECT_EQ(TextAt("RoomsAvailable_Text"), "1 open room");
  // The two texts are joined without a space: "Room 2" and "1/4". The open room keeps number 2
  // although the closed one is not counted as available.
  EXPECT_EQ(TextAt("Room/NameRoom_Text") + TextAt("Room/NumberRoom_Text"), "Room 21/4");

  // Going back forgets the tapped room.
  const Ref<RoomListManager> list = FindObject("RoomList_Mask")->Parent()->Get<RoomListManager>();
  hand.Click("RoomList_Content/Room");
  EXPECT_TRUE(list->currentJoinRoom);
  hand.Click("JoinRoom_Panel/Card/Close_Button");
  EXPECT_FALSE(TryFindObject("JoinRoom_Panel"));
  EXPECT_FALSE(list->currentJoinRoom);

  hand.Click("RoomList_Content/Room");
  // The list changes while the join panel is open: b goes and d arrives. Confirming must still
  // lead to c, the room that was tapped, and not to whatever now stands in its place.
  Other().client.LeaveRoom();
  Other().client.CreateRoom("d", {});
  Run(1);
  hand.Click("JoinRoom_Panel/Card/Confirm_Button");
  ASSERT_TRUE(RunUntil([] { return Service<RoomClient>().InRoom(); }));
  EXPECT_EQ(Game().roomName, "c");
}

TEST_F(WaitingRoomTest, AFailedJoinSaysWhyAndLeadsBackToTheMenu) {
  // These preferences send the join to a friend's room by name, and no room called "gone" exists.
  Prefs::SetInt("isJoiningFriend", 1);
  Prefs::SetString("FriendRoom", "gone");
  room.Join();
  EXPECT_EQ(TextAt("NoRoom_Panel/Panel/Text"), Translate("TextKeys.Online.NoSuchRoom"));
  hand.Click("NoRoom_Panel/Panel/Button_Menu");
  EXPECT_TRUE(RunUntil([&] { return GetWorld().SceneName() == "menu"; }));
}

TEST_F(WaitingRoomTest, AFullRoomReopensForALeaverWhoseIdGoesToTheNextComer) {
  room.Host(3, 1);
  // With three humans expected and only the host present, starting does no more than log that he
  // must wait.
  Game().StartOnlineGame();
  EXPECT_TRUE(Logged("Vous devez attendre"));
  room.Fill();
  EXPECT_FALSE(Other().client.CurrentRoom().open);
  // The full room has closed itself, so it must open again here or the next comer could not take
  // the free place.
  Other().client.LeaveRoom();
  room.Settle();
  EXPECT_THAT(TextAt("WaitingRoom_Panel/Panel/Text"), HasSubstr("2 / 3"));
  room.Deal();
  EXPECT_EQ(room.puppets.back().client.LocalPlayerId(), 2);
  // Each of the three humans is offered two travellers, and the six must all differ so that no two
  // players can choose the same one.
  EXPECT_EQ(std::set(Game().voyageursToAvoid.begin(), Game().voyageursToAvoid.end()).size(), 6u);
  // Ids 1 to 3 belong to the humans, which leaves 4 for the computer player.
  EXPECT_TRUE(Player(4)->isIA);
}

// The master closes the full room and deals on a line that is already cut, and only comes back to inherit
// the room again: a newcomer must not walk into the match in the place of a leaver.
TEST_F(WaitingRoomTest, ARoomDealtOnACutLineIsClosedOnceItsMasterIsBack) {
  room.Host(3, 0);
  const std::string name = Game().roomName;
  room.AddPuppet().client.JoinRoom(name);
  room.Settle();
  room.AddPuppet().client.JoinRoom(name);
  // The room must be seen closed before the lines are cut; otherwise the deal below would start
  // from a room that was not yet full.
  ASSERT_TRUE(RunUntil([] { return !Service<RoomClient>().CurrentRoom().open; }));
  room.network.Cut(0);
  room.network.Cut(2);
  Game().StartOnlineGame();
  Run(6);
  room.network.Mend(0);
  ASSERT_TRUE(RunUntil([] { return Service<RoomClient>().InRoom(); }));
  Other().client.LeaveRoom();
  Run(1);
  // Without this, a newcomer turned away further down would not show that the returned master had
  // closed the room.
  ASSERT_TRUE(Game().IsMasterClient());
  Puppet& newcomer = room.AddPuppet();
  newcomer.client.JoinRoom(name);
  room.Settle();
  EXPECT_FALSE(newcomer.client.InRoom());
}

TEST_F(WaitingRoomTest, ALeaverWhoHasNotChosenGetsHisFirstOfferAndTheBoardFollows) {
  room.Host(2, 1);
  room.Deal();
  // The offers lie in pairs: places 0 and 1 are for player 1, places 2 and 3 for player 2. Player
  // 1 takes the second of his, so place 0 is still free when player 2 asks for it and is refused
  // only because it was never his.
  Game().CreatePlayerPawnOnline(1, Game().voyageursToAvoid[1]);
  Other().Say("ChoseCharacter", {2, Game().voyageursToAvoid[0]});
  room.Settle();
  EXPECT_FALSE(Player(2)) << "he took a traveller who was not offered to him";
  Other().client.LeaveRoom();
  Run(1);
  // Place 2 is the first of the leaver's own pair. The computer takes over his pawn, and with
  // nobody left to choose, the game is launched.
  EXPECT_EQ(Player(2)->personnage->Name(), Game().voyageursToAvoid[2]);
  EXPECT_TRUE(Player(2)->isIA);
  EXPECT_TRUE(Game().gameLaunched);
}

// Another human's place in the row shows his number until he is heard to name himself, which a leaver never
// is.
TEST_F(WaitingRoomTest, ALeaverWhoHasNotChosenStandsInTheRowUnderHisTravellersName) {
  room.Host(3, 1);
  room.Deal();
  Game().CreatePlayerPawnOnline(1, Game().voyageursToAvoid[0]);
  room.puppets.back().client.LeaveRoom();
  Run(1);
  ASSERT_TRUE(Player(3) && Player(3)->isIA);
  // The row of travellers is only worth reading while somebody is still choosing, so the match
  // must not have begun.
  ASSERT_FALSE(Game().gameLaunched) << "player 2 is still choosing";
  // Multisets ignore the order of the places but still count repeats, so a name shown twice or a
  // number left in place of a name makes the comparison fail.
  std::multiset<std::string> labels, travellers;
  for (const Ref<SceneObject>& slot : FindObject("WaitingChoix/Personnage_Meshs")->Children()) {
    // Places without a player's mesh have no label to read and are passed over.
    if (slot->TryFind("MeshJoueur")) labels.insert(slot->Find<Text>("shadow/Canvas/PlayerName_Text")->text);
  }
  for (const Ref<PlayerClass>& pawn : Manager().players) travellers.insert(pawn->personnage->Name());
  EXPECT_EQ(labels, travellers);
}

TEST_F(WaitingRoomTest, TheHostsLeavingEndsItForEverybody) {
  room.Host(3, 0);
  room.Fill();
  hand.Click("WaitingRoom_Panel/Panel/Button_Quit");
  room.Settle();
  // The guest must be told exactly once, and must also see player 1 gone from the room.
  EXPECT_EQ(Other().Count("EndGameBeforeItStarts"), 1);
  EXPECT_FALSE(Other().client.FindPlayer(1));
  EXPECT_TRUE(Interface().masterClientQuit_Panel->IsActive());
}

}  // namespace
