#include "Scenes/Match/RoadGeometry.h"

#include <cmath>

namespace RoadGeometry {
namespace {

constexpr Vec3 kLastInn{366.77f, 0, 14.95f};
constexpr float kSpacing = kLastInn.x / (kStationCount - 1);

// A long swing and a short one, gentle enough for neighbouring buildings never to hide each other.
float Winding(float x) {
  return 7.5f * std::sin(x / 27) + 1.6f * std::sin(x / 10.5f);
}

}  // namespace

float CentreZ(float x) {
  static const float drift = (kLastInn.z - Winding(kLastInn.x)) / kLastInn.x;
  return Winding(x) + drift * x;
}

Vec3 PointAt(float station) {
  const float x = station * kSpacing;
  return {x, 0, CentreZ(x)};
}

std::vector<Vec3> CentreLine(int pointsPerStation) {
  std::vector<Vec3> line;
  for (int i = -2 * pointsPerStation; i <= (kStationCount + 1) * pointsPerStation; ++i) {
    line.push_back(PointAt(float(i) / float(pointsPerStation)));
  }
  return line;
}

Quat HeadingAt(float station) {
  const Vec3 along = PointAt(station + 0.1f) - PointAt(station - 0.1f);
  return LookRotation({-along.z, 0, along.x});
}

}  // namespace RoadGeometry
