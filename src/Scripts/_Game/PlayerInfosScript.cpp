/*
 * Connects the players' medallions with the collection panel and the camera. A medallion is known
 * by its object's name, which UIManager turns into a player; a name without a player gives no
 * station, and the camera then stays where it is.
 */
#include "Scripts/_Game/PlayerInfosScript.h"

#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

std::vector<Ref<PlayerInfosScript>> PlayerInfosScript::All() {
  std::vector<Ref<PlayerInfosScript>> all;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (const Ref<SceneObject> medallion = UIManager::uim->MedallionOf(player)) {
      all.push_back(medallion->Get<PlayerInfosScript>());
    }
  }
  return all;
}

void PlayerInfosScript::OpenCollection() {
  // Read before closing, so that a tap on an open view only closes it. During a cinematic the
  // panel opens in either case, even for the neutral traveller.
  const bool isViewOpen = UIManager::uim->collection_Panel->IsActive();
  if (isViewOpen) ClosePanel();
  const Ref<PlayerClass> player = UIManager::uim->PlayerOfMedallion(Object().Name());
  const bool opens = !isViewOpen && player && !player->isNeutre;
  if (opens || CameraNewControlsScript::ccs->isOnCinematic) OpenCollectionDirectly();
}

void PlayerInfosScript::OpenPanel(const std::string& nom) {
  UIManager::uim->collection_Panel->SetActive(false);
  UIManager::uim->SetCollectionPanel(nom);
}

void PlayerInfosScript::ClosePanel() {
  UIManager::uim->CloseCollectionPanel();
}

void PlayerInfosScript::ZoomOnPlayer(const std::string& nom) {
  if (const Ref<StationClass> station = WhichStation(nom)) {
    CameraNewControlsScript::ccs->MoveCameraToStation(station);
  }
}

Ref<StationClass> PlayerInfosScript::WhichStation(const std::string& nom) {
  const Ref<PlayerClass> player = UIManager::uim->PlayerOfMedallion(nom);
  return player ? player->stationActuelle : nullptr;
}

void PlayerInfosScript::UnselectOther() {
  // Clears the chosen medallion too, so a new selection has to be set afterwards.
  for (const Ref<PlayerInfosScript>& medallion : All()) medallion->isSelected = false;
}
