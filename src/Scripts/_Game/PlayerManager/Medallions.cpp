/*
 * Moves each player's medallion from the side panel to the inn where the journey starts, and
 * removes the ones nobody took. A medallion counts as spare as long as it hangs under
 * playerinfos_Panel, so placing it on the map is also what claims it.
 */
#include <fmt/format.h>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/JourneyMapLayout.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// A medallion that no player has taken yet.
Ref<SceneObject> SpareMedallion(int playerId) {
  return UIManager::uim->playerinfos_Panel->TryFind(
      fmt::format("Player{}_MedaillonVoyageur_Panel", playerId));
}

// Medallions stack upwards by turn order: ordre 1 sits at height 0, ordre 3 two kStackStep higher.
// Both ordre and couleur have to be set before this runs.
void PutOnStartInn(SceneObject& medallion, const PlayerClass& player) {
  // On the reversed road the journey begins at the point named as its end.
  const char* inn =
      GameManager::gm->isUlvoToTokyo ? "Points_Panel/Relais_End_Point" : "Points_Panel/Relais_Start_Point";
  medallion.SetParent(*UIManager::uim->map_Panel->Find(inn));
  medallion.Get<RectTransform>()->anchoredPosition = {0,
                                                      JourneyMapLayout::kStackStep * float(player.ordre - 1)};
  medallion.SetName(player.MedallionName());
  medallion.SetLocalScale(1);
  for (const char* part : {"Couleur", "Score"}) medallion.Find<Image>(part)->color = player.couleur;
}

void ShowPortrait(const Ref<PlayerClass>& player) {
  const Ref<SceneObject> medallion = UIManager::uim->MedallionOf(player);
  if (medallion && player->personnage)
    medallion->Find<Image>("Medaillon")->picture = player->personnage->portrait;
}

}  // namespace

void PlayerManager::AfficherInfosPlayer(const Ref<PlayerClass>& player) {
  UIManager::uim->map_Panel->Find("Points_Panel")->SetActive(true);
  const Ref<SceneObject> medallion = SpareMedallion(player->id);
  // No spare medallion is left for this id once it has been placed or destroyed, and the map then
  // stays as it is.
  if (!medallion) return;
  PutOnStartInn(*medallion, *player);
  if (GameManager::gm->onlineGame) ShowPortrait(player);
}

// Unlike AfficherInfosPlayer, this expects the medallion to be there and does not test for it.
void PlayerManager::AfficherInfosPlayerNeutre(const Ref<PlayerClass>& player) {
  PutOnStartInn(*SpareMedallion(player->id), *player);
}

void PlayerManager::ShowPortraitsOnMedallions() {
  for (const Ref<PlayerClass>& player : players) ShowPortrait(player);
}

// Call it after every player has been placed: placed medallions have left the panel that
// SpareMedallion searches, so only unclaimed ones are destroyed.
void PlayerManager::SupprimerInfosPlayer() {
  if (howManyPlayers >= kMaxTravellers) return;
  for (int id = kMaxTravellers - howManyPlayers; id <= kMaxTravellers; ++id) {
    if (const Ref<SceneObject> medallion = SpareMedallion(id)) medallion->Destroy();
  }
}

void PlayerManager::CleanInfosPlayer() {
  for (const Ref<SceneObject>& child : UIManager::uim->playerinfos_Panel->Children()) child->Destroy();
}
