#include "Check/Online/LobbyPath.h"
#include "Check/Online/PuppetRoom.h"
#include "Check/Robot/MenuPath.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

void VisitLobby(Tour& tour, Hand& hand) {
  OpenMenu(tour);
  OpenLobby(hand);
  tour.Shot("no-server");
  hand.Click("NoServer_Panel/Card/Close_Button");

  // Created only after the first picture, which needs the lobby to find no server; from here on
  // the same button connects.
  PuppetRoom room(tour);
  hand.Click("Online_Button");
  tour.Shot("connecting");
  tour.Shot("empty-lobby", 4);
  for (int places : {2, 4, 3, 5, 2, 3}) room.AddPuppet().client.CreateRoom("", {.maxPlayers = places});
  room.Settle();
  hand.Click("Refresh_Button");
  tour.Shot("lobby");
  hand.Click("RoomList_Content/Room");
  tour.Shot("join");
  // The hosts leave while the join panel is still open, so the confirmation asks for a room that
  // no longer exists.
  for (Puppet& host : room.puppets) host.client.LeaveRoom();
  tour.Run(1);
  hand.Click("JoinRoom_Panel/Card/Confirm_Button");
  tour.Shot("room-gone");
}

void HostARoom(Tour& tour, Hand& hand) {
  PuppetRoom room(tour);
  room.Host(3, 1);
  tour.Shot("waiting-room");
  hand.Press(Key::Back);
  tour.Shot("waiting-room-leave-question");
  // This second Back only dismisses the question, and the host is still in the room when Fill
  // brings in the guests.
  hand.Press(Key::Back);
  room.Fill();
  tour.Shot("full-room");
  room.Deal();
  tour.Shot("choice", 2);
  const std::vector<std::string>& offers = GameManager::gm->voyageursToAvoid;
  GameManager::gm->CreatePlayerPawnOnline(1, offers.front());
  tour.Shot("waiting-for-choices");
  for (Puppet& guest : room.puppets) {
    const int id = guest.client.LocalPlayerId();
    // The list is read as two travellers for each player in turn: the host took index 0, guest 2
    // takes index 2 and guest 3 index 4, so no two choose from the same pair.
    guest.Say("ChoseCharacter", {id, offers.at(size_t(2 * id - 2))});
  }
  room.Settle();
  GameManager::gm->ShowGameView();
  tour.Run(3);
  room.network.Cut(1);
  room.network.Cut(2);
  tour.Shot("two-away", 12);
}

void JoinARoom(Tour& tour, Hand& hand) {
  PuppetRoom room(tour);
  room.Join();
  tour.Shot("guest");
  room.BeDealtIn();
  tour.Shot("their-turn");
  hand.Press(Key::Back);
  tour.Shot("leave-question");
  hand.Press(Key::Back);
  room.network.Cut(1);
  tour.Shot("someone-away", 6);
  Puppet& host = room.puppets.front();
  // The line is mended before the host reconnects, and Settle comes before he asks to rejoin. The
  // room's name is read from the local client, which stayed in the room.
  room.network.Mend(1);
  host.client.Reconnect();
  room.Settle();
  host.client.RejoinRoom(Service<RoomClient>().CurrentRoom().name);
  tour.Shot("someone-back", 0.3f);
  host.client.LeaveRoom();
  tour.Shot("someone-left", 0.3f);
  room.network.Cut(0);
  tour.Shot("reconnecting", 6);
}

void RunOutOfTime(Tour& tour, Hand& hand) {
  PuppetRoom room(tour);
  room.Join();
  room.BeDealtIn();
  room.puppets.front().Say("AnnounceTurn", {2, 2});
  room.puppets.front().Say("SendSetTimer");
  // The local player makes no move, so the clock set by the host's message runs down. This wait
  // stops short of its end, and the 9 after the collection is opened carries it past.
  tour.Shot("last-seconds", 53);
  hand.Click("Collection_Button");
  tour.Shot("collection-clock");
  tour.Shot("kicked", 9);
}

void BeTurnedAway(Tour& tour) {
  PuppetRoom room(tour);
  room.Join();
  room.puppets.front().Say("EndGameBeforeItStarts");
  tour.Shot("host-left");
  room.puppets.front().client.LeaveRoom();
  tour.GetWorld().LoadScene("mainLocal");
  tour.Shot("no-room");
}

// Both guests lose their connection, and the host opens the panels that lie over the notices.
void BeAwayOnTheBoard(Tour& tour) {
  PuppetRoom room(tour);
  room.Host(3, 0);
  room.Deal();
  room.ChooseAndBegin();
  tour.Run(2.5f);
  room.network.Cut(1);
  room.network.Cut(2);
  tour.Shot("two-away-on-the-board", 12);
  Hand hand(tour);
  for (const char* button : {"Collection_Button", "Pause_Button"}) {
    hand.Click(button);
    tour.Shot(std::string("two-away-") + button);
    hand.Press(Key::Back);
    tour.Run(0.5f);
  }
}

// The host walks into a close-up of that kind, and both his guests lose their connection there: the notice
// of four lines comes up where the keeper speaks on a wide screen.
void BeAwayInACloseUp(Tour& tour, const std::string& kind) {
  PuppetRoom room(tour);
  room.Host(3, 0);
  room.Deal();
  room.ChooseAndBegin();
  tour.Run(2.5f);
  PlayerManager& players = *PlayerManager::pmscript;
  const Ref<PlayerClass> me = players.FindPlayerWithId(1);
  players.turn.Set(players.turn.Number() + 1, me);
  players.IndicateWhoIsFirst(players.NameMover(), false);
  const auto station =
      std::ranges::find_if(PlateauManager::pm->stations, [&](const Ref<StationClass>& ahead) {
        return ahead->nom == kind && ahead->id > me->idStationOccupied;
      });
  // The walk itself is part of the condition and is tried only when a station was found, so end()
  // is never dereferenced.
  if (station == PlateauManager::pm->stations.end() || !players.DeplacerJoueurSurStation(*station))
    throw PlayFailure("The host cannot walk to " + kind);
  // The lines are cut only once the close-up is running, so that the loss is noticed there and not
  // on the road.
  Hand(tour).Await(kind, [] { return CameraNewControlsScript::ccs->isInStationEffect; });
  tour.Run(1);
  room.network.Cut(1);
  room.network.Cut(2);
  tour.Shot("two-away-at-" + kind, 12);
}

}  // namespace

void TourAwayInCloseUps(Tour& tour) {
  BeAwayOnTheBoard(tour);
  for (const char* kind : {"Echoppe", "Temple", "Rencontre", "Relais"}) BeAwayInACloseUp(tour, kind);
}

void TourOnline(Tour& tour) {
  Hand hand(tour);
  VisitLobby(tour, hand);
  HostARoom(tour, hand);
  JoinARoom(tour, hand);
  OpenMenu(tour);
  RunOutOfTime(tour, hand);
  BeTurnedAway(tour);
}
