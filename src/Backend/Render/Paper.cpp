/*
 * Builds the paper tile by summing layers of repeating noise at several scales, a different mix
 * for each colour channel, and uploads it as a tiled texture.
 */
#include "Backend/Render/Paper.h"

#include <vector>

namespace {

constexpr int kSize = 256;

// Mixes a cell's coordinates into a repeatable value from 0 to 1, taken from the top 16 bits.
float Hash(glm::ivec2 cell) {
  uint32_t bits = uint32_t(cell.x) * 0x9E3779B1u ^ uint32_t(cell.y) * 0x85EBCA77u;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  return float(bits >> 16) / 65535;
}

// Smooth noise in -0.5..0.5 that repeats with the tile, with features `span` texels across.
float Noise(glm::ivec2 texel, glm::ivec2 span) {
  const glm::ivec2 cell = texel / span;
  const Vec2 t = glm::smoothstep(0.f, 1.f, Vec2(texel % span) / Vec2(span));
  const auto corner = [&](int x, int y) {
    // Wrapping the cell makes the tile seamless, provided span divides kSize. With a span of 32
    // there are 8 cells, so the right corner of cell 7 is cell 0. Adding span * 311 gives each
    // span its own pattern.
    return Hash((cell + glm::ivec2(x, y)) % (kSize / span) + span * 311);
  };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y) -
         0.5f;
}

Color Texel(glm::ivec2 at) {
  const float grain = 0.4f * Noise(at, {1, 1}) + 0.35f * Noise(at, {2, 2}) + 0.35f * Noise(at, {16, 2});
  const float blotch = 0.65f * Noise(at, {32, 32}) + 0.35f * Noise(at, {16, 16}) + 0.2f * Noise(at, {4, 4});
  const float streak = 0.55f * Noise(at, {64, 32}) + 0.4f * Noise(at, {32, 4}) + 0.3f * Noise(at, {16, 1});
  return {grain + 0.5f, blotch + 0.5f, streak + 0.5f, 1};
}

}  // namespace

Gl::Texture MakePaperTexture() {
  std::vector<Gl::Rgba8> texels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) texels.push_back(Gl::Pack(Texel({x, y})));
  }
  Gl::Texture texture(glm::ivec2(kSize), GL_RGBA8, Gl::Texture::Sampling::Tiled);
  texture.Upload(texels.data());
  return texture;
}
