#pragma once

#include <array>
#include <span>

#include "Platform/Core/Math.h"

// The lie of the land. One smooth `relief` covers the map, and is cut into bands like the blocks of a
// print: each band is level and has one ink, from deep water through sand and meadow up the terraces.
// "Depth" is the distance in z behind the road's centre line, negative on the camera's side.
namespace Terrain {

enum Region { kShore, kFields, kPass, kLake, kRegionCount };

inline constexpr float kWest = -60;
inline constexpr float kEast = 430;
inline constexpr float kNearestDepth = -19;
inline constexpr float kChunkWidth = 10;
inline constexpr int kChunkCount = int((kEast - kWest) / kChunkWidth);
inline constexpr float kWaterLevel = -0.45f;

// Reliefs at which water gives way to sand, sand to meadow and meadow to the first terrace.
inline constexpr float kWaterline = -1;
inline constexpr float kGrassline = -0.55f;
inline constexpr float kFoothills = 1;

// The inns that part the regions, with the first and the last.
inline constexpr std::array kInns{0, 14, 27, 41, 54};
// Where streams cross the road, in stations.
inline constexpr std::array kStreams{5.5f, 11.5f, 17.5f, 23.5f, 30.5f, 36.5f, 45.5f, 50.5f};

// Where the streams of the pass fall from the cliff, about 8.6 behind the road.
inline constexpr std::array kWaterfalls{30.2f, 36.9f};

// Smooth, within -1..1, with features about 1 apart.
float Noise(float x, float y);

Region RegionAt(float x);
// A value for each region, mixed across the borders.
float Blend(float x, const std::array<float, kRegionCount>& values);
Color Blend(float x, const std::array<Color, kRegionCount>& inks);
// The z of the far edge of the land, where the distant ranges and the sky take over.
float Horizon(float x);

float Relief(float x, float z);
int BandOf(float relief);
float BandStart(int band);
float BandHeight(int band, float x);
Color BandInk(int band, float x);
Color BankInk(int band, float x);  // of the wall that rises to the band

Vec3 OnGround(float x, float z);
// On the ground or the water, `depth` behind the road at a station number.
Vec3 Beside(float station, float depth);

}  // namespace Terrain
