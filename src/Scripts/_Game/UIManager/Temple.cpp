/*
 * Runs a visit to the temple, where the current player throws coins into a box one by one or
 * offers several at once from a list. SetTempleMenu lays out the scene and zeroes indexCoin, the
 * count of coins given during the visit. LaunchPieceToTemple and SelectOffrandeTemple raise that
 * count, and QuitTemple reads it to decide whether the player may leave. The list's buttons and
 * the offering itself share the test in CanOffer, so they agree on what is allowed.
 * SelectOffrandeTemple also serves offerings made outside the scene.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/Tween.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TempleCoins.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

constexpr int kCoins = int(kTempleCoinPlaces.size());
constexpr std::string_view kOfferingList = "CanvasSceneTemple/Offering_Panel";

SceneObject& InTemple(std::string_view path) {
  return *UIManager::uim->sceneTemple->Find("CameraMenuTemple/Coffre")->Find(path);
}

SceneObject& Coin(int index) {
  return InTemple(fmt::format("Pieces/Coin{}", index + 1));
}

void PriestessSays(const char* key) {
  const SceneObject& dialogue = InTemple("Rencontre_Miko/Canvas/Dialogue_Panel");
  dialogue.Find("Image")->SetActive(true);
  dialogue.Find("BulleDialogue_Image")->SetActive(true);
  dialogue.Find<ChangeTextDynamicScript>("BulleDialogue_Image/Text")->Show(key);
}

// A hidden coin is skipped, so callers need not check how many coins the player holds.
void MakeThrowable(SceneObject& coin) {
  if (!coin.IsActive()) return;
  coin.Get<Animator>()->Play("IdlePieceTempleAnim");
  coin.Get<SphereCollider>()->SetEnabled(true);
}

void MoveUp(SceneObject& coin, const TempleCoinPlace& place) {
  if (!coin.IsActive()) return;
  Tween::MoveTo(coin, place.position, {.time = 0.5f, .delay = 0.2f, .local = true});
  Tween::ScaleTo(coin, Vec3(place.scale), {.time = 0.5f, .delay = 0.2f});
}

SceneObject& OfferingList() {
  return *UIManager::uim->sceneTemple->Find(kOfferingList);
}

// Three coins at most go into the box at one visit, thrown or offered at once.
bool CanOffer(int coins) {
  const UIManager& ui = *UIManager::uim;
  // Coins already given count towards the limit: with three places and indexCoin at 1, an offer of
  // 2 passes and an offer of 3 does not.
  return coins >= 1 && ui.indexCoin + coins <= kCoins && coins <= ui.currentPlayer->piece();
}

void ShowOfferings() {
  for (int coins = 1; coins <= kCoins; ++coins)
    OfferingList().Find<Button>(fmt::format("Buttons/Offer{}_Button", coins))->interactable = CanOffer(coins);
}

}  // namespace

void UIManager::SetTempleMenu() {
  indexCoin = 0;
  for (int index = 0; index < kCoins; ++index) {
    SceneObject& coin = Coin(index);
    coin.SetActive(false);
    // MoveUp shifts and resizes coins during a visit, so each one goes back to its own place here.
    coin.SetLocalPosition(kTempleCoinPlaces[index].position);
    coin.SetLocalScale(kTempleCoinPlaces[index].scale);
    coin.Get<SphereCollider>()->SetEnabled(false);
    coin.SetActive(index < currentPlayer->piece());
  }
  MakeThrowable(Coin(0));
  OfferingList().SetActive(false);
  SetTempleScore(PlayerManager::pmscript->ClassementTemple());
  PriestessSays("TextKeys.MainScene.MikoWelcomeTemple");
}

void UIManager::SetTempleScore(const Players& offrandeLeaderboard) {
  for (int rank = 1; rank <= PlayerManager::kMaxTravellers; ++rank) {
    SceneObject& row = InTemple(fmt::format("Donators/Card/Rows/DonatorImage{}", rank));
    row.SetActive(rank <= std::ssize(offrandeLeaderboard));
    // Rows beyond the end of the leaderboard stay hidden, and leaving here keeps the index below
    // within its bounds.
    if (!row.IsActive()) continue;
    const PlayerClass& donor = *offrandeLeaderboard[rank - 1];
    row.Get<Image>()->picture = donor.personnage->portrait;
    row.Get<Image>()->color = kWhite;
    row.Find<Text>("Text")->text = std::to_string(donor.offrandeTemple);
  }
}

Routine UIManager::LaunchPieceToTemple(Ref<SceneObject> coin) {
  if (indexCoin >= kCoins) co_return;
  // Taken before the wait and used after it, since indexCoin may change meanwhile; QuitTemple, for
  // one, sets it to zero.
  const int next = ++indexCoin;
  coin->Get<Animator>()->Play("JeterPieceTempleAnim");
  coin->Get<SphereCollider>()->SetEnabled(false);
  PriestessSays("TextKeys.Temple.Thanks");

  const Ref<Animator> moneybox = InTemple("MoneyBoxCoin").Get<Animator>();
  moneybox->SetBool("isSquash", true);
  // The coins left over close the gap. After the first of three throws next is 1, so coin 1 goes
  // to place 0 and coin 2 to place 1.
  for (int index = next; index < kCoins; ++index) MoveUp(Coin(index), kTempleCoinPlaces[index - next]);
  // Longer than the 0.7 seconds of delay and movement in MoveUp, so the next coin has arrived
  // before it can be thrown.
  co_await Seconds(1);
  if (next < kCoins) MakeThrowable(Coin(next));
  moneybox->SetBool("isSquash", false);
  ShowOfferings();
}

void UIManager::QuitTemple(const Ref<SceneObject>& /*bouton*/) {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  if (!camera.isInStationEffect) return;
  const bool canOffer = currentPlayer->piece() > 0;
  // A player who holds coins must give at least one; a player with none may leave without giving.
  if (indexCoin <= 0 && canOffer) return PriestessSays("TextKeys.MainScene.MikoHaveToDonateTemple");
  indexCoin = 0;
  camera.StartRoutine(camera.HideTemple());
  if (GameManager::gm->onlineGame) TimerScript::tm->ResetTurnTimer();
}

void UIManager::SelectOffrandeTemple(int num) {
  const CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  const bool inTemple = camera.closeUp == CameraNewControlsScript::CloseUp::Temple;
  if (inTemple && !camera.isInStationEffect) return;  // its buttons wait while the scene opens or closes
  if (!CanOffer(num)) {
    return Log::Warning(
        "Vous n'avez pas assez de pièce pour faire cette offrande ou vous avez mis plus de 3 pièces qui est "
        "le maximum autorisé.");
  }
  // EffetTemple is handed the player and not the amount, so the amount is stored first.
  currentPlayer->currentOffrandeTemple = num;
  currentPlayer->stationActuelle->EffetTemple(currentPlayer);
  if (!inTemple) return MaskActionPanel();

  // In the temple the offering is also the way out, whose end hands the turn over: handed over at once, the
  // turn would go on beneath the open scene and, online, nobody would be told of it.
  indexCoin += num;
  SetTempleScore(PlayerManager::pmscript->ClassementTemple());
  PriestessSays("TextKeys.Temple.Thanks");
  // QuitTemple would hold back a player who still has coins if indexCoin had not been raised
  // above.
  QuitTemple(nullptr);
}

void UIManager::ShowOfferingList() {
  if (!CameraNewControlsScript::ccs->isInStationEffect) return;
  ShowOfferings();
  OfferingList().SetActive(true);
}
