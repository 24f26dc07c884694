/*
 * Answers ray and sphere queries against the live colliders. A collider lists itself in the
 * world's ColliderSet while it is enabled, and the queries walk just the layers in their mask. A
 * ray is tried first against the world bounds, then carried into the collider's own space for the
 * exact test of its shape. The distance found there holds in the world as it is, because the local
 * ray keeps the world's measure.
 */
#include "Platform/Physics/Collider.h"

#include <bit>
#include <limits>

#include "Platform/Physics/ColliderSet.h"

namespace {

// The distances at which the ray's line enters and leaves the box; out of order when it misses.
Vec2 CrossBox(const Ray& ray, const Bounds& box) {
  // The span starts unbounded and each axis narrows it to the latest entry and the earliest exit.
  // A ray from 0 along x meets a box from 2 to 4 on x, with 0 inside it on y and z, at (2, 4).
  Vec2 span(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - ray.origin[axis];
    const float high = box.max[axis] - ray.origin[axis];
    const float pace = ray.direction[axis];
    // A ray parallel to these two faces either runs between them, so the axis sets no limit, or
    // misses outright. Dividing instead could give 0 / 0 for an origin on a face.
    if (pace == 0) {
      if (low > 0 || high < 0) return {1, -1};
      continue;
    }
    span = {std::max(span.x, std::min(low / pace, high / pace)),
            std::min(span.y, std::max(low / pace, high / pace))};
  }
  return span;
}

bool MayMeet(const Ray& ray, const Bounds& box) {
  // The margin keeps flat bounds, such as those of a level mesh, from being lost to rounding. An
  // exit at or past 0 is enough, so a ray that starts inside the bounds still gets the exact test.
  const Vec2 span = CrossBox(ray, {box.min - 1e-3f, box.max + 1e-3f});
  return span.x <= span.y && span.y >= 0;
}

// With a little slack, so that no ray slips between two triangles that share an edge.
std::optional<float> CrossTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  constexpr float kSlack = 1e-4f;
  const Vec3 p = glm::cross(ray.direction, c - a);
  // Zero when the ray runs parallel to the triangle or the triangle has no area. The sign depends
  // on the side the ray comes from, and dividing by it lets both sides count.
  const float determinant = glm::dot(b - a, p);
  if (determinant == 0) return std::nullopt;
  const float u = glm::dot(ray.origin - a, p) / determinant;
  if (u < -kSlack || u > 1 + kSlack) return std::nullopt;
  const Vec3 q = glm::cross(ray.origin - a, b - a);
  const float v = glm::dot(ray.direction, q) / determinant;
  const float distance = glm::dot(c - a, q) / determinant;
  if (v < -kSlack || u + v > 1 + kSlack || distance < -kSlack) return std::nullopt;
  return std::max(distance, 0.f);
}

template <class Visit>
void ForEachCollider(uint32_t layerMask, Visit visit) {
  const ColliderSet& set = Service<ColliderSet>();
  // Clears the lowest set bit each time round, so a mask of 0b1010 visits layer 1, then layer 3.
  // The visitor must not enable or disable colliders, since that changes the lists being walked.
  for (; layerMask != 0; layerMask &= layerMask - 1) {
    for (Collider* collider : set.byLayer[size_t(std::countr_zero(layerMask))]) visit(*collider);
  }
}

}  // namespace

void Collider::OnEnable() {
  ColliderSet& set = Service<ColliderSet>();
  // Remembered so that OnDisable takes the collider out of the same list even if the object's
  // layer has changed meanwhile.
  listedLayer_ = size_t(Object().layer);
  set.byLayer.at(listedLayer_).push_back(this);
  if (isTrigger) set.triggers.push_back(this);
}

void Collider::OnDisable() {
  ColliderSet& set = Service<ColliderSet>();
  std::erase(set.byLayer.at(listedLayer_), this);
  std::erase(set.triggers, this);
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
  if (!MayMeet(ray, WorldBounds())) return std::nullopt;
  const glm::mat3 axes(Object().Matrix());
  // An object scaled to nothing on some axis has no inverse matrix, so rays miss it.
  if (glm::determinant(axes) == 0) return std::nullopt;
  const glm::mat3 toLocal = glm::inverse(axes);
  // The direction is not normalized again. At scale 2 a unit direction becomes 0.5 long, so a
  // local gap of 3 gives the distance 6, as in the world.
  return IntersectLocal({toLocal * (ray.origin - Object().Position()), toLocal * ray.direction});
}

std::optional<float> Collider::IntersectLocal(const Ray& ray) const {
  const Vec2 span = CrossBox(ray, LocalBounds());
  // A negative entry means that the ray starts inside the box or has it behind.
  return span.x >= 0 && span.x <= span.y ? std::optional(span.x) : std::nullopt;
}

bool Collider::Touches(Vec3 center, float radius) const {
  const Bounds bounds = WorldBounds();
  // Measures from the nearest point of the world-aligned bounds, so a turned box is met somewhat
  // beyond its faces.
  return glm::distance(glm::clamp(center, bounds.min, bounds.max), center) <= radius;
}

bool SphereCollider::Touches(Vec3 otherCenter, float otherRadius) const {
  // The length of the matrix's x axis stands for the scale on all three, so this is exact for even
  // scaling.
  const float scale = glm::length(Vec3(Object().Matrix()[0]));
  return glm::distance(Object().TransformPoint(center), otherCenter) <= radius * scale + otherRadius;
}

std::optional<float> SphereCollider::IntersectLocal(const Ray& ray) const {
  const float pace = glm::length(ray.direction);
  const Vec3 toCenter = center - ray.origin;
  const float along = glm::dot(toCenter, ray.direction) / pace;
  // The square of half the chord that the ray cuts. With radius 1 and the centre 5 straight ahead
  // at unit pace, it is 1 and the entry is at 5 - 1 = 4.
  const float depthSquared = radius * radius - (glm::dot(toCenter, toCenter) - along * along);
  if (depthSquared < 0 || along < std::sqrt(depthSquared)) return std::nullopt;
  return (along - std::sqrt(depthSquared)) / pace;
}

std::optional<float> MeshCollider::IntersectLocal(const Ray& ray) const {
  std::optional<float> nearest;
  const auto corner = [&](size_t i) { return mesh->positions[mesh->indices[i]]; };
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const std::optional<float> distance = CrossTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  }
  return nearest;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::optional<RaycastHit> nearest;
  ForEachCollider(layerMask, [&](Collider& collider) {
    const std::optional<float> distance = collider.isTrigger ? std::nullopt : collider.Intersect(ray);
    if (!distance || *distance > maxDistance) return;
    // Each hit shortens the reach for the rest: with hits at 8, 5 and 6, the last is refused.
    maxDistance = *distance;
    nearest = RaycastHit{collider, ray.At(*distance), *distance};
  });
  return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
  std::vector<Ref<Collider>> found;
  ForEachCollider(layerMask, [&](Collider& collider) {
    if (collider.Touches(center, radius)) found.emplace_back(collider);
  });
  return found;
}
