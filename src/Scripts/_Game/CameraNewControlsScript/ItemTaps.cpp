/*
 * Decides what a tap on a picked object does, going by its tag. Items and rewards are dealt with
 * at once, even under the interface. Other taps are dropped there; elsewhere they go to
 * TapCloseUpItem while a scene takes input, and then to TapScenery. OfferCoin also serves swipes
 * and forced leaves, so its checks cannot rely on a tap having come first.
 */
#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/HelpBoxScript.h"
#include "Scripts/_Game/ItemPrefabScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr int kMostCoinsOffered = 3;
constexpr float kSceneryReach = 100;

void PlaySoundOf(const SceneObject& object) {
  if (const auto sound = object.TryGet<RandomSoundScript>()) sound->PlaySound();
}

}  // namespace

// The gesture must have a picked object, as its tag is read without a null check.
void CameraNewControlsScript::TapItem(const Gesture& gesture) {
  const Ref<SceneObject>& item = gesture.pickedObject;
  if (item->tag == "Item") return item->Get<ItemPrefabScript>()->PickIt();
  if (item->tag == "Item_Recompense") return item->SetActive(false);
  if (gesture.isOverInterface) return;

  if (item->tag == "Helpbox" && !UIManager::InTutorial()) item->Parent()->Get<HelpBoxScript>()->ShowPopUp();
  if (isInStationEffect) TapCloseUpItem(item);
  TapScenery(gesture);
}

void CameraNewControlsScript::TapCloseUpItem(const Ref<SceneObject>& item) {
  UIManager& ui = *UIManager::uim;
  const std::string& tag = item->tag;
  if (tag == "Item_Coin") {
    // The sound confirms an accepted coin; a refused one stays silent.
    if (OfferCoin(item)) PlaySoundOf(*item);
  } else if (tag == "PositionRepasRelais" && item->ChildCount() > 0) {
    // A place with a child has something to select. An empty place falls through to the next
    // branch and resets, as a tap on the table does.
    ui.SelectRepasRelais(item);
  } else if (tag == "PositionRepasRelais" || item->Name() == "TableRepas") {
    ui.ResetRepasTable();
  } else if (tag == "Item_Souvenir") {
    ui.SelectEchoppeItem(item);
  } else if (tag == "Etablis") {
    ui.SetItemsAnimatorsEtablit();
  } else if (tag == "Item_CarteSouvenir") {
    ui.AddEchoppeItemToCollection();
  }
}

void CameraNewControlsScript::TapScenery(const Gesture& gesture) {
  const struct {
    std::string_view tag;
    const Prefab& effect;
    float lift;
  } surfaces[] = {{"Foret", forestImpactEffect, 0},
                  {"Continent", groundImpactEffect, 0},
                  {"Ocean", waterImpactEffect, 0.25f}};
  // Other tags match no row and have no effect. The ocean effect is raised by 0.25, so a hit at
  // height 1 puts it at 1.25.
  for (const auto& [tag, effect, lift] : surfaces) {
    if (gesture.pickedObject->tag != tag) continue;
    // The pick tells which object was touched, the ray tells where. Without a hit within reach the
    // effect is left out, but the sound still plays.
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(gesture.position), kSceneryReach);
    if (hit) Instantiate(effect, hit->point + kUp * lift);
    PlaySoundOf(*gesture.pickedObject);
  }
}

// Returns false and changes nothing when input is closed, this coin has been used, the donor has
// no coin left, or three are already offered.
bool CameraNewControlsScript::OfferCoin(const Ref<SceneObject>& coin) {
  UIManager& ui = *UIManager::uim;
  PlayerManager& players = *PlayerManager::pmscript;
  const Ref<PlayerClass> donor = players.turn.Mover();
  const Ref<SphereCollider> handle = coin->Get<SphereCollider>();
  if (!isInStationEffect || !handle->IsEnabled()) return false;
  if (donor->piece() < 1 || ui.indexCoin >= kMostCoinsOffered) return false;

  // Marks the coin as used, so a second tap or swipe on it fails the test above.
  handle->SetEnabled(false);
  // Not awaited: the coin count and score change while the coin is still on its way.
  StartRoutine(ui.LaunchPieceToTemple(coin));
  players.AddCoinsToTemple(donor, 1);
  ui.SetTempleScore(players.ClassementTemple());
  return true;
}
