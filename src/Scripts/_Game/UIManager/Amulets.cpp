#include "Platform/Core/Log.h"
#include "Scripts/Class/AmuletRule.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/EtablitEchoppeScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;

bool IsFirstPurchaseAtShop(const PlayerClass& buyer) {
  if (!buyer.stationActuelle || buyer.stationActuelle->type != StationClass::Stations::Echoppe) return false;
  const Ref<SceneObject> stall = TryFindObject("SceneEchoppe/Etablit");
  return stall && stall->Get<EtablitEchoppeScript>()->IsFirstPurchase();
}

int DevotionOffering(const PlayerClass& buyer, const CardClass& purchase) {
  if (buyer.Is(Traveller::Orlevant) && IsFirstPurchaseAtShop(buyer)) return 1;
  return buyer.Is(Traveller::Vadrel) ? std::max(purchase.cout - 1, 0) : purchase.cout;
}

}  // namespace

Ref<PlayerClass> UIManager::WhoIsActivePlayer() const {
  if (GameManager::gm->onlineGame) return nullptr;
  Players humans = PlayerManager::pmscript->players;
  std::erase_if(humans, [](const auto& player) { return player->isIA || player->isNeutre; });
  if (humans.size() == 1) return humans.front();
  return MyExtensions::Contains(humans, currentPlayer) ? currentPlayer : nullptr;
}

void UIManager::UseAmulet() {
  const Ref<PlayerClass> player = WhoIsActivePlayer();
  const AmuletRule* rule = AmuletRule::Find(amuletSelected);
  const Ref<CardClass> card = player && rule ? rule->UsableCardOf(*player) : nullptr;
  if (!card) return;
  if (!rule->isAllowed(*player)) return Log::Debug("{}", rule->refusalLog);

  *player.*rule->flag = true;
  if (player->isFortuneAmuletActivated) FortuneAmuletAction(player);
  MyExtensions::RemoveFirst(player->collection, card);
  GameManager::gm->amulets.push_back(card);
}

void UIManager::FortuneAmuletAction(const Ref<PlayerClass>& player) {
  fortuneFace = GameManager::gm->RollGamingRoomFace();
  if (const int coins = GameManager::CoinsForFace(fortuneFace))
    PlayerManager::pmscript->AddCoins(player, coins);
  player->isFortuneAmuletActivated = false;
}

void UIManager::DevotionAmuletAction(const Ref<PlayerClass>& player, const Ref<CardClass>& purchase) {
  PlayerManager::pmscript->AddCoinsToTemple(player, DevotionOffering(*player, *purchase));
  player->isDevotionAmuletActivated = false;
}

void UIManager::HealthAmuletAction(const Ref<PlayerClass>& player) {
  player->isHealthAmuletActivated = false;
}

void UIManager::VitalityAmuletAction(const Ref<PlayerClass>& player) {
  player->isVitalityAmuletActivated = false;
}

void UIManager::FriendshipAmuletAction(const Ref<PlayerClass>& player) {
  player->isFriendshipAmuletActivated = false;
}

void UIManager::HospitalityAmuletAction(const Ref<PlayerClass>& player) {
  player->isHospitalityAmuletActivated = false;
}

// An amulet used and left unspent when the action ends comes back, one a call. When the first one so named is
// no longer for sale, the next unspent one still comes back rather than none. Its effect ends with its
// return: an amulet both back in hand and still in force would serve twice.
void UIManager::CanceledAmuletUse(const Ref<PlayerClass>& player) {
  Cards& forSale = GameManager::gm->amulets;
  for (const AmuletRule& rule : AmuletRule::All()) {
    // Vitality is not unused: the hand-over is where it acts.
    if (!(*player.*rule.flag) || rule.flag == &PlayerClass::isVitalityAmuletActivated) continue;
    const auto card =
        std::ranges::find_if(forSale, [&](const auto& amulet) { return amulet->nom == rule.name; });
    if (card == forSale.end()) continue;
    player->collection.push_back(*card);
    forSale.erase(card);
    *player.*rule.flag = false;
    return;
  }
}
