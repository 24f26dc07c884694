/*
 * Computes the land as a function of position alone, so the same place gives the same ground on
 * each call. Relief mixes a gentle meadow by the road with a wilder shape for each region, raises
 * mounds and finally cuts the streams. BandOf turns that smooth number into a band, from which
 * BandHeight, BandInk and BankInk take the level and colours. OnGround runs the chain from relief
 * to height for whatever has to stand on the land.
 */
#include "Scenes/Countryside/Terrain.h"

#include <cmath>

#include "Scenes/Match/RoadGeometry.h"
#include "Scenes/Models/Inks.h"

using namespace Palette;

namespace Terrain {
namespace {

using Inks = std::array<Color, kRegionCount>;

constexpr Inks Everywhere(Color ink) {
  return {ink, ink, ink, ink};
}

struct Band {
  float start;
  float height;
  Inks inks;
};

constexpr float kMeadowLevel = -0.012f;  // just under the road
// Starts must ascend, since BandOf searches down from the top, and the first must lie below any
// relief to end that search. The five water bands share one height and differ only in ink.
constexpr Band kLowBands[] = {
    {-1e9f, kWaterLevel, Everywhere(Rgb(0x2F5C88))},
    {-3.9f, kWaterLevel, Everywhere(Rgb(0x3C7699))},
    {-2.6f, kWaterLevel, Everywhere(kSea)},
    {-1.6f, kWaterLevel, Everywhere(Rgb(0x80B9BF))},
    {-1.1f, kWaterLevel, Everywhere(kSnow)},
    {kWaterline, -0.28f, {kSand, Rgb(0xD9CB92), Rgb(0xC3C2AC), Rgb(0xE3CFA2)}},
    {kGrassline, kMeadowLevel, {Rgb(0xCFD197), Rgb(0xC0CC86), Rgb(0xB2C48C), Rgb(0xE0C67C)}},
    {0.02f, kMeadowLevel, {Rgb(0xB5C184), Rgb(0xA5BA72), Rgb(0x93B07A), Rgb(0xCDBB6C)}},
    {0.52f, kMeadowLevel, {Rgb(0x9AB074), Rgb(0x8CA868), Rgb(0x6E9068), Rgb(0xADB068)}},
};
constexpr int kLowBandCount = int(std::size(kLowBands));

// Above the meadows the terraces repeat.
constexpr float kTerraceRelief = 0.6f;
// Height gained per terrace, as against the relief of 0.6 that each one spans: the same slope
// climbs higher in the pass than in the fields.
constexpr std::array<float, kRegionCount> kTerraceRise{0.4f, 0.36f, 0.62f, 0.4f};
constexpr Inks kTerraceInks[] = {
    {Rgb(0x8BAD5E), Rgb(0xC3D36E), Rgb(0x6F9761), Rgb(0xD9A84E)},
    {Rgb(0x769E58), Rgb(0xA5D0CB), Rgb(0x5C8659), Rgb(0xCB8F45)},
    {Rgb(0x8BAD5E), Rgb(0x92B557), Rgb(0x82A46C), Rgb(0xB9A857)},
    {Rgb(0x769E58), Rgb(0xE2CB6C), Rgb(0x5C8659), Rgb(0xD9A84E)},
};
constexpr Inks kTerraceWalls{Rgb(0xB59468), Rgb(0x93A367), Rgb(0xF0CB92), Rgb(0xA9764A)};

// Islands, headlands and knolls.
struct Mound {
  // Relief is what the centre reaches, apart from noise.
  float station, depth, radius, relief;
};

constexpr Mound kMounds[] = {
    {-2.2f, 11, 6, 2.2f},    {1.6f, 15.5f, 2.8f, 1.9f}, {6.6f, 13.2f, 2.8f, 1.5f},  {8.4f, 10, 4.5f, 1.5f},
    {11.2f, 17.5f, 3.2f, 2}, {47.6f, 13, 2.6f, 0.9f},   {52.2f, 12.5f, 1.8f, 1.4f},
};

float Lattice(int x, int y) {
  // Unsigned arithmetic makes the overflow well defined and gives negative coordinates a hash too.
  // The low 16 bits are then mapped onto -1 to 1.
  uint32_t hash = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
  hash = (hash ^ hash >> 13) * 1274126177u;
  return float((hash ^ hash >> 16) & 0xFFFF) / 32767.5f - 1;
}

float StationX(float station) {
  // Relies on station 0 being at x = 0 and on stations being evenly spaced in x.
  static const float spacing = RoadGeometry::PointAt(1).x;
  return station * spacing;
}

template <class T>
T BlendRegions(float x, const std::array<T, kRegionCount>& values) {
  T mixed = values[0];
  for (size_t i = 1; i < values.size(); ++i) {
    // Each border is centred on an inner inn, where the two regions mix half and half, and the
    // change is complete 11 to either side.
    const float border = StationX(float(kInns[i]));
    mixed = Lerp(mixed, values[i], glm::smoothstep(border - 11, border + 11, x));
  }
  return mixed;
}

// The relief of a shore, `inland` from the waterline.
float Shore(float inland, float slope) {
  return kWaterline + inland * slope;
}

// Two walls of rock with a ledge between them, each so steep that its terraces stack into one face.
float Cliffs(float behind, float x, float swell) {
  // The wall gains 2.35 of relief within 1.5 of depth, nearly four terraces.
  const float lower = glm::smoothstep(0.f, 1.5f, behind - 2.4f - 1.5f * Noise(x / 3.2f, 20));
  const float upper = glm::smoothstep(0.f, 1.5f, behind - 8 - 2.5f * Noise(x / 4.5f, 30) + 5 * swell);
  // The upper wall fades out as swell drops to -0.4, which leaves the ledge open in places; a high
  // swell brings it forward instead.
  return 0.1f + 2.35f * lower + 1.8f * upper * glm::smoothstep(-0.4f, 0.f, swell);
}

float RegionRelief(float x, float z, float depth, float meadow) {
  const float ripple = Noise(x / 5.5f, z / 3.5f);
  const float swell = Noise(x / 15 + 7, z / 22);
  const float behind = std::max(depth - 6.3f, 0.f);
  const float sea = Shore(8.7f + 1.3f * swell + 0.9f * ripple - depth, 0.3f);
  const float cove = Shore(depth + 9.6f + 3.6f * Noise(x / 11, 3.5f) + 1.5f * ripple, 0.28f);
  const float river = Shore(std::abs(depth + 8 + 2 * Noise(x / 6, 8.5f)) - 1.4f - 0.7f * ripple, 0.62f);
  const float lake = Shore(std::max(8.8f + swell - depth, z - Horizon(x) + 3.6f) + 0.8f * ripple, 0.5f);
  // The minimum lets water cut into land. On the shore, sea lies behind the road and the cove on
  // the camera's side; the lake rises to land again within about 3.6 of the horizon. All four
  // shapes are worked out at each point because Blend may need two of them near a border.
  return Blend(x, {std::min({meadow, sea, cove}),
                   meadow * 0.7f + std::min(behind * (0.3f + 0.13f * swell), 3.6f + swell),
                   std::min(river, meadow * 0.4f + Cliffs(behind, x, swell)), std::min(meadow, lake)});
}

float WithMounds(float relief, float x, float depth) {
  for (const Mound& mound : kMounds) {
    const Vec2 offset((x - StationX(mound.station)) * 0.75f, depth - mound.depth);
    // Skipping here can't show: at 3 radii the mound is at most -1 - 1.84 * 2.2, about -5, which
    // is already in the deepest water band.
    if (std::abs(offset.x) > 3 * mound.radius) continue;
    const float inland = 1 - glm::length(offset) / mound.radius + 0.16f * Noise(x / 2.2f, depth / 2.2f);
    // Inland is 1 at the centre and 0 on the waterline, so a mound of relief 2.2 goes from 2.2
    // down to -1 and then drops under water. The maximum means mounds only ever raise the land.
    relief = std::max(relief, kWaterline + inland * (inland > 0 ? mound.relief - kWaterline : 2.2f));
  }
  return relief;
}

// Streams run square to the road between two stations, and wander once they are clear of them.
float WithStreams(float relief, float x, float z) {
  for (float station : kStreams) {
    if (std::abs(x - StationX(station)) > 16) continue;
    const Vec3 local =
        glm::inverse(RoadGeometry::HeadingAt(station)) * (Vec3(x, 0, z) - RoadGeometry::PointAt(station));
    // Zero from 2 before the crossing to 6 behind it, so the stream is straight and narrow under
    // the bridge, and 1 from 8 before or 12 behind.
    const float clear = glm::smoothstep(2.f, 8.f, std::max(-local.z, local.z - 4));
    const float source = RegionAt(x) == kPass ? 8.5f : RegionAt(x) == kFields ? 7.5f : 13;
    // Past its source the distance in z counts as well, which closes the stream in a rounded head.
    // In the pass that is at 8.5, by the waterfalls.
    const Vec2 offset(local.x - 1.8f * clear * std::sin(local.z * 0.45f), std::max(local.z - source, 0.f));
    const float inland = glm::length(offset) - 0.72f - 0.45f * clear;
    // The floor of -1.58 keeps the bed just above the band that starts at -1.6, so streams stay in
    // the shallow ink.
    relief = std::min(relief, std::max(-1.58f, Shore(inland + 0.35f * inland * std::abs(inland), 1.1f)));
  }
  return relief;
}

}  // namespace

float Noise(float x, float y) {
  // Flooring, unlike a cast, finds the right cell for negative coordinates too. The smoothed
  // weights then hide the creases between cells.
  const Vec2 cell = glm::floor(Vec2(x, y));
  const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), Vec2(x, y) - cell);
  const int i = int(cell.x), j = int(cell.y);
  return std::lerp(std::lerp(Lattice(i, j), Lattice(i + 1, j), t.x),
                   std::lerp(Lattice(i, j + 1), Lattice(i + 1, j + 1), t.x), t.y);
}

Region RegionAt(float x) {
  // Counts the inner inns already passed, so any x gives 0 to 3, and an inn on a border belongs to
  // the region it opens.
  return Region(
      std::count_if(kInns.begin() + 1, kInns.end() - 1, [&](int inn) { return x >= StationX(float(inn)); }));
}

float Blend(float x, const std::array<float, kRegionCount>& values) {
  return BlendRegions(x, values);
}

Color Blend(float x, const std::array<Color, kRegionCount>& inks) {
  return BlendRegions(x, inks);
}

float Horizon(float x) {
  const float road = (RoadGeometry::CentreZ(x - 16) + RoadGeometry::CentreZ(x + 16)) / 2;
  return Blend(x, {24.f, road + 18, road + 18.5f, road + 20.5f});
}

float Relief(float x, float z) {
  const float depth = z - RoadGeometry::CentreZ(x);
  // The weights keep this between -0.45 and 0.99, above the grassline and below the foothills, so
  // ground by the road always has the meadow's level.
  const float meadow =
      0.27f + 0.52f * Noise(x / 4.6f + z / 9, z / 2.7f) + 0.2f * Noise(x / 2.6f, z / 1.9f + 40);
  const float wild = WithMounds(RegionRelief(x, z, depth, meadow), x, depth);
  // Pure meadow from 2.8 before the road to 5.6 behind it, fully wild 2 farther out. Streams come
  // after this mix because they must cut through the road's strip as well.
  const float offRoad = glm::smoothstep(0.f, 2.f, std::max(-2.8f - depth, depth - 5.6f));
  return WithStreams(Lerp(meadow, wild, offRoad), x, z);
}

int BandOf(float relief) {
  // With nine low bands, a relief of 2.5 gives 9 + int(1.5 / 0.6) = 11, whose BandStart is 2.2.
  if (relief >= kFoothills) return kLowBandCount + int((relief - kFoothills) / kTerraceRelief);
  int band = kLowBandCount - 1;
  while (relief < kLowBands[band].start) --band;
  return band;
}

float BandStart(int band) {
  return band < kLowBandCount ? kLowBands[band].start
                              : kFoothills + kTerraceRelief * float(band - kLowBandCount);
}

float BandHeight(int band, float x) {
  // The extra 1 lifts even the first terrace a full step.
  return band < kLowBandCount ? kLowBands[band].height
                              : Blend(x, kTerraceRise) * float(band - kLowBandCount + 1);
}

Color BandInk(int band, float x) {
  if (band < kLowBandCount) return Blend(x, kLowBands[band].inks);
  return Blend(x, kTerraceInks[size_t(band - kLowBandCount) % std::size(kTerraceInks)]);
}

Color BankInk(int band, float x) {
  return band < kLowBandCount ? Lerp(BandInk(band, x), kCedar, 0.4f) : Blend(x, kTerraceWalls);
}

Vec3 OnGround(float x, float z) {
  // Uses the level of the band and not the smooth relief, so things rest on the flat ground as
  // drawn, or on the water's surface.
  return {x, BandHeight(BandOf(Relief(x, z)), x), z};
}

Vec3 Beside(float station, float depth) {
  const Vec3 road = RoadGeometry::PointAt(station);
  return OnGround(road.x, road.z + depth);
}

}  // namespace Terrain
