/*
 * Turns pictures into mipmapped textures and keeps them in two aging caches, one by id for files
 * and one by address for bitmaps made in memory. Find fills the caches on demand, and Advance,
 * called as time passes, sets how long unused entries may live. Ids that fail to load are gathered
 * until TakeMissing collects them.
 */
#include "Backend/Render/TextureCache.h"

#include "Backend/Images/Images.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Content.h"
#include "Platform/Storage/Files.h"

namespace {

constexpr float kLife = 30;
constexpr float kLifeWhenCrowded = 1;
constexpr size_t kCrowdedBytes = 24 << 20;

// Rounds to the nearest: a channel of 200 at alpha 128 becomes 100.
void Premultiply(Bitmap& bitmap) {
  for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = uint8_t((pixel[channel] * pixel[3] + 127) / 255);
  }
}

// Averages blocks of 2 × 2 pixels. An odd last row or column is left out, so a width of 5 gives 2;
// a side of 1 stays 1, its offset of 0 averaging the pixel with itself.
Bitmap Halved(const Bitmap& whole) {
  Bitmap half = Bitmap::Blank(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
  const int right = whole.width > 1 ? 4 : 0;
  const int down = whole.height > 1 ? whole.width * 4 : 0;
  uint8_t* to = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* from = whole.pixels.data() + ptrdiff_t(y) * 2 * down;
    for (int x = 0; x < half.width; ++x, from += 8) {
      for (int c = 0; c < 4; ++c)
        *to++ = uint8_t((from[c] + from[c + right] + from[c + down] + from[c + down + right] + 2) / 4);
    }
  }
  return half;
}

Gl::Texture TextureOf(Bitmap bitmap) {
  // Has to come before the halving, or the colours of transparent pixels would bleed into the
  // smaller levels.
  Premultiply(bitmap);
  Gl::Texture texture({bitmap.width, bitmap.height}, GL_RGBA8, Gl::Texture::Sampling::Mipmapped);
  texture.Upload(bitmap.pixels.data());
  for (int level = 1; bitmap.width > 1 || bitmap.height > 1; ++level) {
    bitmap = Halved(bitmap);
    texture.Upload(bitmap.pixels.data(), level);
  }
  return texture;
}

// White, and solid out to the fraction `solid` of its radius.
Bitmap DiscBitmap(float solid) {
  constexpr int kRadius = 32;
  Bitmap disc = Bitmap::Blank(2 * kRadius, 2 * kRadius);
  for (int i = 0; i < disc.width * disc.height; ++i) {
    const float radius = glm::length(Vec2(i % disc.width, i / disc.width) + 0.5f - float(kRadius)) / kRadius;
    // Opacity reaches zero at 0.98 of the radius, so the edge fades out within the bitmap.
    disc.pixels[size_t(i) * 4 + 3] = uint8_t(255 * (1 - glm::smoothstep(solid, 0.98f, radius)));
  }
  return disc;
}

}  // namespace

TextureCache::TextureCache()
    : white_(TextureOf(Bitmap::Blank(1, 1))),
      softDisc_(TextureOf(DiscBitmap(0.35f))),
      disc_(TextureOf(DiscBitmap(0.88f))) {}

const Gl::Texture* TextureCache::Find(const Picture& picture) {
  if (const auto& bitmap = picture.bitmap) {
    if (bitmap->pixels.empty()) return nullptr;
    return &made_.Get(bitmap.get(), [&] { return Made{bitmap, TextureOf(*bitmap)}; }).texture;
  }
  if (picture.id.empty()) return nullptr;
  // A failed load is cached as an empty optional, so the file is not tried again while that entry
  // lives.
  const auto& texture = loaded_.Get(picture.id, [&] { return Load(picture.id); });
  return texture ? &*texture : nullptr;
}

std::optional<Gl::Texture> TextureCache::Load(const std::string& id) {
  std::optional<Bitmap> bitmap =
      Images::Decode(Files::Read(ContentPath("pictures/" + id + ".png")).value_or(""));
  if (bitmap) return TextureOf(std::move(*bitmap));
  if (missing_.insert(id).second) Log::Warning("The picture \"{}\" is missing or unreadable", id);
  return std::nullopt;
}

void TextureCache::Advance(float seconds) {
  const size_t bytes = loaded_.Total([](const auto& texture) { return texture ? texture->Bytes() : 0; }) +
                       made_.Total([](const Made& made) { return made.texture.Bytes(); });
  const float life = bytes > kCrowdedBytes ? kLifeWhenCrowded : kLife;
  loaded_.Advance(seconds, [&](const auto&) { return life; });
  // A count of 1 means that the cache alone still holds the bitmap, so nobody can ask for its
  // texture by that address again.
  made_.Advance(seconds, [&](const Made& made) { return made.bitmap.use_count() > 1 ? life : 0; });
}
