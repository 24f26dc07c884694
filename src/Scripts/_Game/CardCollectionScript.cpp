/*
 * Brings a tapped card to an anchor at three times its size and sends back whatever card was
 * there. The anchor's children are the cards now out, so each of them must carry this component.
 * Awake has to record the card's parent and place before the first tap, as the way back depends on
 * both.
 */
#include "Scripts/_Game/CardCollectionScript.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Ui/Text.h"

void CardCollectionScript::Awake() {
  oldParent = Object().Parent();
  // Taken once: a card tapped on its way back is not at its place yet.
  myPosition = Object().Position();
  isZoomed = false;
}

void CardCollectionScript::SelectCollectionCard() {
  // Read before ReturnCardsUnder, which resets the flag; otherwise a tap on the zoomed card would
  // send it out again.
  const bool wasZoomed = isZoomed;
  const Ref<SceneObject> anchor = FindObject(kAnchor);
  ReturnCardsUnder(*anchor);
  if (wasZoomed) return;
  isZoomed = true;
  Travel(*anchor, anchor->Position(), kZoom);
  const Ref<SceneObject> shade = ShowShade(*anchor, true);
  if (!shade || !oldParent) return;
  // The card's name and rule, as its place in the list shows them, under its picture.
  for (const char* words : {kName, kRule}) {
    const Ref<SceneObject> from = oldParent->TryFind(words);
    const Ref<SceneObject> to = shade->TryFind(std::string(kCaption) + "/" + words);
    // A missing text is written as empty, so the words of the card shown before do not linger.
    if (to) to->Get<Text>()->text = from ? from->Get<Text>()->text : "";
  }
}

Ref<SceneObject> CardCollectionScript::ShowShade(const SceneObject& anchor, bool shown) {
  const Ref<SceneObject> parent = anchor.Parent();
  const Ref<SceneObject> shade = parent ? parent->TryFind(kShade) : nullptr;
  if (shade) shade->SetActive(shown);
  return shade;
}

void CardCollectionScript::ReturnCardsUnder(const SceneObject& anchor) {
  ShowShade(anchor, false);
  for (const Ref<SceneObject>& child : anchor.Children()) {
    const Ref<CardCollectionScript> card = child->Get<CardCollectionScript>();
    card->isZoomed = false;
    card->Travel(*card->oldParent, card->myPosition, 1);
  }
}

void CardCollectionScript::Travel(SceneObject& parent, Vec3 position, float scale) {
  Object().SetParent(parent);
  Tween::ScaleTo(Object(), Vec3(scale), {.time = kSeconds});
  Tween::MoveTo(Object(), position, {.time = kSeconds});
}
