/*
 * Turns pen calls into vertices and triangles. Placement and ink methods copy the pen and change
 * the copy, while all copies point to one Draft that holds the growing mesh and the random engine.
 * Shapes arrive as flat faces or as grids, and both end in AddVertex, which applies the pen's
 * matrix, and AddTriangle, which fixes the winding. DrawnMesh ties it together: it seeds a Draft
 * from the key, runs the drawing, then finishes the mesh.
 */
#include "Scenes/Models/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Render/Renderer.h"
#include "Scenes/Models/MeshGrid.h"

namespace {

// Not std::hash, whose values differ between standard libraries.
uint32_t SeedOf(std::string_view key) {
  uint32_t hash = 2166136261u;
  // The cast to uint8_t gives the same seed whether char is signed or not.
  for (char letter : key) hash = (hash ^ uint8_t(letter)) * 16777619u;
  return hash;
}

Vec3 Normalized(Vec3 direction) {
  const float length = glm::length(direction);
  // A zero-length direction would divide to NaN, so it becomes kUp.
  return length > 1e-12f ? direction / length : kUp;
}

}  // namespace

// Similar seeds give similar first values in a linear engine, so the seed is spread by a wrapping
// multiplication and two values are dropped. Changing either step alters the models that use Vary,
// Chance or Pick.
MeshBuilder::Draft::Draft(uint32_t seed) : chance(seed * 2654435761u) {
  chance.discard(2);
}

Mesh MeshBuilder::Draft::Finish() {
  mesh.positions.shrink_to_fit();
  mesh.normals.shrink_to_fit();
  mesh.colors.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  mesh.RecalculateBounds();
  // Moves the mesh out of the draft, so call this once, after the last shape.
  return std::move(mesh);
}

MeshBuilder MeshBuilder::Transformed(const Mat4& local) const {
  MeshBuilder pen = *this;
  // With the local matrix on the right, a step acts in the axes left by earlier ones:
  // Yaw(90).At(0, 0, 1) moves along the turned z.
  pen.matrix_ = matrix_ * local;
  return pen;
}

MeshBuilder MeshBuilder::At(Vec3 offset) const {
  MeshBuilder pen = *this;
  pen.matrix_[3] = matrix_ * Vec4(offset, 1);
  return pen;
}

MeshBuilder MeshBuilder::Yaw(float degrees) const {
  return Transformed(glm::rotate(Mat4(1), glm::radians(degrees), kUp));
}

MeshBuilder MeshBuilder::Pitch(float degrees) const {
  return Transformed(glm::rotate(Mat4(1), glm::radians(degrees), kRight));
}

MeshBuilder MeshBuilder::Roll(float degrees) const {
  return Transformed(glm::rotate(Mat4(1), glm::radians(degrees), kForward));
}

MeshBuilder MeshBuilder::Scaled(float x, float y, float z) const {
  MeshBuilder pen = Transformed(glm::scale(Mat4(1), {x, y, z}));
  // An odd number of negative factors mirrors the shape, and a second mirroring cancels the first.
  // AddVertex and AddTriangle rely on this flag.
  pen.mirrored_ = mirrored_ != (x * y * z < 0);
  return pen;
}

std::vector<MeshBuilder> MeshBuilder::Around(int count, float radius) const {
  std::vector<MeshBuilder> pens;
  for (int i = 0; i < count; ++i) pens.push_back(Yaw(360.f * float(i) / float(count)).At(0, 0, radius));
  return pens;
}

std::vector<MeshBuilder> MeshBuilder::Row(int count, float width) const {
  // A single pen stays in the middle; the formula below would divide zero by zero. Row(3, 2) gives
  // x = -1, 0 and 1.
  if (count == 1) return {*this};
  std::vector<MeshBuilder> pens;
  for (int i = 0; i < count; ++i) pens.push_back(At(width * (float(i) / float(count - 1) - 0.5f), 0, 0));
  return pens;
}

MeshBuilder MeshBuilder::Ink(Color color) const {
  return Ink(color, color);
}

MeshBuilder MeshBuilder::Ink(Color low, Color high) const {
  MeshBuilder pen = *this;
  pen.low_ = low;
  pen.high_ = high;
  // Ink clears the pattern, so Striped or Checked must come after it in a chain.
  pen.pattern_ = Pattern::Plain;
  return pen;
}

MeshBuilder MeshBuilder::Striped(Color other) const {
  MeshBuilder pen = *this;
  pen.other_ = other;
  pen.pattern_ = Pattern::Stripes;
  return pen;
}

MeshBuilder MeshBuilder::Checked(Color other) const {
  MeshBuilder pen = Striped(other);
  pen.pattern_ = Pattern::Checks;
  return pen;
}

MeshBuilder MeshBuilder::Bare(float bareness) const {
  MeshBuilder pen = *this;
  pen.bareness_ = bareness;
  return pen;
}

MeshBuilder MeshBuilder::Faceted() const {
  MeshBuilder pen = *this;
  pen.faceted_ = true;
  return pen;
}

float MeshBuilder::Vary(float from, float to) const {
  // The remainder stops at 10006, so Chance(1) always succeeds and Chance(0) never does. Each call
  // advances the engine shared by all pens, so adding or reordering calls changes later variation.
  return from + (to - from) * float(draft_->chance() % 10007) / 10007;
}

Color MeshBuilder::InkAt(float y, Vec2 heights) const {
  // Flat shapes have no height to divide by and take the high ink.
  return heights.y > heights.x ? Lerp(low_, high_, (y - heights.x) / (heights.y - heights.x)) : high_;
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Color color) const {
  Mesh& mesh = draft_->mesh;
  // Cofactors keep a normal square to its surface under uneven scaling.
  const Vec3 x(matrix_[0]), y(matrix_[1]), z(matrix_[2]);
  const Vec3 turned = glm::cross(y, z) * normal.x + glm::cross(z, x) * normal.y + glm::cross(x, y) * normal.z;
  mesh.positions.emplace_back(matrix_ * Vec4(position, 1));
  // Under a mirror the cofactors point the wrong way: Scaled(-1, 1, 1) turns an up normal into
  // down, and the minus restores it.
  mesh.normals.push_back(Normalized(mirrored_ ? -turned : turned));
  mesh.colors.push_back(WithAlpha(color, bareness_));
  return uint32_t(mesh.positions.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) const {
  const std::vector<Vec3>& points = draft_->mesh.positions;
  // Grids that close to a point repeat it across a whole row; the triangles that collapse there
  // are dropped.
  if (points[a] == points[b] || points[b] == points[c] || points[c] == points[a]) return;
  if (mirrored_) std::swap(b, c);
  for (uint32_t index : {a, b, c}) draft_->mesh.indices.push_back(index);
}

// Gives the face its own vertices, so edges between faces stay hard, and fans triangles out from
// the first corner. Patterns do not apply here.
void MeshBuilder::AddFace(std::span<const Vec3> corners, Vec2 heights) const {
  Vec3 normal;
  for (size_t i = 2; i < corners.size(); ++i) {
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  if (normal == Vec3(0)) return;
  const auto first = uint32_t(draft_->mesh.positions.size());
  for (Vec3 corner : corners) AddVertex(corner, Normalized(normal), InkAt(corner.y, heights));
  for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void MeshBuilder::AddGrid(const Grid& grid) const {
  // Smooth, plain cells can share vertices. Facets and patterns need four per cell, or normals and
  // inks would blend across the edges.
  if (!faceted_ && pattern_ == Pattern::Plain) return AddSharedGrid(grid);
  for (int row = 0; row + 1 < grid.Rows(); ++row) {
    for (int column = 0; column < grid.CellsAcross(); ++column) AddGridCell(grid, row, column);
  }
}

void MeshBuilder::AddSharedGrid(const Grid& grid) const {
  const auto first = uint32_t(draft_->mesh.positions.size());
  for (size_t i = 0; i < grid.points.size(); ++i) {
    AddVertex(grid.points[i], Normalized(grid.normals[i]), InkAt(grid.points[i].y, grid.heights));
  }
  for (int row = 0; row + 1 < grid.Rows(); ++row) {
    for (int column = 0; column < grid.CellsAcross(); ++column) {
      const auto [a, b, c, d] = grid.Cell(row, column);
      AddTriangle(first + a, first + b, first + c);
      AddTriangle(first + a, first + c, first + d);
    }
  }
}

void MeshBuilder::AddGridCell(const Grid& grid, int row, int column) const {
  // Stripes follow columns and checks add the row. With an odd number of columns round a closed
  // shape, the first and last match: of 7, columns 0 and 6 are both even.
  const bool second = pattern_ != Pattern::Plain && (column + (pattern_ == Pattern::Checks ? row : 0)) % 2;
  const auto first = uint32_t(draft_->mesh.positions.size());
  for (uint32_t i : grid.Cell(row, column)) {
    const Vec3 normal = faceted_ ? grid.CellNormal(row, column) : grid.normals[i];
    AddVertex(grid.points[i], Normalized(normal), second ? other_ : InkAt(grid.points[i].y, grid.heights));
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

MeshPtr DrawnMesh(const std::string& key, const Drawing& draw) {
  return SharedMesh(key, [&] {
    // Pens point into this local draft, so a drawing must not keep one after it returns.
    MeshBuilder::Draft draft(SeedOf(key));
    draw(MeshBuilder(draft));
    return draft.Finish();
  });
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 localPosition) {
  return parent.AddChild(std::move(name), localPosition).Add<MeshRenderer>(std::move(mesh));
}
