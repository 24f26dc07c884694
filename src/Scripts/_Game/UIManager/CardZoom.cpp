/*
 * Shows a card enlarged with its title and rules, and lets a card of the collection grow and
 * shrink in place. The tapped picture supplies both the image and the caption, so these views need
 * no card object. An animator flag, isZoomed, drives the enlarged view, and Collection.cpp reads
 * the same flag before it closes its panel.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/Tween.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CardCaption.h"
#include "Scripts/_Game/CardCollectionScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

std::string Words(const std::string& words) {
  // A caption may hold a plain card name, which is shown as it stands, or a text key, which is
  // translated first.
  return words.starts_with("TextKeys.") ? Translate(words) : words;
}

void Zoom(const SceneObject& zoom, const SceneObject& picture) {
  zoom.Get<Image>()->picture = picture.Get<Image>()->picture;
  // A picture without a caption empties both texts; otherwise the words of the card zoomed before
  // would remain.
  const Ref<CardCaption> caption = picture.TryGet<CardCaption>();
  zoom.Find<Text>("Title")->text = caption ? Words(caption->title) : "";
  zoom.Find<Text>("Text")->text = caption ? Words(caption->rulesKey) : "";
  zoom.Get<Animator>()->SetBool("isZoomed", true);
}

}  // namespace

// Both views have one, and a collection can be open over the objectives.
Ref<SceneObject> UIManager::ZoomImage() const {
  return collection_Panel->IsActive() ? collection_Panel->Find("ZoomCard_Image")
                                      : achievements_Panel->Find("Background_Image/ZoomCard_Image");
}

void UIManager::ZoomOnCollectionCard(const Ref<SceneObject>& gb) {
  Zoom(*ZoomImage(), *gb);
}

void UIManager::CloseZoomCard() {
  ZoomImage()->Get<Animator>()->SetBool("isZoomed", false);
}

void UIManager::ZoomOnAchievementsCard(const Ref<SceneObject>& gb) {
  Zoom(*collection_Panel->Find("ZoomAchievementsCard_Image"), *gb);
}

void UIManager::CloseZoomAchievementsCard() {
  collection_Panel->Find<Animator>("ZoomAchievementsCard_Image")->SetBool("isZoomed", false);
}

void UIManager::SelectCollectionCard(const Ref<SceneObject>& gb) {
  const Tween::Options briefly{.time = CardCollectionScript::kSeconds};
  // The current scale tells the two taps apart. A tap while the card is still growing finds it
  // below kZoom and sends it on growing.
  if (gb->LocalScale().x >= CardCollectionScript::kZoom) return Tween::ScaleTo(*gb, Vec3(1), briefly);
  Tween::ScaleTo(*gb, Vec3(CardCollectionScript::kZoom), briefly);
  Tween::MoveTo(*gb, FindObject(CardCollectionScript::kAnchor)->Position(), briefly);
}
