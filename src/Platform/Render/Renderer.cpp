/*
 * Keeps renderers in the live set, works out their world bounds and tells whether some camera sees
 * them. Mesh renderers also hold vertex colours of their own over the shared mesh.
 */
#include "Platform/Render/Renderer.h"

#include <algorithm>

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Service.h"

void Renderer::OnEnable() {
  LiveSet<Renderer>::Enter(*this);
}

void Renderer::OnDisable() {
  LiveSet<Renderer>::Leave(*this);
}

bool Renderer::IsVisible() const {
  return IsLive() && std::ranges::any_of(LiveSet<Camera>::All(), [&](const Camera* camera) {
           // The layer bit comes first, so bounds are tested only for cameras that draw this
           // layer.
           return (camera->cullingMask >> Object().layer & 1) && camera->Sees(WorldBounds());
         });
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
  mesh_ = std::move(mesh);
  // Own colours match the old mesh's vertex count, so they can't be kept.
  ownColors_.clear();
  colorsVersion_ = 0;
  boundsVersion_ = 0;
}

Bounds MeshRenderer::WorldBounds() const {
  const unsigned version = Object().MatrixVersion();
  if (std::exchange(boundsVersion_, version) != version)
    bounds_ = mesh_->bounds.Transformed(Object().Matrix());
  return bounds_;
}

std::vector<Color> MeshRenderer::Colors() const {
  std::vector<Color> colors = BaseColors();
  for (Color& vertex : colors) vertex.a = vertex.a * alphaMap_.x + alphaMap_.y;
  return colors;
}

void MeshRenderer::SetColors(std::vector<Color> colors) {
  if (colors.size() != mesh_->positions.size())
    throw std::invalid_argument("A mesh takes one colour a vertex");
  ownColors_ = std::move(colors);
  // The colours given already hold their final alpha; keeping an earlier fade would apply it twice
  // to what Colors returned.
  alphaMap_ = {1, 0};
  ++colorsVersion_;
}

void MeshRenderer::FadeAlpha(float alpha, float t) {
  // From (1, 0), going half way to alpha 1 gives (0.5, 0.5): a base alpha of 0 shows as 0.5, and 1
  // stays 1.
  alphaMap_ = Lerp(alphaMap_, Vec2(0, alpha), t);
}

Bounds SpriteRenderer::WorldBounds() const {
  Bounds local{Vec3(-pivot * size, 0), Vec3((1.f - pivot) * size, 0)};
  if (facesCamera) {
    // The picture may turn any way about its pivot, so the box reaches as far as its furthest
    // corner on every side.
    const float reach = glm::length(glm::max(glm::abs(local.min), glm::abs(local.max)));
    local = {Vec3(-reach), Vec3(reach)};
  }
  return local.Transformed(Object().Matrix());
}
