/*
 * Ends a traveller's turn and, once the game is over, runs the scoring. Offline, MaskActionPanel
 * clears what the mover leaves behind, lets HandOver name the next traveller and start the
 * computer if it moves him, and then turns the camera. Online it merely reports the end of a local
 * human's turn, and ShowAnnouncedTurn does the clearing and shows the next traveller. The turn
 * record and currentPlayer are shared state, so the clearing comes before the turn advances.
 */
#include "Platform/Core/Log.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

void ResetExpansionTurn(const Ref<PlayerClass>& player) {
  UIManager::uim->CanceledAmuletUse(player);
  for (const Ref<CardClass>& card : player->collection) {
    if (card->amulet != CardClass::Amulet::Default) card->isPurchasedThisTurn = false;
  }
  player->abilityUsedThisTurn = false;
}

bool IsOfflineWithCompany() {
  return !GameManager::gm->onlineGame && PlayerManager::pmscript->howManyPlayers > 1;
}

void BounceStationOf(const PlayerClass& player) {
  // Offline with at least two players even a neutral traveller's station is popped back; otherwise
  // the traveller must not be neutral and the match must have no computer players.
  const bool amongHumans = !player.isNeutre && PlayerManager::pmscript->howManyIAPlayers == 0;
  if ((IsOfflineWithCompany() || amongHumans) && player.stationActuelle->isPopped) {
    player.stationActuelle->LaunchAnimPopStation();
  }
}

bool IsMovedByComputer(const PlayerClass& player) {
  if (player.isIA) return true;
  // A neutral traveller is the computer's to move when the player given by WhoIsFirstTwoPlayers is
  // a computer.
  return player.isNeutre && PlayerManager::pmscript->WhoIsFirstTwoPlayers()->isIA;
}

void ScoreOfflineMatch() {
  PlayerManager& players = *PlayerManager::pmscript;
  players.ResultatTemple();
  players.DistributionDesAccomplissements();
  const auto& services = GooglePlayFonctionnalitesScript::gpf;
  // Exactly one human must have played: 4 players with 3 computers leave 1 and count, 4 with 2
  // leave 2 and do not.
  if (services && players.howManyPlayers - players.howManyIAPlayers == 1)
    services->UpdateTravelerAchievement();
  players.ClassementFinal();
}

void ScoreOnlineMatch() {
  GameManager& game = *GameManager::gm;
  PlayerManager& players = *PlayerManager::pmscript;
  players.ResultatTemple();
  // The master client alone hands out the accomplishments, and it does so before the ranking.
  if (game.IsMasterClient()) players.DistributionDesAccomplissements();
  players.ClassementFinal();
  if (game.IsMasterClient()) game.Send("SendFinDuGameToPlayers", To::Others);

  const Ref<PlayerClass> local = players.FindPlayerWithId(game.yourPlayerIdOnNetwork);
  const auto& services = GooglePlayFonctionnalitesScript::gpf;
  if (local && services) services->UpdateAventurierAchievement();
  // When no player matches the network id, the score sent is 0.
  if (DatabaseServerAPI::api)
    DatabaseServerAPI::api->GetAndSendScoreToDB(local ? local->pointDeVictoire() : 0);
}

}  // namespace

void UIManager::ResetToggles() {
  portraitJoueur_Panel->Find("PouvoirInfos_Panel")->SetActive(false);
}

void UIManager::MaskActionPanel() {
  ResetToggles();
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  const Ref<PlayerClass> mover = turn.Mover();
  if (GameManager::gm->onlineGame) {
    if (mover && mover->IsLocalHuman()) GameManager::gm->SendFinDeTourToPlayers();
    return;
  }
  if (GameManager::gm->isGameOver) return IfGameOver();
  if (!mover) return;
  // On a repeat the mover is already the next player, whose amulets and selection must stay.
  if (turn.HasMoved()) {
    if (GameManager::HasExpansion()) ResetExpansionTurn(mover);
    BounceStationOf(*mover);
    CameraNewControlsScript::ccs->ClearSelection();
  }
  // After a computer's move the turn is not advanced here, and just the camera is turned.
  if (!mover->isIA) HandOver();
  LookAtNextPlayer();
}

void UIManager::HandOver() {
  PlayerManager& players = *PlayerManager::pmscript;
  players.AdvanceTurn();
  const Ref<PlayerClass> next = players.NameMover();
  players.IndicateWhoIsFirst(next, true);

  // Shown once: firstNeutralTurn is set along with the panel and blocks it on later neutral turns.
  if (next->isNeutre && Prefs::GetInt("isTutorial2Players") == 1 && !firstNeutralTurn) {
    tuto2players->SetActive(true);
    firstNeutralTurn = true;
  }
  if (IsMovedByComputer(*next)) next->iaScript->SeDeplacer();
}

void UIManager::ShowAnnouncedTurn() {
  PlayerManager& players = *PlayerManager::pmscript;
  ResetToggles();
  if (currentPlayer) BounceStationOf(*currentPlayer);
  CameraNewControlsScript::ccs->ClearSelection();
  players.IndicateWhoIsFirst(players.NameMover(), true);
  LookAtNextPlayer();
}

// A full inn opens the next day; offline a computer player opens it by himself.
void UIManager::LookAtNextPlayer() const {
  if (!currentPlayer) return;
  const PlayerManager& players = *PlayerManager::pmscript;
  const Ref<StationClass> station = currentPlayer->stationActuelle;
  if (station->IsInn() && station->IsFull()) {
    // While idJourney is below 2, a full inn opens no new day and the camera stays where it is.
    if (players.idJourney < 2 || (currentPlayer->isIA && !GameManager::gm->onlineGame)) return;
    PlateauManager::pm->SetStationsJourney();
    CameraNewControlsScript::ccs->MoveToPathJourney(players.idJourney);
  } else if (IsOfflineWithCompany() || players.howManyIAPlayers == 0) {
    CameraNewControlsScript::ccs->MoveCameraToStation(station);
  }
}

void UIManager::IfGameOver() {
  const GameManager& game = *GameManager::gm;
  // Online, isGameOver is not enough: this client must be the master and the turn must have ended.
  if (game.isGameOver && (!game.onlineGame || (game.IsMasterClient() && game.HasTurnEnded())))
    RunFinalScoring();
}

void UIManager::RunFinalScoring() {
  // The exchange sets the flag and yields its old value, so a second call stops here and nothing
  // is scored twice.
  if (std::exchange(finalScoringDone_, true)) return;
  Log::Debug("GAME OVER IS LAUNCHED!");
  ResetToggles();
  Time::SetScale(1);
  if (GameManager::gm->onlineGame) {
    ScoreOnlineMatch();
  } else {
    ScoreOfflineMatch();
  }
}
