/*
 * Takes an online match from a full room to the board. The master deals travellers by message, and
 * each peer records the offers and builds its own pawns from the names it receives. Once there are
 * as many pawns as `howManyPlayers`, the master sends out turn orders and colours, has the pawns
 * seated, and then opens the map. No step counter is kept: `OnlineStage` works the stage out from
 * the offers, the start inn's occupants and `gameLaunched`, and the steps check it so that a
 * repeated message does no harm.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Physics/NavAgent.h"
#include "Platform/Render/Camera.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

PlayerManager& Table() {
  return *PlayerManager::pmscript;
}

// The traveller leaves `voyageurs` on the master that deals. Only the name travels, and each peer
// looks up its own object from it.
std::string DealTraveller() {
  const Ref<CharacterClass> traveller = Table().RandomCharacter();
  MyExtensions::RemoveFirst(GameManager::gm->voyageurs, traveller);
  return traveller->Name();
}

// Returns null for an unknown traveller or an id that already has a pawn, so a choice told twice
// adds nobody. Ids start at 1 while `InitialiserJoueur` is given a place from 0: id 3 passes 2.
Ref<PlayerClass> CreatePawn(int id, const std::string& travellerName) {
  const Ref<CharacterClass> traveller = UIManager::uim->FindVoyageurWithName(travellerName);
  if (!traveller || Table().FindPlayerWithId(id)) return nullptr;
  const Ref<PlayerClass> pawn = Table().InitialiserJoueur(id - 1);
  pawn->personnage = traveller;
  pawn->SetPiece(traveller->pieces);
  Table().players.push_back(pawn);
  return pawn;
}

}  // namespace

// The order of the tests matters: `gameLaunched` outranks the rest, and without any recorded offer
// the stage is Waiting whatever the inn holds.
GameManager::Stage GameManager::OnlineStage() const {
  if (gameLaunched) return UIManager::uim->IsScored() ? Stage::Scored : Stage::Playing;
  if (voyageursToAvoid.empty()) return Stage::Waiting;
  return Table().startRelais && !Table().startRelais->occupants.empty() ? Stage::Seated : Stage::Choosing;
}

void GameManager::StartOnlineGame() {
  RoomClient& client = Service<RoomClient>();
  // Once offers are recorded the stage is no longer Waiting, so a second start does not deal
  // again.
  if (!IsMasterClient() || OnlineStage() != Stage::Waiting) return;
  if (!client.CurrentRoom().IsFull()) {
    return Log::Debug("Vous devez attendre que tous les joueurs rejoignent la partie.");
  }
  // Closed before the deal, because offers are made only for ids 1 to `maxPlayers`.
  client.SetRoomOpen(false);
  // A master who inherited the room may never have heard its creator's number.
  const int humans = client.CurrentRoom().maxPlayers;
  // The saved wish is raised until the table reaches `kMinTravellers` and cut at `kMaxTravellers`.
  // With humans one short of the minimum, a saved 0 becomes 1. `humans` must not exceed
  // `kMaxTravellers`, or the lower bound would pass the upper one, which `std::clamp` does not
  // allow.
  const int computers = std::clamp(Prefs::GetInt("nbIA"), std::max(0, PlayerManager::kMinTravellers - humans),
                                   PlayerManager::kMaxTravellers - humans);
  // Goes out ahead of the offers, since `OpenTravellerChoice` adds `howManyIAPlayers` to the size
  // of the room.
  Send("SendHowManyAIToClients", To::All, computers);
  Send("SetParcoursSens_Online", To::Others, isUlvoToTokyo);
  CameraNewControlsScript::ccs->isScripted = false;
  CameraNewControlsScript::ccs->InitializeCamera();
  // Refills `voyageurs` before anything is dealt from it. The shuffle after it also sends the
  // piles to the other peers when `onlineGame` is set.
  RemettreToutesLesCartesDansLesPaquets();
  ShuffleAllCards();

  // Offers must go out in id order: they are stored without an id, and `WasOffered` finds them by
  // position.
  for (int id = 1; id <= humans; ++id) {
    const std::string first = DealTraveller();
    Send("SendCharacterToPlayer", To::All, id, first, DealTraveller());
  }
  // Seats count from 0 and the receiver adds 1. With 3 humans and 2 computers, seats 3 and 4 go
  // out and become ids 4 and 5.
  for (int seat = humans; seat < humans + computers; ++seat) {
    Send("SendCharacterIAToPlayers", To::All, seat, DealTraveller());
  }
}

void GameManager::SetParcoursSens_Online(bool etat) {
  isUlvoToTokyo = etat;
  CameraNewControlsScript::ccs->InitializeCamera();
}

void GameManager::SendCharacterToPlayer(int id, const std::string& character_one,
                                        const std::string& character_two) {
  // Every peer records every pair, its own included, which also moves it out of the Waiting stage.
  voyageursToAvoid.insert(voyageursToAvoid.end(), {character_one, character_two});
  isSelectingTraveler = true;
  if (id == yourPlayerIdOnNetwork) return OpenTravellerChoice(character_one, character_two);
  for (const std::string& name : {character_one, character_two}) {
    UIManager::uim->saveCharacter.push_back(UIManager::uim->FindVoyageurWithName(name));
  }
}

void GameManager::OpenTravellerChoice(const std::string& left, const std::string& right) {
  NameLocalPlayerById();
  Table().idJourney = 1;
  // `ShowOnlineGameView` waits for exactly this many pawns, humans and computers together.
  Table().howManyPlayers = Service<RoomClient>().CurrentRoom().maxPlayers + Table().howManyIAPlayers;
  Table().LayOutRoad();

  UIManager& ui = *UIManager::uim;
  ui.startgame_Panel->SetActive(false);
  CameraNewControlsScript::ccs->camera->SetEnabled(false);
  ui.canvas_UI->SetActive(false);
  ui.sceneChoixPersonnage->SetActive(true);
  // The stands read their two travellers from the front of this list.
  const Travellers offeredToOthers = std::exchange(ui.saveCharacter, {});
  ui.SetVoyageurPanel_Online(left, right);
  // Offers that came before this peer's own go back behind it. For player 2, the pair of player 1
  // is set aside while the panel is filled, then appended; the pair of player 3 follows when it
  // arrives.
  ui.saveCharacter.insert(ui.saveCharacter.end(), offeredToOthers.begin(), offeredToOthers.end());
  ui.sceneChoixPersonnage->Find<Animator>("CanvasSceneChoixPersonnage/TransitionChoixPersonnage_Layer")
      ->SetBool("isTransition", true);
}

void GameManager::SendCharacterIAToPlayers(int id, const std::string& character) {
  // `id` is a seat counted from 0, hence the 1 added. One name is spelled differently for the
  // traveller lookup, while `DeterminerProfils` below gets the name as it was received.
  const Ref<PlayerClass> pawn = CreatePawn(id + 1, character == "Orle Vant" ? "Orlevant" : character);
  if (!pawn) return;
  pawn->isIA = true;
  pawn->iaScript->DeterminerProfils(character);
  UIManager::uim->SetMeshCharacter(pawn);
  UIManager::uim->FillWaitingSlot(pawn->id, pawn->personnage, pawn->personnage->Name());
}

bool GameManager::WasOffered(int id, const std::string& traveller) const {
  // Two names per player: a list of 6 covers ids 1 to 3, and id 2 owns entries 2 and 3.
  if (id < 1 || id > std::ssize(voyageursToAvoid) / 2) return false;
  return voyageursToAvoid[2 * id - 2] == traveller || voyageursToAvoid[2 * id - 1] == traveller;
}

void GameManager::ChoseCharacter(int idplayer, const std::string& charactername) {
  CreatePlayerPawnOnline(idplayer, charactername);
  if (IsMasterClient()) Send("SendMasterClientIDToPlayers", To::All, idplayer);
}

void GameManager::CreatePlayerPawnOnline(int id, const std::string& name) {
  const Ref<PlayerClass> pawn = CreatePawn(id, name);
  if (!pawn) return;
  UIManager& ui = *UIManager::uim;
  ui.SetMeshCharacter(pawn);
  if (id != yourPlayerIdOnNetwork) {
    // Slot 1 is kept for the local player, so the search starts at 2. A result of 0 leaves the row
    // as it is, but the pawn is already in `players` and counts.
    if (const int slot = ui.FirstFreeWaitingSlot(2))
      ui.FillWaitingSlot(slot, pawn->personnage, std::to_string(id));
    return;
  }
  isSelectingTraveler = false;
  ui.ShowWaitingRow();
  ui.FillWaitingSlot(1, pawn->personnage, name);
  ShowWaitingRowState();
}

// Another human stands in the row under his number until his traveller's name is known.
void GameManager::NameInWaitingRow(const PlayerClass& pawn) {
  const Ref<SceneObject> row = UIManager::uim->sceneChoixPersonnage->Find("WaitingChoix/Personnage_Meshs");
  for (int slot = 2; slot <= Table().howManyPlayers; ++slot) {
    const auto label = row->Find<Text>(fmt::format("Personnage_Mesh{}/shadow/Canvas/PlayerName_Text", slot));
    // The number itself marks the label to change. Once the name has replaced it nothing matches,
    // so a repeated call changes nothing.
    if (label->text == std::to_string(pawn.id)) label->text = pawn.personnage->Name();
  }
}

void GameManager::SendNicknameToOthers(int id, const std::string& nom) {
  const Ref<PlayerClass> pawn = Table().FindPlayerWithId(id);
  if (!pawn) return;
  networkPlayerID.at(id) = nom;
  NameInWaitingRow(*pawn);
}

// Dealt once. A returning peer's pawn brings every pawn together again, and a second shuffle would give
// orders that no longer match the seats already taken.
void GameManager::ShowOnlineGameView() {
  // Read once, before the sends: seating the pawns changes the stage, and the test at the end must
  // still see the one this call began with.
  const Stage stage = OnlineStage();
  const bool everyoneHasChosen = std::ssize(Table().players) == Table().howManyPlayers;
  if (!IsMasterClient() || !everyoneHasChosen || boardStart_.IsRunning()) return;
  if (stage == Stage::Choosing) {
    // Orders must arrive before the seating message, because `PlacerPlayersOnline` gives up while
    // any pawn has an order of 0.
    Send("SetOrderPlayersOnline", To::Master);
    Send("SetColorPlayersOnline", To::Master);
    Send("PlacerPlayersOnline", To::All);
  }
  if (stage == Stage::Choosing || stage == Stage::Seated) boardStart_ = StartRoutine(ShowMapAndBoard());
}

void GameManager::SetOrderPlayersOnline() {
  if (!IsMasterClient()) return;
  Table().PlayerOrder();
  for (const auto& pawn : Table().players) Send("SendPlayerOrder", To::All, pawn->id, pawn->ordre);
}

void GameManager::SetColorPlayersOnline() {
  if (!IsMasterClient()) return;
  Table().RandomColorPlayer();
  for (const auto& pawn : Table().players) {
    Send("SendPlayerColor", To::All, pawn->id, pawn->couleur.r, pawn->couleur.g, pawn->couleur.b);
  }
}

void GameManager::SendPlayerOrder(int id, int order) {
  if (const auto pawn = Table().FindPlayerWithId(id)) pawn->ordre = order;
}

void GameManager::SendPlayerColor(int id, float r, float g, float b) {
  const Ref<PlayerClass> pawn = Table().FindPlayerWithId(id);
  if (!pawn) return;
  pawn->couleur = Color(r, g, b, 1);
  UIManager::uim->SetMeshCharacter(pawn);
  pawn->ShowThinkingIcon(false);
}

// Ties are broken by the order of `players`, so every peer must have the master's.
void GameManager::PlacerPlayersOnline() {
  Players& pawns = Table().players;
  const bool everyoneHasAnOrder =
      std::ranges::all_of(pawns, [](const auto& pawn) { return pawn->ordre > 0; });
  // As soon as the start inn has an occupant the stage is Seated, so a repeated message cannot
  // seat anyone twice.
  if (OnlineStage() != Stage::Choosing || std::ssize(pawns) != Table().howManyPlayers ||
      !everyoneHasAnOrder) {
    return;
  }
  // Pawns with orders 3, 1, 2 are seated as 1, 2, 3, and `players` stays in that sequence
  // afterwards.
  std::ranges::sort(pawns, {}, [](const auto& pawn) { return pawn->ordre; });
  for (const auto& pawn : pawns) {
    Table().SeatAtStart(pawn);
    pawn->agent->SetEnabled(true);
  }
}

Routine GameManager::ShowMapAndBoard() {
  co_await Seconds(0.2f);
  // Checked again after the pause, during which the master may have changed or the board may have
  // opened.
  if (IsMasterClient() && !gameLaunched) Send("ShowMiniMap", To::All);
}

// Also called directly by `ShowTakenState`, for a returning peer whose own board has not been
// launched yet.
void GameManager::ShowMiniMap() {
  LeaveTravellerChoice();
  UIManager::uim->SetMedaillonMap();
  for (const auto& pawn : Table().players) Table().AfficherInfosPlayer(pawn);
  Table().ShowPortraitsOnMedallions();
  Table().isNewTurn = true;
  Table().Send("ShowTurnToFirstPlayer", To::All, LaunchBoard()->id);
}
