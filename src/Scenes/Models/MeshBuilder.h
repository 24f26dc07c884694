#pragma once

#include <functional>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "Platform/Render/Mesh.h"

class MeshRenderer;
class SceneObject;

// A pen that draws shapes into a mesh. Moving, turning or inking it gives a new pen and leaves this one as
// it was, so a chain reads like a sentence and a part can be handed its own place:
//
//   m.At(0, 1, 0).Yaw(30).Ink(kCedar).Box(2, 0.1f, 1);
//   Kit::Pine(m.At(3, 0, 2).Scaled(1.5f));
class MeshBuilder {
 public:
  // What all the pens of one mesh share.
  struct Draft {
    explicit Draft(uint32_t seed = 1);
    Mesh Finish();

    Mesh mesh;
    std::minstd_rand chance;
  };

  struct InkedPoint {
    Vec3 position;
    Color color;
  };

  explicit MeshBuilder(Draft& draft) : draft_(&draft) {}

  // Placement, each in the pen's own axes.
  MeshBuilder At(Vec3 offset) const;
  MeshBuilder At(float x, float y, float z) const { return At({x, y, z}); }
  MeshBuilder Up(float y) const { return At({0, y, 0}); }
  MeshBuilder Yaw(float degrees) const;
  MeshBuilder Pitch(float degrees) const;  // 90 lays its y along z
  MeshBuilder Roll(float degrees) const;   // 90 lays its y along -x
  MeshBuilder Scaled(float factor) const { return Scaled(factor, factor, factor); }
  MeshBuilder Scaled(float x, float y, float z) const;
  // The pen and its mirror image in x: for (auto side : m.BothSides()).
  std::vector<MeshBuilder> BothSides() const { return {*this, Scaled(-1, 1, 1)}; }
  // `count` pens on a circle, each with its z pointing outward.
  std::vector<MeshBuilder> Around(int count, float radius) const;
  // `count` pens from x = -width / 2 to width / 2.
  std::vector<MeshBuilder> Row(int count, float width) const;

  // Ink. Shapes are painted unless drawn Bare.
  MeshBuilder Ink(Color color) const;
  // Shades each shape from `low` at its foot to `high` at its top.
  MeshBuilder Ink(Color low, Color high) const;
  // Gives every other side of a round shape, or every other facet, a second ink.
  MeshBuilder Striped(Color other) const;
  MeshBuilder Checked(Color other) const;
  MeshBuilder Bare(float bareness = 1) const;
  // Round shapes are shaded smoothly unless faceted.
  MeshBuilder Faceted() const;

  // Solids standing on the pen's origin.
  void Box(float width, float height, float depth) const { Taper({width, depth}, {width, depth}, height); }
  void Taper(Vec2 foot, Vec2 top, float height) const;
  void Cylinder(float radius, float height, int sides = 8) const { Cone(radius, radius, height, sides); }
  void Cone(float footRadius, float topRadius, float height, int sides = 8) const;
  void Dome(float radius, float height, int sides = 8) const;
  // Turns (radius, height) points about y. Going up the outside makes the surface face outward.
  void Lathe(const std::vector<Vec2>& profile, int sides = 10) const;
  // The same with a rim of `lobes` bulges.
  void Scalloped(const std::vector<Vec2>& profile, int lobes) const;
  // An open cone whose hem hangs in `points` points, each `droop` long.
  void Frill(float radius, float height, float droop, int points) const;
  // A hipped roof whose slopes sag and whose corners turn up; `ridge` is the length of its top along x.
  void Roof(float width, float depth, float height, float ridge) const;

  // Solids centred on the origin.
  void Ball(float radius, int sides = 8) const;
  void Lump(float radius, float roughness = 0.2f, int sides = 6) const;
  void Ring(float radius, float thickness, int sides = 10) const;  // lying flat
  // An outline in x and y, drawn out along z. All of it must be in sight of its first point.
  void Slab(const std::vector<Vec2>& outline, float thickness) const;

  // Lines.
  void Rod(Vec3 from, Vec3 to, float radius, int sides = 4) const { Tube({from, to}, radius, radius, sides); }
  void Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides = 5) const;

  // Surfaces. A face is seen from the side where its corners run clockwise; a sheet from both.
  void Disc(float radius, int sides = 8) const;  // facing up
  void Panel(float width, float height) const;   // standing on the origin, facing -z
  void Face(const std::vector<Vec3>& corners) const;
  void Sheet(const std::vector<Vec3>& corners) const;
  // A smooth surface with an ink for each point. With rows by growing x, it faces up when the columns
  // run along z, and -z when they run along y.
  void Surface(int rows, int columns, const std::function<InkedPoint(int row, int column)>& pointAt) const;

  // Scaled so small that fine detail would be lost.
  bool IsTiny() const { return glm::length(Vec3(matrix_[1])) < 0.68f; }

  // Variation, repeatable from the mesh's seed.
  float Vary(float from, float to) const;
  bool Chance(float odds) const { return Vary(0, 1) < odds; }
  template <class T>
  T Pick(std::initializer_list<T> choices) const {
    return choices.begin()[draft_->chance() % choices.size()];
  }
  MeshBuilder AnyYaw() const { return Yaw(Vary(0, 360)); }

 private:
  enum class Pattern { Plain, Stripes, Checks };
  struct Grid;

  MeshBuilder Transformed(const Mat4& local) const;
  Color InkAt(float y, Vec2 heights) const;
  uint32_t AddVertex(Vec3 position, Vec3 normal, Color color) const;
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) const;
  void AddFace(std::span<const Vec3> corners, Vec2 heights) const;
  void AddGrid(const Grid& grid) const;
  void AddSharedGrid(const Grid& grid) const;
  void AddGridCell(const Grid& grid, int row, int column) const;

  Draft* draft_;
  Mat4 matrix_{1};
  Color low_ = kWhite;
  Color high_ = kWhite;
  Color other_ = kWhite;
  Pattern pattern_ = Pattern::Plain;
  float bareness_ = 0;
  bool faceted_ = false;
  bool mirrored_ = false;
};

using Drawing = std::function<void(MeshBuilder)>;

// The mesh called `key`, drawn once for the whole process with a seed taken from the key.
MeshPtr DrawnMesh(const std::string& key, const Drawing& draw);
// Adds a child called `name` that shows the mesh.
MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 localPosition = {});
