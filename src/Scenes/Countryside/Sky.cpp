/*
 * Draws the backdrop past the land's far edge: a sky sheet with two suns, snowy mountains, three
 * ridges and drifting clouds. Each drawing asks Beyond for its positions, giving a distance and a
 * rise in the picture, so layers at different distances can be composed by how high they appear.
 * Inks and ridge heights are blended by region along x. AddSky hangs the results from the parent
 * as unlit flats without shadows, and animates only the clouds.
 */
#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <ranges>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Countryside/Countryside.h"
#include "Scenes/Models/Inks.h"
#include "Scenes/Models/MeshBuilder.h"

using namespace Palette;
using namespace Terrain;

// The board camera always looks down, so the sky and the far ranges are flats that stand beyond the land's
// far edge and below it, where the top of the picture finds them.
namespace {

using Point = MeshBuilder::InkedPoint;

constexpr float kFrom = kWest - 90;
constexpr float kTo = kEast + 90;
constexpr float kSkyDistance = 64;
// The width from -150 to 520 is 670, which makes exactly ten stretches.
constexpr float kStretch = 67;        // of a range, drawn as one mesh
constexpr float kLowestRise = -0.8f;  // that can show over the land's edge

// The place `distance` beyond the land's edge that the far zoom shows at `rise`: 0 on that edge, 1 at the
// top of the picture.
Vec3 Beyond(float x, float distance, float rise) {
  constexpr float kEyeHeight = 18.36f;
  constexpr float kEyeToEdge = 52.2f;
  const float edge = (Horizon(x - 30) + Horizon(x) + Horizon(x + 30)) / 3;
  return {x, kEyeHeight - (kEyeToEdge + distance) * std::lerp(0.359f, 0.257f, rise), edge + distance};
}

Color Glow(float x) {
  return Blend(x, {Rgb(0xFBE3C0), Rgb(0xFBF0D2), Rgb(0xEEF0E2), Rgb(0xFBDD9A)});
}

void DrawSky(MeshBuilder m) {
  // The outer rises overshoot the picture at the bottom and top. Equal inks on the first two and
  // last two columns keep those margins flat, with the gradient between 0.25 and 1.
  constexpr std::array kRises{-0.35f, 0.25f, 0.62f, 1.f, 3.f};
  m.Surface(68, int(kRises.size()), [&](int row, int column) {
    const float x = kFrom + 10 * float(row);
    const Color middle = Blend(x, {Rgb(0xF5BFA8), Rgb(0xBFE0DC), Rgb(0xB5CDD6), Rgb(0xF2A366)});
    const Color zenith = Blend(x, {Rgb(0x5C9CBC), Rgb(0x4F9CC0), Rgb(0x41709F), Rgb(0xB8504C)});
    const std::array inks{Glow(x), Glow(x), middle, zenith, zenith};
    return Point{Beyond(x, kSkyDistance, kRises[size_t(column)]), inks[size_t(column)]};
  });
  for (float x : {42.f, 318.f}) {
    // Three in front of the sky sheet, yet behind the mountains at 55.
    m.At(Beyond(x, kSkyDistance - 3, 0.38f)).Pitch(-80).Ink(kVermilion).Disc(2.9f, 28);
  }
}

// Distance and rise are in Beyond's terms. A low rise hides a ridge behind the land: the nearest
// has -0.6 on the shore, and as peaks add at most 0.23 its crest stays below 0 there.
struct Range {
  float distance;
  float wavelength;
  std::array<float, kRegionCount> rise;
  std::array<Color, kRegionCount> ink;
};

constexpr Range kRanges[] = {
    {46, 13, {0.08f, 0.38f, 0.66f, 0.28f}, {Rgb(0x6F8FB0), Rgb(0x6C9CB0), Rgb(0x4A6C98), Rgb(0x8A5C86)}},
    {26, 9, {-0.12f, 0.27f, 0.46f, 0.2f}, {Rgb(0x4F8088), Rgb(0x57907E), Rgb(0x3F7080), Rgb(0xA85A50)}},
    {9, 6.5f, {-0.6f, 0.12f, 0.25f, 0.05f}, {kPine, Rgb(0x62955A), Rgb(0x35624F), Rgb(0xC9742F)}},
};

// Each ridge is darkest along its crest and fades into the mist at its foot.
void DrawRange(MeshBuilder m, const Range& range, float from) {
  // About seven samples to a wavelength: 36 steps for the farthest ridge and 72 for the nearest.
  const int steps = int(7 * kStretch / range.wavelength);
  m.Surface(steps + 1, 3, [&](int row, int column) {
    const float x = std::lerp(from, from + kStretch, float(row) / float(steps));
    const float along = x / range.wavelength;
    // Subtracting the absolute noise turns each zero crossing into a sharp peak. The distance also
    // seeds the noise, so the ridges differ. Everything follows from x, so neighbouring stretches
    // meet at their shared end.
    const float peaks =
        0.3f * (0.45f - std::abs(Noise(along * 0.7f, range.distance))) + 0.05f * Noise(along * 2.6f, 3);
    const float crest = Blend(x, range.rise) + peaks * 1.25f;
    const Color ink = Blend(x, range.ink);
    const float foot = std::min(crest - 0.1f, Blend(x, range.rise) - 0.38f);
    // The minimums keep the three rises in ascending order, so the sheet can't fold over itself
    // where a crest dips low.
    const std::array rises{std::min(kLowestRise, foot - 0.01f), foot, crest};
    const Vec3 position = Beyond(x, range.distance, rises[size_t(column)]);
    return Point{position, column == 2 ? ink : Lerp(ink, Glow(x), 0.72f)};
  });
}

// The lone snowy cone that watches over the whole journey.
void DrawGreatMountain(MeshBuilder m, Color ink) {
  // Level for 1.2 either side of the summit, then falling at 45 degrees and flattening out towards
  // -11. At the outermost column, 24 away, it has reached about -9.6, still above the foot at -10.
  const auto flank = [](float across) {
    return -11 * (1 - std::exp(-std::max(std::abs(across) - 1.2f, 0.f) / 11));
  };
  m.Surface(41, 3, [&](int row, int column) {
    const float across = 1.2f * float(row - 20);
    const float y = column == 2 ? flank(across) : column == 1 ? -10 : -12;
    return Point{{across, y, 0}, Lerp(Tint(ink, 0.65f), ink, 1 + y / 10)};
  });
  m.Surface(15, 2, [&](int row, int column) {
    const float across = 0.6f * float(row - 7);
    // Odd rows hang down as tongues of snow and even ones stop at -2.2. The minimum matters at the
    // ends: there the flank is at -2.6, so the cap narrows to its 0.03 overlap instead of turning
    // inside out.
    const float snowline = std::min(row % 2 ? -3.3f + m.Vary(-0.4f, 0.3f) : -2.2f, flank(across));
    return Point{{across, column ? flank(across) + 0.03f : snowline, -0.1f}, kSnow};
  });
}

void DrawGreatMountains(MeshBuilder m) {
  DrawGreatMountain(m.At(Beyond(-20, 55, 0.66f)).Scaled(0.8f), Rgb(0x3E6396));
  DrawGreatMountain(m.At(Beyond(140, 55, 0.7f)).Scaled(0.8f), Rgb(0x3E6396));
  DrawGreatMountain(m.At(Beyond(352, 55, 0.7f)).Scaled(0.8f), Rgb(0x8E3F4C));
}

void DrawCloudBar(MeshBuilder m, float length, float radius) {
  std::vector<Vec3> outline;
  for (float end : {1.f, -1.f}) {
    for (float angle : {0.f, 0.8f, 1.57f, 2.34f, 3.14f}) {
      // The second pass negates the first, so the points run down the right cap and up the left
      // one as a single closed loop.
      outline.push_back(end * Vec3(length / 2 + radius * std::sin(angle), radius * std::cos(angle), 0));
    }
  }
  m.Face(outline);
}

void DrawClouds(MeshBuilder m) {
  for (float x = kFrom; x < kTo; x += m.Vary(14, 28)) {
    // These distances fall between those of the ridges (9, 26, 46) and the mountains (55), so each
    // cloud has a ridge in front of it. Farther clouds sit higher and are drawn larger, to make up
    // for distance.
    const float distance = m.Pick({18.f, 36.f, 50.f});
    const MeshBuilder cloud = m.At(Beyond(x, distance, distance / 100 + m.Vary(0.05f, 0.35f)))
                                  .Scaled(0.5f + distance / 115)
                                  .Ink(Lerp(kSnow, Glow(x), 0.7f), kSnow);
    DrawCloudBar(cloud, m.Vary(7, 12), 0.42f);
    DrawCloudBar(cloud.At(m.Pick({-3.f, 3.f}), 0.72f, 0), m.Vary(4, 7), 0.36f);
  }
}

// The name also names the mesh, so it must be unique among the flats; the ranges put their
// starting x in it.
MeshRenderer& AddFlat(SceneObject& parent, const std::string& name, const Drawing& draw) {
  MeshRenderer& flat = AddModel(parent, name, DrawnMesh("sky/" + name, draw));
  flat.lit = flat.castsShadow = false;
  return flat;
}

}  // namespace

void AddSky(SceneObject& parent) {
  AddFlat(parent, "Heavens", DrawSky).outlined = false;
  AddFlat(parent, "Mountains", DrawGreatMountains);
  for (float from = kFrom; from < kTo; from += kStretch) {
    AddFlat(parent, fmt::format("Ranges{}", from), [&](MeshBuilder m) {
      for (const Range& range : kRanges | std::views::reverse) DrawRange(m, range, from);
    });
  }
  SceneObject& clouds = AddFlat(parent, "Clouds", DrawClouds).Object();
  clouds.Add<Animator>().Loop(110, [&clouds](float t) {
    // The sine is zero at both ends of the loop, so the drift of 6 to either side restarts without
    // a jump.
    clouds.SetLocalPosition({6 * std::sin(2 * std::numbers::pi_v<float> * t), 0, 0});
  });
}
