#pragma once

#include <optional>
#include <vector>

#include "Platform/Render/Mesh.h"
#include "Platform/Scene/SceneObject.h"

// A shape, in its object's space, that rays and spheres can meet while it is live.
class Collider : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const { return LocalBounds().Transformed(Object().Matrix()); }
  // The distance along the ray at which it enters the shape.
  std::optional<float> Intersect(const Ray& ray) const;
  virtual bool Touches(Vec3 center, float radius) const;

  bool isTrigger = false;  // rays pass through; rigid bodies report meeting it. Set before it wakes.

 protected:
  // The ray is in local space and keeps the world's measure, so its direction is not of unit length.
  virtual std::optional<float> IntersectLocal(const Ray& ray) const;

 private:
  size_t listedLayer_ = 0;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size, Vec3 center = {}) : size(size), center(center) {}
  Bounds LocalBounds() const override { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec3 size;
  Vec3 center;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius, Vec3 center = {}) : radius(radius), center(center) {}
  Bounds LocalBounds() const override { return {center - radius, center + radius}; }
  bool Touches(Vec3 otherCenter, float otherRadius) const override;

  float radius;
  Vec3 center;

 protected:
  std::optional<float> IntersectLocal(const Ray& ray) const override;
};

// Rays meet its triangles from either side; spheres meet its bounds.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh) : mesh(std::move(mesh)) {}
  Bounds LocalBounds() const override { return mesh->bounds; }

  MeshPtr mesh;

 protected:
  std::optional<float> IntersectLocal(const Ray& ray) const override;
};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance;
};

namespace Physics {

inline constexpr uint32_t kAllLayers = ~0u;

// The nearest collider that is no trigger. A ray that starts inside a box or sphere misses it.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers);

}  // namespace Physics
