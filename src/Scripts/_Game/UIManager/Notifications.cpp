/*
 * Announces players' gains in the slots of the notification panel. The three Create methods choose
 * the picture, Notify fills the first slot that is not busy, and ShowNotification opens it and
 * starts a three-second timer. isShowed keeps a slot busy from its opening until one second after
 * it begins to close. timesShown tells one showing from the next, so an old timer leaves a newer
 * notice alone.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Ui/Image.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/NotificationScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

void MarkAsLandscape(const SceneObject& slot, bool isLandscape) {
  slot.Find("MoreInfos/Panorama_Image")->SetActive(isLandscape);
}

// Without a card, the gain is coins or an offering. With every slot busy the notification is dropped.
void Notify(UIManager& ui, const PlayerClass& player, const Picture& gain, const Ref<CardClass>& card = {}) {
  if (GameManager::gm->isGameOver) return;
  for (const Ref<SceneObject>& slot : ui.notifications_Panel->Children()) {
    if (!card) MarkAsLandscape(*slot, false);
    if (slot->Get<NotificationScript>()->isShowed) continue;
    slot->Find<Image>("Portrait")->picture = player.personnage ? player.personnage->portrait : Picture{};
    slot->Find<Image>("Image")->color = player.couleur;
    slot->Find<Image>("Carte")->picture = gain;
    if (card)
      MarkAsLandscape(*slot, card->iconCollection && card->categorie == CardClass::Categories::Panorama);
    return ui.ShowNotification(slot);
  }
}

}  // namespace

void UIManager::CreateCardNotification(const Ref<PlayerClass>& pclass, const Ref<CardClass>& cardclass) {
  // A card without an iconCollection is shown by its sprite.
  Notify(*this, *pclass, cardclass->iconCollection ? cardclass->iconCollection : cardclass->sprite,
         cardclass);
}

void UIManager::CreateCoinNotification(const Ref<PlayerClass>& pclass, int /*num*/) {
  Notify(*this, *pclass, pclass->coinSprite);
}

void UIManager::CreateTempleNotification(const Ref<PlayerClass>& pclass, int /*num*/) {
  Notify(*this, *pclass, pclass->templeSprite);
}

void UIManager::ShowNotification(const Ref<SceneObject>& notif) {
  const Ref<NotificationScript> slot = notif->Get<NotificationScript>();
  slot->isShowed = true;
  // A HideNotification that noted 4 does nothing once the slot stands at 5.
  ++slot->timesShown;
  notif->Get<Animator>()->SetBool("showNotif", true);
  StartRoutine(HideNotification(notif));
}

void UIManager::CloseNotification(const Ref<SceneObject>& notif) {
  // showNotif turns false as soon as closing begins, so a second call during the slide starts no
  // second routine.
  if (notif->Get<Animator>()->GetBool("showNotif")) StartRoutine(HideInstantNotification(notif));
}

// The Ref is taken by value because the routine lives on after the caller has returned, across its
// co_await.
Routine UIManager::HideNotification(Ref<SceneObject> notif) {
  const Ref<NotificationScript> slot = notif->Get<NotificationScript>();
  const int showing = slot->timesShown;
  co_await Seconds(3);
  // Closed by a tap meanwhile, the slot may already tell something else.
  if (slot->timesShown == showing) CloseNotification(notif);
}

Routine UIManager::HideInstantNotification(Ref<SceneObject> notif) {
  notif->Get<Animator>()->SetBool("showNotif", false);
  co_await Seconds(1);  // the slot stays busy while it slides away
  notif->Get<NotificationScript>()->isShowed = false;
}
