#pragma once

#include <vector>

#include "Platform/Core/Math.h"

// Where the road runs. Stations are counted along the standard direction, whichever way the match goes.
// The road is level at y = 0. A station object stands on the centre line, turned so that its x runs along
// the road; its building is on the far side (+z).
namespace RoadGeometry {

inline constexpr int kStationCount = 55;
inline constexpr float kHalfWidth = 1.3f;

// On the centre line, at any station number: fractions lie between stations, and it runs on past both ends.
Vec3 PointAt(float station);
inline Vec3 StationPosition(int station) {
  return PointAt(float(station));
}
// The centre line's z where it crosses x.
float CentreZ(float x);
// From two stations before the first to two beyond the last, by growing x.
std::vector<Vec3> CentreLine(int pointsPerStation = 6);
// The rotation whose x runs along the road there.
Quat HeadingAt(float station);

}  // namespace RoadGeometry
