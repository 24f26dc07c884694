// A peer that returns to its room asks the master for the state of the match; docs/online-protocol.md
// walks through it.

#include <set>

#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/Online/PlayerRecord.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

RoomClient& Client() {
  return Service<RoomClient>();
}

PlayerManager& Table() {
  return *PlayerManager::pmscript;
}

bool IsOwnMoveStillToMake(int turnNumber) {
  const TurnRecord& turn = Table().turn;
  return turn.IsCurrent(turnNumber) && turn.IsChoosing() && turn.Mover()->IsLocalHuman();
}

bool IsOwnVisitUnderWay() {
  const TurnRecord& turn = Table().turn;
  return turn.HasMoved() && turn.Mover()->IsLocalHuman() && !GameManager::gm->HasTurnEnded();
}

// These open what only a master does; whatever follows one depends on it.
bool IsMastersDecision(const Message& message) {
  static const std::set<std::string> kDecisions{"SetParcoursSens_Online", "SendPlayerOrder", "ShowMiniMap",
                                                "AnnounceTurn", "SendGameOverToOthers"};
  return kDecisions.contains(message.name);
}

std::vector<int> ComputerIds() {
  std::vector<int> ids;
  for (const auto& pawn : Table().players) {
    if (pawn->isIA) ids.push_back(pawn->id);
  }
  return ids;
}

// The stand point that the pawn is on, or on its way to.
Ref<SceneObject> StandPointNear(const StationClass& station, Vec3 position) {
  Ref<SceneObject> nearest = station.StandPoint(1);
  for (int slot = 2; slot <= station.emplacements; ++slot) {
    const Ref<SceneObject> point = station.StandPoint(slot);
    if (glm::distance(point->Position(), position) < glm::distance(nearest->Position(), position))
      nearest = point;
  }
  return nearest;
}

}  // namespace

// The returning peer asks.

void GameManager::SynchroniserLesCollections(float delayTime) {
  StartRoutine(SynchronisationAvecMasterClient(delayTime));
}

Routine GameManager::SynchronisationAvecMasterClient(float delayTime) {
  co_await Seconds(delayTime);
  // The watch asks, and nothing is tapped until the answer is in.
  if (Client().InRoom() && !IsMasterClient()) reconnectingToServerPanel->SetActive(true);
}

void GameManager::CatchUpWithMaster() {
  giveUp_.Stop();
  hasAsked_ = true;
  takesMasterState_ = false;
  if (IsMasterClient()) {
    if (hasNoState_) {
      Log::Debug("Nobody is left to ask for the state of the match.");
      return ShowNoRoom("TextKeys.Online.PlaceLost");
    }
    Client().TakeUndelivered();
    EndReconnection();
    // Nobody is left to ask, so this copy is the match from now on, for the others too.
    Send("SynchronisationAvecMasterClient", To::Others, 0.f);
    return TakeOverAsMaster();
  }
  Log::Debug("Debut de synchronization.");
  Client().CatchUp([this] {
    ResendOwnDoings();
    Send("AskForRoomState", To::Master);
    if (!gameLaunched) Send("AskForPlayersCharacters", To::Master);
    Send("UpdateCardsDecks", To::Master);
    Send("UpdateCollectionsClients", To::Master);
    Send("UpdatePlayersPosition", To::Master);
    Send("AskForTurnState", To::Master);
  });
}

// A master who was away when a turn was told knows another turn by its number, and his copy is the match.
void GameManager::ResendOwnDoings() {
  const int master = Client().MasterClientId();
  for (Message& message : Client().TakeUndelivered()) {
    wentOwnWay_ = wentOwnWay_ || IsMastersDecision(message) || HasMissedTurn(master, message.turn);
    const bool isRequest = message.target == To::Master && message.name != "SendFinDeTourToPlayers";
    if (!wentOwnWay_ && !isRequest && message.recipient == 0) Client().Resend(std::move(message));
  }
  const Ref<PlayerClass> own = Table().FindPlayerWithId(yourPlayerIdOnNetwork);
  if (gameLaunched || !own || wentOwnWay_) return;
  NameLocalPlayerById();
  Send("AddPlayersCharacter", To::Others, own->id, own->personnage->Name());
}

// The master answers.

void GameManager::AskForRoomState() {
  Client().Answer([this] {
    const int computers = OnlineStage() == Stage::Waiting
                              ? Prefs::GetInt("nbIA")
                              : Table().howManyPlayers - Client().CurrentRoom().maxPlayers;
    Send("SendRoomStateToClients", To::Others, int(OnlineStage()), Table().turn.Number(), isUlvoToTokyo,
         computers, voyageursToAvoid, ComputerIds());
  });
}

void GameManager::AskForPlayersCharacters() {
  Client().Answer([this] {
    for (const auto& pawn : Table().players)
      Send("AddPlayersCharacter", To::All, pawn->id, pawn->personnage->Name());
  });
}

void GameManager::AnswerWithCardsDecks() {
  Client().Answer([this] {
    UpdateCardsDecks();
    Send("UpdateRepasCards", To::Others, IdsOf(savedRepas));
  });
}

void GameManager::UpdateCollectionsClients() {
  if (!gameLaunched) return;
  Client().Answer([this] {
    for (const auto& p : Table().players) {
      std::vector<std::string> categories;
      for (const auto& card : p->collection) categories.push_back(NameOf(card->categorie));
      Log::Debug("Updating Collection for players{}. With {} cards.", p->id, p->collection.size());
      Send("CleanCollectionBeforeUpdate", To::Others, p->id);
      Send("SendCollectionToClients", To::Others, IdsOf(p->collection), categories, p->id);
      Send("SendDonationsAndCoinsToClients", To::Others, p->offrandeTemple, p->piece(), p->id);
      Send("SendPanoramaToClients", To::Others, p->niveauPanoramaRiziere, p->niveauPanoramaMontagne,
           p->niveauPanoramaMer, p->id);
    }
  });
}

// Station by station, so that each one's occupants come back in their order of arrival. Each pawn is sent
// where it stands, or is walking to: a slot worked out from its order may not exist on a station of one or
// two slots, and may be another pawn's. The medallions follow the positions, which they are placed by.
void GameManager::UpdatePlayersPosition() {
  if (OnlineStage() < Stage::Seated) return;
  Client().Answer([this] {
    Send("SendPlateauJourneyToClients", To::Others, Table().idJourney);
    // Seated or playing, the returning peer takes the master's colours and order, whoever dealt them.
    for (const auto& pawn : Table().players) {
      Send("SendPlayerColor", To::All, pawn->id, pawn->couleur.r, pawn->couleur.g, pawn->couleur.b);
      Send("SendPlayerOrder", To::All, pawn->id, pawn->ordre);
    }
    for (const auto& station : PlateauManager::pm->stations) {
      for (const auto& p : station->occupants) {
        const Vec3 at = p->isMoving ? p->targetToMove->Position() : p->Object().Position();
        Send("SendPlayerPositionToClients", To::Others, at.x, at.y, at.z, p->id, station->id);
      }
    }
    for (const auto& p : Table().players) {
      Send("SendPlayerRecordToClients", To::Others, p->id, PlayerRecord::Of(*p), p->isLastArrived);
      Send("RefreshMedaillonsPlayers", To::Others, p->id);
    }
  });
}

void GameManager::AskForTurnState() {
  const TurnRecord& turn = Table().turn;
  Client().Answer([&] {
    Send("SendTurnStateToClients", To::Others, int(OnlineStage()), turn.Number(),
         turn.IsOpen() ? turn.Mover()->id : 0, int(turn.GetPhase()), turn.IsServed(), HasTurnEnded(),
         Table().allPlayersRelais);
  });
}

// The returning peer takes the answer in.

void GameManager::SendRoomStateToClients(int stage, int turnNumber, bool reversed, int nbIA,
                                         const std::vector<std::string>& offers,
                                         const std::vector<int>& computers) {
  if (!CanTakeStateInPlace(Stage(stage), turnNumber, offers)) return RebuildScene();
  masterComputers_ = computers;
  // In his own visit he is the one who knows best, and his scene stays as it is.
  takesMasterState_ = !IsOwnVisitUnderWay() && OnlineStage() != Stage::Scored;
  if (OnlineStage() != Stage::Waiting) return;
  SendHowManyAIToClients(nbIA);
  SetParcoursSens_Online(reversed);
  for (int id = 1; id <= std::ssize(offers) / 2; ++id) {
    SendCharacterToPlayer(id, offers[2 * id - 2], offers[2 * id - 1]);
  }
}

bool GameManager::CanTakeStateInPlace(Stage stage, int turnNumber,
                                      const std::vector<std::string>& offers) const {
  const int ownTurn = Table().turn.Number();
  if (wentOwnWay_ || stage < OnlineStage() || turnNumber < ownTurn) return false;
  if (OnlineStage() != Stage::Waiting && offers != voyageursToAvoid) return false;
  return !IsOwnVisitUnderWay() || turnNumber == ownTurn;
}

// This copy went down a road that the room did not take. A fresh scene keeps the place and asks again.
void GameManager::RebuildScene() {
  StartRoutine(StartAnotherScene("mainLocal"));
}

void GameManager::AddPlayersCharacter(int id, const std::string& nom) {
  if (id > Client().CurrentRoom().maxPlayers) return SendCharacterIAToPlayers(id - 1, nom);
  CreatePlayerPawnOnline(id, nom);
  SendNicknameToOthers(id, nom);
  if (!IsMasterClient()) return;
  Send("SendMasterClientIDToPlayers", To::All, id);
  ShowOnlineGameView();
}

void GameManager::CleanCollectionBeforeUpdate(int idplayer) {
  const Ref<PlayerClass> p = Table().FindPlayerWithId(idplayer);
  if (!p) return;
  p->collection.clear();
  p->pointDeVictoireCollection = p->pointDeVictoireNonCollection = 0;
  p->SetPiece(0);
}

// The points outside the collection are not worked out again: they come with the player's record.
void GameManager::SendCollectionToClients(const std::vector<int>& cards_id,
                                          const std::vector<std::string>& categoriecard_id, int idplayer) {
  const Ref<PlayerClass> p = Table().FindPlayerWithId(idplayer);
  if (!p) return;
  for (std::size_t i = 0; i < cards_id.size(); ++i) {
    const Ref<CardClass> card = FindCard(cards_id[i], categoriecard_id[i]);
    if (!card) continue;
    p->collection.push_back(card);
    PlayerManager::SetSouvenirValeurSet(p, card);
  }
  Table().UpdateCollectionPoints(p);
}

void GameManager::SendDonationsAndCoinsToClients(int donation, int coins, int idplayer) {
  const Ref<PlayerClass> p = Table().FindPlayerWithId(idplayer);
  if (!p) return;
  p->offrandeTemple = donation;
  p->SetPiece(coins);
}

void GameManager::SendPanoramaToClients(int riz, int mont, int mer, int idplayer) {
  const Ref<PlayerClass> p = Table().FindPlayerWithId(idplayer);
  if (!p) return;
  p->niveauPanoramaRiziere = riz;
  p->niveauPanoramaMontagne = mont;
  p->niveauPanoramaMer = mer;
  Table().UpdateCollectionPoints(p);
}

void GameManager::RefreshMedaillonsPlayers(int id) {
  const Ref<PlayerClass> p = Table().FindPlayerWithId(id);
  if (!p) return;
  const auto today = PlateauManager::pm->StationsOfDay(Table().idJourney);
  if (p->stationActuelle->IsInn() || MyExtensions::Contains(today, p->stationActuelle)) {
    UIManager::uim->PlaceMedallion(p->stationActuelle, Table().idJourney, p, true);
  }
}

void GameManager::SendPlateauJourneyToClients(int idjourney) {
  if (OnlineStage() == Stage::Waiting || idjourney == Table().idJourney) return;
  Table().idJourney = idjourney;
  PlateauManager::pm->SetPlateau();
}

void GameManager::SendPlayerPositionToClients(float pX, float pY, float pZ, int idplayer, int idstation) {
  const Ref<PlayerClass> p = Table().FindPlayerWithId(idplayer);
  const Ref<StationClass> station = PlateauManager::pm->FindStationByID(idstation);
  if (!p || !station) return;
  for (const auto& each : PlateauManager::pm->stations) std::erase(each->occupants, p);
  station->occupants.push_back(p);
  p->stationActuelle = station;
  p->idStationOccupied = idstation;
  // Put on his slot and left there: a new walking goal would send him on from it.
  p->StandOn(*StandPointNear(*station, {pX, pY, pZ}));
}

// The records come in the master's order of players, which decides ties.
void GameManager::SendPlayerRecordToClients(int idplayer, const std::vector<int>& values,
                                            bool isLastArrived) {
  const Ref<PlayerClass> p = Table().FindPlayerWithId(idplayer);
  if (!p) return;
  PlayerRecord::Apply(values, *p);
  p->isLastArrived = isLastArrived;
  std::erase(Table().players, p);
  Table().players.push_back(p);
}

void GameManager::SendTurnStateToClients(int stage, int number, int mover, int phase, bool served, bool ended,
                                         bool gathered) {
  if (isLeavingScene_) return;
  for (int id : masterComputers_) {
    const Ref<PlayerClass> pawn = Table().FindPlayerWithId(id);
    if (pawn && !pawn->isIA) Table().ChangePlayerWithIA(id);
  }
  if (takesMasterState_) Table().allPlayersRelais = gathered;
  if (takesMasterState_ && Stage(stage) >= Stage::Playing) {
    const TimerScript& clock = *TimerScript::tm;
    const bool goesOnWithClock = clock.startTurnTimer && IsOwnMoveStillToMake(number) &&
                                 mover == yourPlayerIdOnNetwork &&
                                 TurnRecord::Phase(phase) == TurnRecord::Phase::Choosing;
    const int minutes = clock.minutes;
    const int secondes = clock.secondes;
    Table().turn.Set(number, Table().FindPlayerWithId(mover), TurnRecord::Phase(phase));
    if (served) Table().turn.MarkServed();
    endedTurn_ = ended ? number : 0;
    ShowTakenState(Stage(stage));
    // The same turn of his goes on, and his minute with it, less only the time in which he could act.
    if (goesOnWithClock) TimerScript::tm->SetTurnTimer(minutes, secondes);
    if (IsOwnVisitUnderWay() && Stage(stage) == Stage::Playing) EndLostVisit();
  }
  EndReconnection();
  Log::Debug("Fin de synchronization.");
}

void GameManager::ShowTakenState(Stage stage) {
  isGameOver = false;
  Table().anyPlayerIsWalking = false;
  if (!gameLaunched) ShowMiniMap();
  PlateauManager::pm->SetStationsJourney();
  CameraNewControlsScript::ccs->MoveToPathJourney(Table().idJourney);
  for (const auto& pawn : Table().players) RefreshMedaillonsPlayers(pawn->id);
  ShowNewTurn();
  UIManager::uim->RefreshPlayersInfos();
  if (stage == Stage::Scored) return SendFinDuGameToPlayers();
  if (Table().turn.IsChoosing()) SendSetTimer();
  Table().isNewTurn = true;
  Table().ShowTurnToFirstPlayer(Table().turn.Mover()->id);
}

// The room still waits for a visit whose scene this peer no longer has.
void GameManager::EndLostVisit() {
  ReturnLooseCards();
  Send("SendFinDeTourToPlayers", To::All);
}
