/*
 * Keeps the lobby's player and room figures up to date. Update runs a check, then isCheck blocks
 * further ones until the Pause routine clears it three seconds later. Each check first calls
 * ReachLobby, so a visible counter also drives the connection forward.
 */
#include "Scripts/_Menu/LobbyCounters.h"

#include "Platform/Net/RoomClient.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

void LobbyCounter::Update() {
  if (std::exchange(isCheck, true)) return;
  // Enabling the component clears isCheck, perhaps while an older pause still runs; stopping it
  // keeps that pause from cutting the new one short.
  StopAllRoutines();
  StartRoutine(Pause());
  Check();
}

Routine LobbyCounter::Pause() {
  co_await Seconds(3);
  SetIsCheck();
}

bool LobbyCounter::ReachLobby() {
  RoomClient& client = Service<RoomClient>();
  if (!client.IsConnected()) {
    GameManagerMenuScript::gm->ConnectToNetworkAndLobby();
  } else if (!client.InLobby()) {
    client.JoinLobby();
  }
  // Asked again after the step, since joining may take longer than this call; a later check then
  // finds the lobby.
  return client.InLobby();
}

void LobbyCounter::Write(Text& text, int count, std::string_view key) {
  text.text = TranslateCount(key, count);
}

void CheckPlayersConnectedScript::Start() {
  playerConnectedText->text = Translate("TextKeys.Menu.Loading");
  CheckPlayers();
}

void CheckPlayersConnectedScript::CheckPlayers() {
  // Until the lobby is reached the text stays as it is, at first the loading message.
  if (!ReachLobby()) return;
  Write(*playerConnectedText, GameManagerMenuScript::gm->HowManyPlayersConnected(),
        "TextKeys.Online.PlayersConnected");
}

void CheckRoomsAvailableScript::Start() {
  roomAvailableText->text = Translate("TextKeys.Menu.Loading");
  CheckRooms();
}

void CheckRoomsAvailableScript::CheckRooms() {
  if (!ReachLobby()) return;
  Write(*roomAvailableText, GameManagerMenuScript::gm->HowManyRoomsRunning(),
        "TextKeys.MenuScene.RoomsAvailable");
}
