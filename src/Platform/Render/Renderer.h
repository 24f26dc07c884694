#pragma once

#include <vector>

#include "Platform/Render/Mesh.h"
#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"

// Something drawn in the world. The backend draws LiveSet<Renderer>.
class Renderer : public Component {
 public:
  enum class Kind { Mesh, Sprite, Particles, Trail };

  explicit Renderer(Kind kind) : kind(kind) {}
  void OnEnable() override;
  void OnDisable() override;

  virtual Bounds WorldBounds() const = 0;
  // Live, and inside the frustum of a live camera.
  bool IsVisible() const;

  const Kind kind;
  Color color = kWhite;  // multiplies what is drawn; its alpha is opacity
};

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh) : Renderer(Kind::Mesh), mesh_(std::move(mesh)) {}

  const MeshPtr& GetMesh() const { return mesh_; }
  void SetMesh(MeshPtr mesh);
  Bounds WorldBounds() const override;

  bool outlined = true;
  bool lit = true;
  bool castsShadow = true;
  float paleTint = 0;  // how much colour stays when unpainted, for ground and water
  float sway = 0;      // how far the wind bends it, per unit of height

  // This object's own vertex colours, which start as the mesh's.
  std::vector<Color> Colors() const;
  void SetColors(std::vector<Color> colors);
  // Moves every vertex alpha the fraction t of the way to `alpha`, at no cost per vertex.
  void FadeAlpha(float alpha, float t);
  void SetAlpha(float alpha) { FadeAlpha(alpha, 1); }

  // For drawing: a vertex's alpha is its base alpha × AlphaMap().x + AlphaMap().y.
  const std::vector<Color>& BaseColors() const { return ownColors_.empty() ? mesh_->colors : ownColors_; }
  Vec2 AlphaMap() const { return alphaMap_; }
  unsigned ColorsVersion() const { return colorsVersion_; }  // 0 while the colours are the mesh's

 private:
  MeshPtr mesh_;
  std::vector<Color> ownColors_;
  Vec2 alphaMap_{1, 0};
  unsigned colorsVersion_ = 0;
  mutable Bounds bounds_;
  mutable unsigned boundsVersion_ = 0;
};

// An unlit picture stretched over a rectangle of the object's x-y plane, read from -z. Sprites hide
// behind meshes, and among themselves are drawn by `order`, then from far to near.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(Picture picture = {}, Vec2 size = Vec2(1))
      : Renderer(Kind::Sprite), picture(std::move(picture)), size(size) {}

  Bounds WorldBounds() const override;

  Picture picture;
  Vec2 size;
  Vec2 pivot{0.5f};
  int order = 0;
  bool facesCamera = false;
  bool alwaysOnTop = false;
  // The span of its width that shows, as fractions, and the ragged brush edge at the span's end.
  Vec2 shownSpan{0, 1};
  float brushEdge = 0;
};
