#pragma once

#include "Scenes/Widgets/Widgets.h"

// What the kit's own sources share.
namespace Ui {

// A nine-slice picture. Those drawn in white take any colour.
struct Skin {
  Name picture;
  float border;
};

inline constexpr Skin kCardSkin{"ui/card", 36};
inline constexpr Skin kPlateSkin{"ui/plate", 14};
inline constexpr Skin kWellSkin{"ui/well", 12};
inline constexpr Skin kBannerSkin{"ui/banner", 31};
inline constexpr Skin kBubbleSkin{"ui/bubble", 26};
inline constexpr Skin kButtonSkin{"ui/button", 20};
inline constexpr Skin kFieldSkin{"ui/field", 14};
inline constexpr Skin kFocusSkin{"ui/focus", 14};

inline constexpr Color kLightPaper = Rgb(0xFBF4E4);

Image& AddSkin(SceneObject& parent, Name name, const Place& place, const Skin& skin, Color color = kWhite);

// Ink on a light ground, paper on a dark one.
inline Color InkOn(Color ground) {
  return glm::dot(Vec3(ground), Vec3(0.3f, 0.59f, 0.11f)) > 0.58f ? Palette::kInk : kLightPaper;
}

// A usual height stands in for one that depends on the parent.
inline float HeightOf(const Place& place) {
  return place.anchorMin.y == place.anchorMax.y ? place.size.y : 48;
}

// The parent less a fraction of it on each side.
inline Place Inset(float fraction) {
  return {Vec2(fraction), Vec2(1 - fraction)};
}

}  // namespace Ui
