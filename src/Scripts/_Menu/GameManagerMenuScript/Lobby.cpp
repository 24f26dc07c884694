/*
 * Takes the player from the menu to the online lobby and reports its figures.
 * ConnectToNetworkAndLobby opens the lobby if it is already reached; otherwise it starts the
 * Connect routine, which waits and then opens the lobby or shows why the connection failed.
 * IsConnectToLobby is more than a query: each call may disconnect, connect or join. The lobby
 * counters call in here repeatedly, so the steps have to bear repetition.
 */
#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

RoomClient& Client() {
  return Service<RoomClient>();
}

// Guards both figures: outside a lobby they read 0, and the log says which step is lacking.
bool CanCount() {
  if (!Client().InLobby())
    Log::Debug("{}", Client().IsConnected() ? "Not in a lobby!" : "Not connected to the server!");
  return Client().InLobby();
}

const char* FailureKey() {
  if (!Client().HasServer()) return "TextKeys.Online.NoServer";
  // An attempt still under way has no outcome of its own yet, so it is reported as unreachable
  // without asking for the last cause.
  if (Client().IsConnecting()) return "TextKeys.Online.Unreachable";
  switch (Client().LastDisconnectCause()) {
    case DisconnectCause::WrongVersion:
      return "TextKeys.Online.WrongVersion";
    case DisconnectCause::ServerFull:
      return "TextKeys.Online.ServerFull";
    default:
      return "TextKeys.Online.Unreachable";
  }
}

}  // namespace

bool GameManagerMenuScript::IsConnectToLobby() {
  RoomClient& client = Client();
  // Friends look a player up by the name he connected with, so logging in calls for a new connection.
  const std::string name = Protocol::FitName(Prefs::GetString("AccountName"));
  if (client.UserId() != name) client.Disconnect();
  if (!client.IsConnected()) {
    client.SetPlayerName(name);
    client.Connect(_gameversion);
    return false;
  }
  if (!client.InLobby()) client.JoinLobby();
  // Hidden even if the lobby is still being joined; ConnectToNetworkAndLobby shows it again in
  // that case.
  loadingNetworkPanel->SetActive(false);
  return client.InLobby();
}

void GameManagerMenuScript::ConnectToNetworkAndLobby() {
  if (IsConnectToLobby()) return OpenLobby();
  // Without a server there is nothing to wait for, so the failure appears at once instead of after
  // the delay in Connect.
  if (!Client().HasServer()) return ShowConnectionFailure();
  loadingNetworkPanel->SetActive(true);
  // Repeated calls share the running routine, so waits and failure messages do not pile up.
  if (!connecting_.IsRunning()) connecting_ = StartRoutine(Connect());
}

Routine GameManagerMenuScript::Connect() {
  co_await Seconds(3);
  if (!Client().IsConnected()) {
    ShowConnectionFailure();
    co_return;
  }
  if (Client().InLobby()) {
    Log::Debug("Great! you are connected to Server and in a lobby.");
  } else {
    Log::Debug("You are connected to Server, now joining a lobby.");
    Client().JoinLobby();
    // The room list is built once, as the panel opens.
    co_await Until([] { return Client().InLobby() || !Client().IsConnected(); });
  }
  OpenLobby();
}

void GameManagerMenuScript::HideConnectionPanels() {
  loadingNetworkPanel->SetActive(false);
  const auto& account = DatabaseServerAPI::api;
  if (account && account->loadingToServer) account->loadingToServer->SetActive(false);
}

// Hides the panels that ShowHome brings back, so a panel added to one of the two usually belongs
// in the other.
void GameManagerMenuScript::OpenLobby() {
  HideConnectionPanels();
  matchmakingOnlinePanel->SetActive(true);
  for (const auto& panel :
       {titlePanel, dioramaPanel, gameModesPanel, mainMenuPanel, loginPanel, settingsWide}) {
    panel->SetActive(false);
  }
}

// An open lobby would try again for ever, behind its waiting panel.
void GameManagerMenuScript::ShowConnectionFailure() {
  Log::Debug("The connection to the room service failed.");
  HideConnectionPanels();
  // ShowHome also resets the chosen mode, so it is left out when the main menu is already in view.
  if (!mainMenuPanel->IsActive()) ShowHome();
  noServerPanel->SetActive(true);
  noServerPanel->Find<ChangeTextDynamicScript>("Card/Text")->Show(FailureKey());
}

int GameManagerMenuScript::HowManyPlayersConnected() const {
  return CanCount() ? Client().CountOfPlayers() : 0;
}

int GameManagerMenuScript::HowManyRoomsRunning() const {
  // Of a full room, a hidden room and an open, visible room with a free place, only the last is
  // counted.
  const auto isAvailable = [](const RoomInfo& room) { return !room.IsFull() && room.open && room.visible; };
  return CanCount() ? int(std::ranges::count_if(Client().RoomList(), isAvailable)) : 0;
}

void GameManagerMenuScript::JoinNamedRoom(const std::string& name) {
  // LaunchMultiOnlineGame takes no arguments and reads the joining choice from the preferences, so
  // the mode is set first.
  ChooseMode({.online = true, .joining = true, .withFriend = true, .friendRoom = name});
  LaunchMultiOnlineGame();
}
