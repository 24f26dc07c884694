/*
 * Keeps the medallions and the large portrait in step with the players' points, coins and
 * offerings, and plays the ticks for new gains. RefreshPlayersInfos updates the medallions and
 * ends with SetPortraitJoueur, which asks PortraitPlayer whom this screen should show. The two
 * notification routines trigger the marks of the portrait's Notif_Panel one after another.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

constexpr float kTickInterval = 0.3f;

void ShowCounters(const SceneObject& panel, const PlayerClass& player) {
  panel.Find<Text>("Coin_Text")->text = std::to_string(player.piece());
  panel.Find<Text>("Baluchon_Text")->text = std::to_string(player.pointDeVictoire());
  panel.Find<Text>("Offrande_Text")->text = std::to_string(player.offrandeTemple);
}

void ShowPower(const SceneObject& panel, const CharacterClass& traveller) {
  panel.Find<Image>("Pouvoir_Button/Icon")->picture = traveller.pouvoirIcon;
  panel.Find<Text>("PouvoirInfos_Panel/Name_Text")->text = traveller.ShownName();
  panel.Find<ChangeTextDynamicScript>("PouvoirInfos_Panel/Pouvoir_Text")->Show(traveller.pouvoirDescription);
}

// While the neutral traveller is on turn, the inset shows the human who moves him.
void ShowNeutralInset(SceneObject& inset, const PlayerClass& player) {
  // Set on each refresh, so the inset also disappears again when the portrait moves on from the
  // neutral traveller.
  inset.SetActive(player.isNeutre);
  if (!player.isNeutre) return;
  const Ref<PlayerClass> human = PlayerManager::pmscript->WhoIsFirstTwoPlayers();
  if (human && human->personnage) inset.Find<Image>("Portrait")->picture = human->personnage->portrait;
}

void Tick(const SceneObject& panel, std::string_view marks, int index) {
  // A gain may be larger than the number of marks in the panel; an index without a mark is passed
  // over.
  if (Ref<SceneObject> mark = panel.TryFind(fmt::format("Portrait/Notif_Panel/{}{}", marks, index))) {
    mark->Get<Animator>()->SetTrigger("WinCheck");
  }
}

}  // namespace

void UIManager::RefreshPlayersInfos() {
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    const Ref<SceneObject> medallion = MedallionOf(player);
    if (!medallion) continue;
    medallion->Find("Score")->SetActive(!player->isNeutre);
    medallion->Find<Text>("Score/MedaillonScore_Text")->text = std::to_string(player->pointDeVictoire());
  }
  SetPortraitJoueur();
}

// Online, the portrait stays with this machine's own player. Offline, with two or more humans, it
// follows currentPlayer. With 4 players of whom 3 are computers, 4 - 3 = 1 is not above 1, so the
// lone human stays shown during the computers' turns too. The result is null when no human is
// found.
Ref<PlayerClass> UIManager::PortraitPlayer() const {
  const PlayerManager& players = *PlayerManager::pmscript;
  if (GameManager::gm->onlineGame) return players.FindPlayerWithId(GameManager::gm->yourPlayerIdOnNetwork);
  if (players.howManyPlayers - players.howManyIAPlayers > 1) return currentPlayer;
  for (const Ref<PlayerClass>& player : players.players) {
    if (!player->isIA) return player;
  }
  return nullptr;
}

void UIManager::SetPortraitJoueur() {
  const Ref<PlayerClass> player = PortraitPlayer();
  if (!player) return;
  const Ref<SceneObject> portrait = portraitJoueur_Panel->Find("Portrait");
  // Comes before the personnage test, so the portrait is brought up even for a player who has no
  // traveller yet; pictures and counters wait for a later refresh.
  portrait->Get<Animator>()->SetBool("showNotif", true);
  if (!player->personnage) return;

  portrait->Get<Image>()->picture = player->personnage->collectionportrait;
  portraitJoueur_Panel->Find<Image>("Ring")->color = player->couleur;
  ShowCounters(*portrait->Find("Infos_Panel"), *player);
  ShowPower(*portraitJoueur_Panel, *player->personnage);
  ShowNeutralInset(*portrait->Find("PlayerNeutreInfos_Panel"), *player);
}

Routine UIManager::ShowNotificationVictoryPoint(int howmany) {
  for (int i = 0; i < howmany; ++i) {
    // Ticks before waiting, so two points tick at 0 and 0.3 seconds, whereas two coins tick at 0.3
    // and 0.6.
    Tick(*portraitJoueur_Panel, "History_PV_win", i);
    co_await Seconds(kTickInterval);
  }
}

Routine UIManager::ShowNotificationCoinPoint(int howmany) {
  // A gain of four coins or more plays no tick at all, not just the first three.
  if (howmany > 3) co_return;
  for (int i = 0; i < howmany; ++i) {
    co_await Seconds(kTickInterval);
    Tick(*portraitJoueur_Panel, "History_coins_win", i);
  }
}
