/*
 * Runs the encounter close-up: it shows the person met, hands over the gift on a tap, and cleans
 * up when the player leaves. SetRencontreMenu prepares the scene from the drawn card,
 * TakeRencontreReward adds the card and reveals the gift, and QuitRencontre also covers a player
 * who leaves without tapping. The last two act only while the camera is in a station effect.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

using Kind = CardClass::Rencontres;

constexpr std::string_view kRewardButton = "CanvasSceneRencontre/Reward_Button";

SceneObject& InScene(std::string_view path) {
  return *UIManager::uim->sceneRencontre->Find(path);
}

SceneObject& RewardOf(const CardClass& encounter) {
  return *InScene(CloseUpPaths::kEncounterCast).Find(NameOf(encounter.rencontreNom) + "/EffetRencontre");
}

// It goes by several names: the guide's takes that of his landscape.
SceneObject& IconOf(const SceneObject& reward) {
  // The icon is therefore reached by its position: it must remain the first child of Coin1.
  return reward.Find("Coin1")->Child(0);
}

void Say(const std::string& key) {
  SceneObject& bubble = InScene(CloseUpPaths::kEncounterBubble);
  bubble.SetActive(true);
  bubble.Find<ChangeTextDynamicScript>("Text")->Show(key);
  bubble.Get<Animator>()->SetTrigger("isShowTrigger");
}

// A craftsman may have run out of souvenirs, and a guide of views to show.
bool HasGiftFor(const PlayerClass& player, const CardClass& encounter) {
  if (encounter.rencontreNom == Kind::Shokunin) return !GameManager::gm->souvenirs.empty();
  return encounter.rencontreNom != Kind::Annaibito || !HasCompletedEveryLandscape(player);
}

// A player who leaves the guide without choosing another landscape gets the first that he can paint.
void SettleGuideChoice(const Ref<PlayerClass>& player) {
  UIManager& ui = *UIManager::uim;
  // A closed panel means there is no choice to settle, which is the usual case.
  if (!ui.annaibito_Panel->IsActive()) return;
  ui.CloseAnnaibitoPanel();
  // With every landscape complete there is nothing to paint, and the panel is simply closed.
  if (const Landscape* landscape = FirstUnfinishedLandscape(*player)) {
    PlayerManager::pmscript->PaintChosenPanorama(player, landscape->cardName);
  }
}

}  // namespace

void UIManager::SetRencontreMenu(const Cards& cards) {
  // The list must not be empty: at() throws if it is.
  const Ref<CardClass> encounter = cards.at(0);
  for (const Ref<SceneObject>& character : InScene(CloseUpPaths::kEncounterCast).Children()) {
    if (character->tag != "Rencontre_Personnage") continue;
    // The gift is hidden on every character, including the one about to appear, because an earlier
    // encounter may have left it visible.
    character->Find("EffetRencontre")->SetActive(false);
    character->SetActive(character->Name() == NameOf(encounter->rencontreNom));
  }
  InScene(kRewardButton).SetActive(true);
  Say(encounter->description);
  // Only the guide's gift changes from card to card in this scene, so his icon takes the picture
  // and name of the card's landscape.
  if (encounter->rencontreNom != Kind::Annaibito) return;
  SceneObject& icon = IconOf(RewardOf(*encounter));
  icon.Get<SpriteRenderer>()->picture = encounter->familleSprite;
  icon.SetName(NameOf(encounter->panorama));
}

void UIManager::TakeRencontreReward() {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  const Cards& drawn = GameManager::gm->selectedCards;
  if (!camera.isInStationEffect || drawn.empty()) return;
  const Ref<CardClass> encounter = drawn[0];
  // Asked before the card is added, since adding it may change the souvenirs or landscapes that
  // the answer depends on.
  const bool hasGift = HasGiftFor(*currentPlayer, *encounter);
  InScene(kRewardButton).SetActive(false);
  PlayerManager::pmscript->AddRencontreCard();
  if (!hasGift) {
    // Without a gift there is no camera move to the icon; the player gets the leave button and a
    // line of explanation instead.
    InScene(CloseUpPaths::kEncounterLeave).SetActive(true);
    return Say("TextKeys.Encounter.NothingLeft");
  }
  SceneObject& reward = RewardOf(*encounter);
  InScene(CloseUpPaths::kEncounterBubble).SetActive(false);
  reward.SetActive(true);
  if (encounter->rencontreNom == Kind::Shokunin) {
    reward.Find<Text>("Caption/Name/Text")->text = encounter->shokuninItem->nom;
  }
  camera.LaunchPanRencontre(IconOf(reward));
}

void UIManager::QuitRencontre(const Ref<SceneObject>& /*bouton*/) {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  if (!camera.isInStationEffect) return;
  PlayerManager::pmscript->AddRencontreCard();  // nothing, once the gift has been taken
  // Has to run while currentPlayer is still the one who met the guide, and before the scene is
  // hidden.
  SettleGuideChoice(currentPlayer);
  camera.StartRoutine(camera.HideRencontre());
  if (GameManager::gm->onlineGame) TimerScript::tm->ResetTurnTimer();
}
