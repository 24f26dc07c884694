/*
 * Starts a match from the saved game, or goes back to the menu when the save cannot be opened.
 * RebuildMatch comes before ShowPlayers, which displays the players, stations and day that it
 * restores. The camera then jumps to the station of the player whose turn it is, and if that is a
 * computer player, it makes its move only after the wait.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_SaveState/SaveManager.h"

namespace {

void RebuildMatch(SaveManager& save, PlayerManager& manager) {
  GameManager::gm->RemettreToutesLesCartesDansLesPaquets();
  // The loop below needs the number of players before there is a pawn, while LoadGame needs the
  // pawns; hence this early call.
  save.LoadBoardInfos();
  manager.LayOutRoad();
  for (int index = 0; index < manager.howManyPlayers; ++index)
    manager.players.push_back(manager.InitialiserJoueur(index));
  save.LoadGame();

  // As in the match that was saved, this holds until the last traveller has left the morning's inn.
  const Ref<PlayerClass> hindmost = std::ranges::min(manager.players, {}, &PlayerClass::idStationOccupied);
  // The lowest idStationOccupied decides: with 4, 4 and 9 it is a pawn on 4, and the flag tells
  // whether its station is an inn.
  manager.allPlayersRelais = hindmost->stationActuelle->IsInn();
  manager.WhoIsFirst();
}

void ShowPlayers(PlayerManager& manager, UIManager& ui) {
  for (const Ref<PlayerClass>& player : manager.players) {
    manager.AfficherInfosPlayer(player);
    ui.MoveMedaillonOnMap(player->stationActuelle, manager.idJourney, player);
    player->ShowThinkingIcon(false);
    player->ShowTurnMarker(!player->isIA);
    manager.UpdateCollectionPoints(player);
  }
  manager.SupprimerInfosPlayer();
  ui.RefreshPlayersInfos();
  ui.CloseStartGamePanel();
  ui.portraitJoueur_Panel->Find<Text>("DayJourney_Image/Text")->text =
      fmt::format(" {}/{}", manager.idJourney, PlayerManager::kLastDay);
}

}  // namespace

Routine GameManager::StartSaveGame() {
  // Cleared before the file is read, so the request to resume is spent whether or not the save
  // opens.
  PlayerPrefsScript::pps->Set_ResumeGame(0);
  if (!SaveManager::sm->OpenSave()) {
    SaveManager::NoteRefusal();
    World::Current().LoadScene("menu");
    co_return;
  }
  Prefs::SetInt("isLoadingResumeGame", 1);
  PlayerManager& manager = *PlayerManager::pmscript;
  RebuildMatch(*SaveManager::sm, manager);
  ShowPlayers(manager, *UIManager::uim);

  CameraNewControlsScript::ccs->InitializeCamera();
  ShowGameView();
  const Ref<PlayerClass> first = manager.turn.Mover();
  CameraNewControlsScript::ccs->JumpToStation(first->stationActuelle);

  co_await Seconds(2);
  FindObject("OverlayCanvas")->Find<Animator>("TransitionResumeGame_Layer")->SetBool("isTransition", true);
  if (first->isIA) first->iaScript->SeDeplacer();
}
