/*
 * Builds the pen's shapes from two primitives: flat faces with hard edges, and grids of points
 * whose normals are averaged where cells meet. Round shapes are mostly profiles handed to Lathe,
 * which splits them at sharp bends, while Roof, Tube and others compute grid points themselves.
 * The Grid constructor calls the point function once per point, row by row, and several shapes
 * depend on that order for repeatable variation, carried state or matching colours. Corner order
 * decides which way a surface faces.
 */
#include <cmath>
#include <numbers>

#include "Scenes/Models/MeshGrid.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Begins half a side round, so that an even number of sides shows a flat to the front.
Vec3 OnCircle(float radius, float y, int side, int sides) {
  // The radius reaches the corners, not the flats: four sides of radius 0.3 make a square about
  // 0.42 wide.
  const float angle = (float(side) + 0.5f) * 2 * kPi / float(sides);
  return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

template <class Point>
Vec2 HeightsOf(const std::vector<Point>& points) {
  // The list must not be empty, since minmax needs at least one element.
  const auto [low, high] = std::ranges::minmax(points, {}, [](Point point) { return point.y; });
  return {low.y, high.y};
}

bool IsCrease(Vec2 before, Vec2 at, Vec2 after) {
  // The dot product is the cosine of the bend, so turns beyond about 63 degrees are creases: a
  // right angle gives 0, while 45 degrees gives 0.71 and stays smooth. Neighbouring points must
  // differ to have a direction.
  return glm::dot(glm::normalize(at - before), glm::normalize(after - at)) < 0.45f;
}

// The outline of a ball's side, from its lowest point or its equator up to its top.
std::vector<Vec2> Arc(float fromAngle, int steps, Vec2 radii) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= steps; ++i) {
    const float angle = std::lerp(fromAngle, kPi / 2, float(i) / float(steps));
    // In floats the cosine at the top comes out slightly below zero. Clamping it makes the points
    // there coincide exactly, which AddTriangle needs to drop the collapsed triangles.
    profile.push_back(radii * Vec2(std::max(std::cos(angle), 0.f), std::sin(angle)));
  }
  return profile;
}

}  // namespace

void MeshBuilder::Taper(Vec2 foot, Vec2 top, float height) const {
  constexpr std::array<Vec2, 4> kCorners{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}};
  std::array<Vec3, 4> low, high;
  for (size_t i = 0; i < 4; ++i) {
    low[i] = {kCorners[i].x * foot.x, 0, kCorners[i].y * foot.y};
    high[i] = {kCorners[i].x * top.x, height, kCorners[i].y * top.y};
  }
  for (size_t i = 0; i < 4; ++i) {
    AddFace(std::array{low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]}, {0, height});
  }
  AddFace(high, {0, height});
  // The bottom faces down, so its corners run the other way. Reversing has to wait until the sides
  // have used the original order.
  std::ranges::reverse(low);
  AddFace(low, {0, height});
}

void MeshBuilder::Cone(float footRadius, float topRadius, float height, int sides) const {
  Lathe({{footRadius, 0}, {topRadius, height}}, sides);
  if (topRadius > 0) Up(height).Disc(topRadius, sides);
  // The negative y scale turns the disc to face down. A flat disc takes the high ink, so the
  // foot's ink is set as both.
  if (footRadius > 0) Scaled(1, -1, 1).Ink(low_).Disc(footRadius, sides);
}

void MeshBuilder::Dome(float radius, float height, int sides) const {
  Lathe(Arc(0, std::max(2, sides / 3), {radius, height}), sides);
}

void MeshBuilder::Ball(float radius, int sides) const {
  Lathe(Arc(-kPi / 2, std::max(3, sides * 5 / 8), Vec2(radius)), sides);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) const {
  const Vec2 heights = HeightsOf(profile);
  size_t start = 0;
  for (size_t end = 1; end < profile.size(); ++end) {
    // A section runs on until a crease or the last point. The crease point ends one grid and
    // begins the next, so normals are not averaged across it, while the shared heights keep the
    // shading continuous.
    if (end + 1 < profile.size() && !IsCrease(profile[end - 1], profile[end], profile[end + 1])) continue;
    AddGrid(Grid(int(end - start) + 1, sides, true, heights, [&](int row, int side) {
      const Vec2 point = profile[start + size_t(row)];
      return OnCircle(point.x, point.y, side, sides);
    }));
    start = end;
  }
}

void MeshBuilder::Scalloped(const std::vector<Vec2>& profile, int lobes) const {
  AddGrid(Grid(int(profile.size()), lobes * 3, true, HeightsOf(profile), [&](int row, int side) {
    const Vec2 point = profile[size_t(row)];
    // Three columns make a lobe: one notch pulled in to 0.8 and lowered to 0.85 of its height,
    // then two bulging points. Five lobes use 15 columns.
    const float bulge = side % 3 ? Vary(1.f, 1.08f) : 0.8f;
    return OnCircle(point.x * bulge, point.y * (side % 3 ? 1 : 0.85f), side, lobes * 3);
  }));
}

void MeshBuilder::Frill(float radius, float height, float droop, int points) const {
  AddGrid(Grid(2, points * 2, true, {-droop, height}, [&](int row, int side) {
    // The whole upper row is one point, so each cell keeps a single triangle.
    if (row == 1) return Vec3(0, height, 0);
    return OnCircle(side % 2 ? radius : radius * 0.76f, side % 2 ? -droop : 0, side, points * 2);
  }));
}

void MeshBuilder::Lump(float radius, float roughness, int sides) const {
  const std::vector<Vec2> profile = Arc(-kPi / 2, std::max(3, sides * 2 / 3), Vec2(radius));
  AddGrid(Grid(int(profile.size()), sides, true, {-radius * 0.6f, radius}, [&](int row, int side) {
    const Vec2 point = profile[size_t(row)];
    const Vec3 round = OnCircle(point.x, point.y, side, sides);
    // Points at the poles share a fixed factor; varying them separately would tear the tip open.
    return point.x > 0 ? round * Vary(1 - roughness, 1 + roughness) : round * 0.9f;
  }));
}

void MeshBuilder::Ring(float radius, float thickness, int sides) const {
  AddGrid(Grid(5, sides, true, {-thickness, thickness}, [&](int row, int side) {
    // Five rows go from the inner edge under, outside, over and back to the inner edge, giving a
    // four-sided cross-section.
    const float angle = float(row - 2) * kPi / 2;
    return OnCircle(radius + thickness * std::cos(angle), thickness * std::sin(angle), side, sides);
  }));
}

void MeshBuilder::Roof(float width, float depth, float height, float ridge) const {
  const float lift = 0.09f * std::min(width, depth);
  const float edge = 0.06f + 0.02f * std::min(width, depth);
  for (int side = 0; side < 4; ++side) {
    const bool gable = side % 2;
    // Odd sides are turned by 90 degrees, so width and depth swap. They narrow to a point at the
    // ridge's end, and their edges meet those of the long slopes.
    const Vec2 eave = gable ? Vec2(depth, width) / 2.f : Vec2(width, depth) / 2.f;
    const Vec2 top = gable ? Vec2(0, ridge / 2) : Vec2(ridge / 2, 0);
    // Setting the lowest bit makes the count odd: an eave.x of 2 gives 8, then 9 cells.
    const int cells = std::clamp(int(eave.x * 4), 3, 13) | 1;
    const auto pointAt = [&](float climb, int column) {
      const float across = 2 * float(column) / float(cells) - 1;
      const Vec2 reach = Lerp(eave, top, climb);
      // The curl grows with the cube of the distance from the middle and fades out towards the
      // ridge. Both slopes at a corner get the same lift, so they still meet. The height formula
      // makes the sag: halfway up, a slope has reached 0.375 of the height, not 0.5.
      const float curl = lift * std::pow(std::abs(across), 3.f) * (1 - climb) * (1 - climb);
      return Vec3(across * reach.x, height * climb * (0.5f + 0.5f * climb) + curl, reach.y);
    };
    const MeshBuilder slope = Yaw(90.f * float(side));
    slope.AddGrid(Grid(3, cells + 1, false, {0, height},
                       [&](int row, int column) { return pointAt(float(row) * 0.5f, column); }));
    // A darker band hangs below the eave by `edge`. Ink also clears any pattern the slopes have.
    slope.Ink(low_ * 0.7f).AddGrid(Grid(2, cells + 1, false, {}, [&](int row, int column) {
      return pointAt(0, column) - Vec3(0, row == 0 ? edge : 0, 0);
    }));
  }
}

void MeshBuilder::Slab(const std::vector<Vec2>& outline, float thickness) const {
  std::vector<Vec3> front, back;
  float winding = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 next = outline[(i + 1) % outline.size()];
    winding += outline[i].x * next.y - outline[i].y * next.x;
    front.emplace_back(outline[i], -thickness / 2);
  }
  // The sum is twice the signed area, so an outline may run either way. The first point stays in
  // place because AddFace fans out from it. The back is copied afterwards, to keep the pairs
  // matched for the side walls.
  if (winding > 0) std::reverse(front.begin() + 1, front.end());
  for (Vec3 point : front) back.emplace_back(point.x, point.y, thickness / 2);
  const Vec2 heights = HeightsOf(outline);
  for (size_t i = 0; i < front.size(); ++i) {
    const size_t next = (i + 1) % front.size();
    AddFace(std::array{front[i], back[i], back[next], front[next]}, heights);
  }
  AddFace(front, heights);
  std::reverse(back.begin() + 1, back.end());
  AddFace(back, heights);
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) const {
  const int last = int(path.size()) - 1;
  const auto at = [&](int i) { return path[size_t(std::clamp(i, 0, last))]; };
  Vec3 across{0.93f, 0.03f, 0.37f};  // carried from ring to ring, so that the tube does not twist
  const Grid wall(last + 1, sides, true, HeightsOf(path), [&](int row, int side) {
    // Clamped indices give the ends the direction of their only segment, and inner rings the
    // direction between their neighbours. The path needs at least two points, and none of these
    // directions may have zero length.
    const Vec3 along = glm::normalize(at(row + 1) - at(row - 1));
    // Removes the part along the path, leaving the ring square to it. A first direction parallel
    // to the starting `across` would leave nothing to normalize.
    across = glm::normalize(across - along * glm::dot(across, along));
    const Vec3 round = OnCircle(std::lerp(startRadius, endRadius, float(row) / float(last)), 0, side, sides);
    return at(row) + across * round.x + glm::cross(across, along) * round.z;
  });
  AddGrid(wall);
  constexpr float kThinnestCapped = 0.045f;
  const auto& points = wall.points;
  // Thin tubes stay open: a radius of 0.04 gets no caps, 0.085 does. The last `sides` points are
  // the end ring; the first ones are taken in reverse so that the start cap faces outward.
  if (endRadius >= kThinnestCapped) AddFace(std::span(points).last(size_t(sides)), wall.heights);
  if (startRadius >= kThinnestCapped)
    AddFace(std::vector(points.rend() - sides, points.rend()), wall.heights);
}

void MeshBuilder::Disc(float radius, int sides) const {
  std::vector<Vec3> corners;
  for (int side = 0; side < sides; ++side) corners.push_back(OnCircle(radius, 0, side, sides));
  AddFace(corners, {});
}

void MeshBuilder::Panel(float width, float height) const {
  const float x = width / 2;
  Face({{-x, 0, 0}, {-x, height, 0}, {x, height, 0}, {x, 0, 0}});
}

void MeshBuilder::Face(const std::vector<Vec3>& corners) const {
  AddFace(corners, HeightsOf(corners));
}

void MeshBuilder::Sheet(const std::vector<Vec3>& corners) const {
  Face(corners);
  std::vector<Vec3> reverse = corners;
  // Keeping the first corner in place splits a bent quad along the same diagonal on both sides, so
  // the two faces coincide.
  std::reverse(reverse.begin() + 1, reverse.end());
  Face(reverse);
}

void MeshBuilder::Surface(int rows, int columns, const std::function<InkedPoint(int, int)>& pointAt) const {
  std::vector<Color> inks;
  // Goes straight to the shared grid, whatever the pattern, because it adds exactly one vertex per
  // point in the order the inks are collected.
  AddSharedGrid(Grid(rows, columns, false, {}, [&](int row, int column) {
    const InkedPoint point = pointAt(row, column);
    inks.push_back(WithAlpha(point.color, bareness_));
    return point.position;
  }));
  // Overwrites the colours of the vertices just added, which are the last in the mesh; bareness
  // was therefore put into the inks above.
  std::ranges::copy_backward(inks, draft_->mesh.colors.end());
}
