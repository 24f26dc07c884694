/*
 * Converts between world, camera and screen space, picks the top camera and tests bounds against
 * the view. HalfView gives the screen conversions and the orthographic projection one measure of
 * what is seen, so that picking agrees with drawing.
 */
#include "Platform/Render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Scene/Device.h"

namespace {

// Half the width and height that the camera sees at a distance.
Vec2 HalfView(const Camera& camera, float distance) {
  // The distance has no effect in an orthographic view, which is why Projection can pass 0. A
  // field of view of 90 at distance 10 gives a half height of 10.
  const float half = camera.orthographic ? camera.orthographicSize
                                         : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  return {half * Service<Device>().Aspect(), half};
}

}  // namespace

void Camera::OnEnable() {
  LiveSet<Camera>::Enter(*this);
}

void Camera::OnDisable() {
  LiveSet<Camera>::Leave(*this);
}

Ref<Camera> Camera::Top() {
  Camera* top = nullptr;
  for (Camera* camera : LiveSet<Camera>::All()) {
    // Among equal depths the later in the live set wins.
    if (!top || camera->depth >= top->depth) top = camera;
  }
  return top;
}

Mat4 Camera::View() const {
  // Uses rotation and position alone, so the object's scale doesn't affect the view.
  return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection() const {
  if (!orthographic) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Service<Device>().Aspect(), nearPlane, farPlane);
  }
  const Vec2 half = HalfView(*this, 0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float distance) const {
  // Maps 0 to the screen size onto -1 to 1: x = 600 on a width of 800 gives 0.5.
  const Vec2 fromCenter = point / Vec2(Service<Device>().screenSize) * 2.f - 1.f;
  return Object().Position() + Object().Rotation() * Vec3(fromCenter * HalfView(*this, distance), distance);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Going through a point on each plane serves both projections. Distances along the ray count
  // from the near plane, not from the camera.
  const Vec3 origin = ScreenToWorldPoint(point, nearPlane);
  return {origin, glm::normalize(ScreenToWorldPoint(point, farPlane) - origin)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
  // Keeps the division finite for a point level with the camera. Behind it, x and y still come out
  // as numbers, so a caller must look at the sign of z.
  const Vec2 fromCenter = Vec2(seen) / HalfView(*this, std::max(std::abs(seen.z), 1e-4f));
  return {(fromCenter + 1.f) * 0.5f * Vec2(Service<Device>().screenSize), seen.z};
}

bool Camera::Sees(const Bounds& bounds) const {
  const FrustumKey key{Object().MatrixVersion(), fieldOfView, orthographicSize, Service<Device>().Aspect()};
  if (std::exchange(frustumKey_, key) != key) {
    const Mat4 clip = Projection() * View();
    for (size_t i = 0; i < frustum_.size(); ++i) {
      // Each pair of planes is w + axis and w - axis for x, y and z, positive inside. They aren't
      // normalized, as only the sign is used.
      frustum_[i] = glm::row(clip, 3) + glm::row(clip, int(i / 2)) * (i % 2 ? -1.f : 1.f);
    }
  }
  const Vec3 center = bounds.Center();
  const Vec3 half = bounds.Size() * 0.5f;
  return std::ranges::all_of(frustum_, [&](const Vec4& plane) {
    // Tests the box's furthest corner along the plane's normal, so a box is refused only when
    // wholly outside one plane.
    return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}
