#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Render/Picture.h"

namespace Images {

inline constexpr int kLargestSide = 4096;

// A PNG or a JPG. Null for anything else, and for one whose header declares a side over the limit.
std::optional<Bitmap> Decode(std::string_view bytes);

// Empty on failure.
std::string EncodeJpg(const Bitmap& bitmap);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace Images
