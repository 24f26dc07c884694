/*
 * Adds material colours to the Palette namespace of Scenes/Palette.h, so a name used there can't
 * be used again here. As inline constants they can be included by many source files and still have
 * one definition, with values fixed at compile time.
 */
#pragma once

#include "Scenes/Palette.h"

// The palette's inks as mixed for the stuff that models are made of.
namespace Palette {

inline constexpr Color kSnow = Rgb(0xFBF6EA);
inline constexpr Color kSkin = Rgb(0xF3D2B0);
inline constexpr Color kTanned = Rgb(0xD9A577);
inline constexpr Color kStraw = Rgb(0xDFBC72);
inline constexpr Color kThatch = Rgb(0xB98F4E);
inline constexpr Color kPlank = Rgb(0xBD8F5F);
inline constexpr Color kTimber = Rgb(0x5C4030);
inline constexpr Color kStone = Rgb(0xA9A99F);
inline constexpr Color kSlate = Rgb(0x66727A);
inline constexpr Color kTile = Rgb(0x45607F);
inline constexpr Color kLeaf = Rgb(0x6E9451);
inline constexpr Color kDeepPine = Rgb(0x2C5143);
inline constexpr Color kMaple = Rgb(0xDC7A36);
inline constexpr Color kSand = Rgb(0xEBD6A4);
inline constexpr Color kShallows = Rgb(0x94C6C6);
inline constexpr Color kGlow = Rgb(0xF8DC94);

}  // namespace Palette
