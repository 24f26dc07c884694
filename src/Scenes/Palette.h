#pragma once

#include <array>

#include "Platform/Core/Math.h"

// The inks of the print. The pictures of content/pictures use the same values.
namespace Palette {

inline constexpr Color kPaper = Rgb(0xF1E6CF);
inline constexpr Color kInk = Rgb(0x2A2623);
inline constexpr Color kIndigo = Rgb(0x27476E);
inline constexpr Color kSea = Rgb(0x4F8FA8);
inline constexpr Color kVermilion = Rgb(0xC8452D);
inline constexpr Color kGold = Rgb(0xD9A441);
inline constexpr Color kPine = Rgb(0x3F6B4A);
inline constexpr Color kRice = Rgb(0x9DB85C);
inline constexpr Color kCedar = Rgb(0x8A5A3B);
inline constexpr Color kBlossom = Rgb(0xE9A6A6);
inline constexpr Color kPlum = Rgb(0x6E4566);
inline constexpr Color kMist = Rgb(0xC9D3CE);

inline constexpr std::array kPlayers{kVermilion, kIndigo, kGold, kPine, kBlossom};

// Thinned toward paper, or deepened toward ink, by `amount` 0..1.
inline Color Tint(Color color, float amount) {
  return Lerp(color, kPaper, amount);
}

inline Color Shade(Color color, float amount) {
  return Lerp(color, kInk, amount);
}

}  // namespace Palette
