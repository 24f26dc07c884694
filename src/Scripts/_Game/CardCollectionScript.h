#pragma once

#include "Platform/Scene/SceneObject.h"

// A card of the collection view that a tap brings to the middle of the screen, and the next puts back.
class CardCollectionScript : public Component {
 public:
  static constexpr const char* kAnchor = "Card_Zoom_Center";
  // Beside the anchor: a veil over the page while a card is out.
  static constexpr const char* kShade = "Card_Zoom_Shade";
  // On the veil, the card's words; and the names of the words on the card's own place in the list.
  static constexpr const char* kCaption = "Caption";
  static constexpr const char* kName = "Name_Text";
  static constexpr const char* kRule = "Rule_Text";
  static constexpr float kZoom = 3;
  static constexpr float kSeconds = 0.5f;

  void Awake() override;

  void SelectCollectionCard();
  static void ReturnCardsUnder(const SceneObject& anchor);

  Vec3 myPosition{};
  Ref<SceneObject> oldParent;
  bool isZoomed = false;

 private:
  static Ref<SceneObject> ShowShade(const SceneObject& anchor, bool shown);
  void Travel(SceneObject& parent, Vec3 position, float scale);
};
