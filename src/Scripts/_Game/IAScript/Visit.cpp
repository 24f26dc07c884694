/*
 * Plays a computer traveller's stop at a station and then passes the turn on. Arrival marks the
 * turn as served, runs the effect for the station's type and shows what was gained, while a full
 * inn may close the day and cut the stop short. At the end of the turn, an online game only
 * notifies the master; otherwise the next mover is named here, and a computer among them is set
 * moving at once.
 */
#include "Platform/Core/Log.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;

void GuideHumanToHisTurn() {
  UIManager& ui = *UIManager::uim;
  ui.CloseActionPanel();
  ui.guideFirstInn_Panel->SetActive(true);
  ui.TriggerGuide("Show");
  ui.HideGuideBox("DialogueBox_AITurns");
  ui.HideGuideBox("DialogueBox_AITurnsBis");
  // The exchange yields the flag's old value: the first call finds false and shows
  // DialogueBox_NextTurn, later ones show DialogueBox_SelectStation.
  ui.ShowGuideBox(std::exchange(ui.firstTutoPartFinished, true) ? "DialogueBox_SelectStation"
                                                                : "DialogueBox_NextTurn");
}

}  // namespace

void IAScript::LancerEffetStationUneFoisArriver() {
  PlayerClass& me = *myPlayerClass;
  StationClass& station = *me.stationActuelle;
  // Taken before the station acts, because the effects at the end compare totals: 5 coins that
  // become 4 show no coin effect.
  const int coinsBefore = me.piece();
  const int pointsBefore = me.pointDeVictoire();
  PlayerManager::pmscript->turn.MarkServed();

  switch (station.type) {
    case StationClass::Stations::Relais:
      VisitInn();
      if (CloseDayAtInn()) return;
      break;
    case StationClass::Stations::Echoppe:
      VisitShop();
      break;
    case StationClass::Stations::Temple:
      VisitTemple();
      break;
    case StationClass::Stations::Panorama:
      if (!GameManager::gm->onlineGame) station.ExecuterActionStation(me);
      break;
    default:
      station.ExecuterActionStation(me);
  }
  if (station.isPopped) station.LaunchAnimPopStation();
  me.ShowPointCoinEffects(me.piece() > coinsBefore, me.pointDeVictoire() > pointsBefore);
}

void IAScript::VisitTemple() {
  myPlayerClass->currentOffrandeTemple = ChoisirOffrandeTemple();
  if (myPlayerClass->currentOffrandeTemple > 0) myPlayerClass->stationActuelle->EffetTemple(myPlayerClass);
}

// Offers 0 to 3 coins by how far he trails the best rival. Trailing by 3 with 4 coins he gives 3;
// level or trailing by 1, with 3 coins, he gives 2 and leads. Trailing by 2, two coins would only
// tie, so he gives 1, or 0 with an empty purse.
int IAScript::ChoisirOffrandeTemple() {
  const PlayerClass& me = *myPlayerClass;
  Players rivals = PlayerManager::pmscript->players;
  MyExtensions::RemoveFirst(rivals, myPlayerClass);
  const Ref<PlayerClass> leader = PlayerManager::WhichPlayerIsFirstAtTemple(rivals);
  // Must run before his coins are read below, so that whatever it changes in his purse counts in
  // the choice.
  if (me.Is(Traveller::Corvesti)) CharacterClass::Pouvoir_Corvesti(myPlayerClass);

  const int gap = leader->offrandeTemple - me.offrandeTemple;
  if (gap >= 3 && me.piece() >= 4) return 3;
  if (gap >= 0 && gap != 2 && me.piece() >= 3) return 2;
  return std::min(me.piece(), 1);
}

// True means that the day was closed and the caller must stop. At the last inn it returns false
// although the inn is full, so the visit still shows its effects.
bool IAScript::CloseDayAtInn() {
  GameManager& game = *GameManager::gm;
  const Ref<StationClass> inn = myPlayerClass->stationActuelle;
  if (!inn->IsFull()) return false;

  game.ReturnUnsoldMeals();
  if (inn == PlayerManager::pmscript->endRelais) {
    game.isGameOver = true;
    game.Send("SendGameOverToOthers", To::Others);
    return false;
  }
  PlateauManager::pm->SetStationsJourney();
  CameraNewControlsScript::ccs->MoveToPathJourney(PlayerManager::pmscript->idJourney);
  game.Send("SendFinDeTourIAonRelais", To::Others);
  return true;
}

void IAScript::FinDuTourIA() {
  GameManager& game = *GameManager::gm;
  PlayerManager& manager = *PlayerManager::pmscript;
  game.ResetSelectedCards();
  if (game.onlineGame) return game.Send("SendFinDeTourToPlayers", To::Master);
  if (game.isGameOver) {
    Time::SetScale(1);
    UIManager::uim->IfGameOver();
    return;
  }

  // The turn may already have moved on; advancing regardless would skip a traveller.
  if (manager.turn.Mover() == myPlayerClass) manager.AdvanceTurn();
  const Ref<PlayerClass> next = manager.NameMover();
  manager.IndicateWhoIsFirst(next, false);
  if (next->isIA) next->iaScript->SeDeplacer();
  if (!next->isIA && Prefs::GetInt("isTutorial") == 1) GuideHumanToHisTurn();
}

void IAScript::UseInnPower() {
  if (myPlayerClass->Is(Traveller::Pellardin)) PouvoirPellardin();
  if (myPlayerClass->Is(Traveller::Ostrane)) PouvoirOstrane();
}

// He goes on with the unfinished landscape that he has painted most of.
void IAScript::PouvoirPellardin() {
  // A completed landscape scores -1, below one still at level 0. Levels 2, completed and 1 score
  // 2, -1 and 1, so the first wins; on a tie the earlier entry of kLandscapes does.
  const Landscape& choice = *std::ranges::max_element(kLandscapes, {}, [this](const Landscape& landscape) {
    return landscape.IsCompletedBy(*myPlayerClass) ? -1 : landscape.LevelOf(*myPlayerClass);
  });
  PlayerManager::pmscript->PaintChosenPanorama(myPlayerClass, choice.cardName);
  Log::Debug("Pellardin choisis la {}.", choice.name);
}

void IAScript::PouvoirOstrane() {
  GameManager& game = *GameManager::gm;
  if (const Ref<CardClass> card = game.PiocherUneCarteAuDessus(game.rencontres)) {
    PlayerManager::pmscript->ApplyEncounter(myPlayerClass, card);
  }
}

void IAScript::PouvoirTamberlo() {
  GameManager& game = *GameManager::gm;
  // Both cards are drawn before either is used. With a single card left it is kept and nothing
  // goes back under the pile.
  const Ref<CardClass> kept = game.PiocherUneCarteAuDessus(game.rencontres);
  const Ref<CardClass> declined = game.PiocherUneCarteAuDessus(game.rencontres);
  if (kept) PlayerManager::pmscript->ApplyEncounter(myPlayerClass, kept);
  if (declined) GameManager::RemettreCarteEnDessousDeLaPioche(declined, game.rencontres);
  game.ResetSelectedCards();
  if (game.onlineGame) game.UpdateCardsDecks();
}
