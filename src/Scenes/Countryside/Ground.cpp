/*
 * Turns the terrain's relief into meshes, a chunk at a time. Survey samples a grid between the
 * near edge and the horizon and splits it into triangles. For the drawn ground, Terracer cuts
 * these where the relief passes from one band to the next and sets each piece at its band's
 * height. The shapes for rays skip the cutting: RoughShape takes a coarser grid and sorts whole
 * triangles into land or water.
 */
#include "Scenes/Countryside/Ground.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_map>

#include "Scenes/Countryside/Terrain.h"
#include "Scenes/Match/RoadGeometry.h"
#include "Scenes/Models/MeshBuilder.h"

using namespace Terrain;

namespace {

// A place on the map and its relief.
struct Sample {
  float x, z, relief;
};

using Triangle = std::array<Sample, 3>;

// Covers the chunk with triangles that face up.
std::vector<Triangle> Survey(int chunk, int across, int deep) {
  std::vector<Sample> samples;
  for (int i = 0; i <= across; ++i) {
    // A chunk's last column has the same x as the next one's first, so both sample the same points
    // along the seam.
    const float x = kWest + kChunkWidth * (float(chunk) + float(i) / float(across));
    const float front = RoadGeometry::CentreZ(x) + kNearestDepth;
    const float back = Horizon(x);
    for (int j = 0; j <= deep; ++j) {
      const float z = std::lerp(front, back, float(j) / float(deep));
      samples.push_back({x, z, Relief(x, z)});
    }
  }
  std::vector<Triangle> triangles;
  // Samples are stored column by column, deep + 1 to each.
  const auto at = [&](int i, int j) { return samples[size_t(i * (deep + 1) + j)]; };
  for (int i = 0; i < across; ++i) {
    for (int j = 0; j < deep; ++j) {
      triangles.push_back({at(i, j), at(i, j + 1), at(i + 1, j + 1)});
      triangles.push_back({at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    }
  }
  return triangles;
}

// Gives the same point whichever way round the edge is named, so that neighbours meet without a crack.
Sample Crossing(Sample a, Sample b, float relief) {
  if (a.relief > b.relief) std::swap(a, b);
  // Callers ask only for a relief that the edge passes, so the two ends differ and the divisor
  // isn't zero. Ends at 0.2 and 0.6 cut at 0.3 give t = 0.25.
  const float t = (relief - a.relief) / (b.relief - a.relief);
  return {std::lerp(a.x, b.x, t), std::lerp(a.z, b.z, t), relief};
}

// Cuts triangles along the edges of the bands, lays each piece at its band's height and walls the steps.
class Terracer {
 public:
  void Add(const Triangle& triangle) {
    const auto [low, high] = std::ranges::minmax(triangle, {}, &Sample::relief);
    const int first = BandOf(low.relief);
    // A triangle that reaches from band 2 to band 4 gets tops for 2, 3 and 4 and walls for 3 and
    // 4; the lowest band has nothing to step up from.
    for (int band = first; band <= BandOf(high.relief); ++band) {
      AddTop(triangle, band);
      if (band > first) AddWall(triangle, band);
    }
  }

  // Ends the terracer's use: the index map still holds places in the mesh that has been moved out.
  Mesh Take() { return std::move(mesh_); }

 private:
  enum Part { kTop, kWallFoot, kWallHead };

  void AddTop(const Triangle& triangle, int band) {
    corners_.clear();
    for (size_t i = 0; i < 3; ++i) {
      const Sample from = triangle[i], to = triangle[(i + 1) % 3];
      const int fromBand = BandOf(from.relief), toBand = BandOf(to.relief);
      if (fromBand == band) corners_.push_back(Vertex(from, band, kTop, kUp));
      // The corners must come in order round the outline. A rising edge meets the band's lower
      // border first, a falling edge its upper one.
      for (int edge : fromBand < toBand ? std::array{band, band + 1} : std::array{band + 1, band}) {
        // Both ends lie on the same side of this border, so there is no crossing.
        if ((fromBand < edge) == (toBand < edge)) continue;
        corners_.push_back(Vertex(Crossing(from, to, BandStart(edge)), band, kTop, kUp));
      }
    }
    AddFan(corners_);
  }

  void AddWall(const Triangle& triangle, int band) {
    // Bands of equal height differ in ink alone and need no wall.
    if (BandHeight(band, triangle[0].x) == BandHeight(band - 1, triangle[0].x)) return;
    Sample rising{}, falling{};
    for (size_t i = 0; i < 3; ++i) {
      const Sample from = triangle[i], to = triangle[(i + 1) % 3];
      const bool wasBelow = BandOf(from.relief) < band;
      if (wasBelow != (BandOf(to.relief) < band))
        (wasBelow ? rising : falling) = Crossing(from, to, BandStart(band));
    }
    const Vec3 outward(rising.z - falling.z, 0, falling.x - rising.x);
    if (glm::length(outward) < 1e-5f) return;
    const Vec3 normal = glm::normalize(glm::normalize(outward) + kUp * 0.3f);
    AddFan(std::array{Vertex(rising, band, kWallFoot, normal), Vertex(rising, band, kWallHead, normal),
                      Vertex(falling, band, kWallHead, normal), Vertex(falling, band, kWallFoot, normal)});
  }

  void AddFan(std::span<const uint32_t> corners) {
    // A fan suits these outlines because they are convex. Five corners give three triangles, and
    // fewer than three give none.
    for (size_t i = 2; i < corners.size(); ++i) {
      for (uint32_t corner : {corners[0], corners[i - 1], corners[i]}) mesh_.indices.push_back(corner);
    }
  }

  uint32_t Vertex(Sample at, int band, Part part, Vec3 normal) {
    const auto fine = [](float value) { return uint64_t((value + 100) * 4096); };
    // Packs x, z, band and part into one number, in steps of 1/4096. Coordinates must lie above
    // -100 and the band and part must fit the low ten bits. The part keeps top, foot and head
    // apart where they share a place on the map.
    const uint64_t key = fine(at.x) << 36 | fine(at.z) << 10 | uint64_t(band * 4 + part);
    const auto [known, fresh] = indexOf_.try_emplace(key, uint32_t(mesh_.positions.size()));
    if (fresh) {
      mesh_.positions.emplace_back(at.x, BandHeight(part == kWallFoot ? band - 1 : band, at.x), at.z);
      mesh_.normals.push_back(normal);
      mesh_.colors.push_back(WithAlpha(part == kTop ? BandInk(band, at.x) : BankInk(band, at.x), 0));
    }
    return known->second;
  }

  Mesh mesh_;
  std::unordered_map<uint64_t, uint32_t> indexOf_;
  std::vector<uint32_t> corners_;
};

MeshPtr RoughShape(int chunk, bool water) {
  return DrawnMesh(fmt::format("ground/{}/{}", water ? "water" : "land", chunk), [&](MeshBuilder m) {
    for (const Triangle& triangle : Survey(chunk, 5, 22)) {
      const auto wetCorners =
          std::ranges::count_if(triangle, [](Sample at) { return at.relief < kWaterline; });
      // Two wet corners make a triangle water, so each one lands in exactly one of the two shapes.
      if ((wetCorners >= 2) != water) continue;
      std::vector<Vec3> corners;
      for (Sample at : triangle) corners.emplace_back(at.x, BandHeight(BandOf(at.relief), at.x), at.z);
      m.Face(corners);
    }
  });
}

}  // namespace

MeshPtr Ground::Drawn(int chunk) {
  return SharedMesh(fmt::format("ground/{}", chunk), [&] {
    Terracer terracer;
    for (const Triangle& triangle : Survey(chunk, 11, 43)) terracer.Add(triangle);
    return terracer.Take();
  });
}

MeshPtr Ground::Land(int chunk) {
  return RoughShape(chunk, false);
}

MeshPtr Ground::Water(int chunk) {
  return RoughShape(chunk, true);
}
