/*
 * Renders the depth of shadow casters into two maps of equal size, working in the light's own
 * space. Each update aims the light, tracks which casters have moved, and checks that the covered
 * box still suits the view. Settled casters go into `kept_`; `current_`, the map handed out, is
 * `kept_` with the moving ones drawn over it. Whatever makes the kept depth wrong sets `stale_`,
 * which forces a full redraw within the same update.
 */
#include "Backend/Render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr int kSize = 1536;
constexpr float kMargin = 0.1f;  // of the needed size, on each side
constexpr long kFramesToSettle = 150;
// Settled casters that are not in the kept map are redrawn each frame until together they pass
// this many indices; then one full redraw takes them in.
constexpr size_t kMostUnkeptIndices = 30000;
// Inside out, so that IsEmpty holds and a Union with a real box gives that box back.
constexpr Bounds kNothing{Vec3(1e9f), Vec3(-1e9f)};

const char* const kVertex = R"(
uniform mat4 uToTexture;
void main() {
  vec3 point = (uToTexture * vec4(WorldPosition(), 1.0)).xyz;
  gl_Position = vec4(point * 2.0 - 1.0, 1.0);
}
)";

Bounds Union(const Bounds& a, const Bounds& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Bounds Intersection(const Bounds& a, const Bounds& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(const Bounds& bounds) {
  return glm::any(glm::greaterThan(bounds.min, bounds.max));
}

// Boxes the view's cross-sections at the near plane and at the shadow distance. With a 90° field
// of view, the section at distance 10 reaches 10 up and 10 down.
Bounds SeenFromLight(const View& view, const Mat4& toLight) {
  const Mat4 matrix = toLight * glm::inverse(view.toCamera);
  Bounds seen = kNothing;
  for (const float distance :
       {view.camera.nearPlane, std::min(view.camera.shadowDistance, view.camera.farPlane)}) {
    const Vec2 half = Vec2(view.sceneSize) * glm::dot(view.PixelSize(), Vec2(distance, 1)) / 2.f;
    seen = Union(seen, Bounds{Vec3(-half, distance), Vec3(half, distance)}.Transformed(matrix));
  }
  return seen;
}

}  // namespace

ShadowMap::ShadowMap()
    : shader_(MeshDrawer::kVertexSource + kVertex, "void main() {}"),
      kept_(glm::ivec2(kSize), GL_DEPTH_COMPONENT16, Gl::Texture::Sampling::Nearest),
      current_(glm::ivec2(kSize), GL_DEPTH_COMPONENT16, Gl::Texture::Sampling::Compared) {}

Mat4 ShadowMap::ToTexture() const {
  return glm::translate(glm::scale(Mat4(1), 1.f / covered_.Size()), -covered_.min) * toLight_;
}

float ShadowMap::TexelSize() const {
  return std::max(covered_.Size().x, covered_.Size().y) / kSize;
}

void ShadowMap::Update(const View& view, const std::vector<const MeshRenderer*>& meshes, MeshDrawer& drawer) {
  ++frame_;
  Aim(view.camera.lightDirection);
  std::vector<Entry> casters = Track(meshes);
  if (const Bounds needed = Needed(view, casters); !IsEmpty(needed) && !Suits(needed)) {
    // A need 20 wide gets 2.5 on each side and so a box of 25, well under the 36 at which Suits
    // would turn it down.
    const Vec3 margin = needed.Size() * kMargin + 0.5f;
    covered_ = {needed.min - margin, needed.max + margin};
    stale_ = true;
  }
  size_t unkeptIndices = 0;
  // Needs the final `covered_`. A kept caster falls outside only when that box has just changed,
  // and then `stale_` is already set.
  std::erase_if(casters, [&](const Entry& entry) {
    Caster& caster = *entry.second;
    const bool outside = IsEmpty(Intersection(caster.bounds, covered_));
    if (outside) caster.kept = false;
    if (!outside && !caster.kept && HasSettled(caster)) unkeptIndices += caster.mesh->indices.size();
    return outside;
  });
  if (stale_ || unkeptIndices > kMostUnkeptIndices) DrawKept(casters, drawer);
  DrawMoving(casters, drawer);
}

void ShadowMap::Aim(Vec3 direction) {
  if (direction == direction_) return;
  direction_ = direction;
  // With the map's x as near the road's as the light allows, the long side of the view lies along it.
  const Vec3 up = glm::cross(direction, kRight);
  toLight_ = glm::mat4_cast(glm::inverse(LookRotation(direction, glm::length(up) > 0.01f ? up : kUp)));
  // Their bounds are in the old light space. Track enters the casters afresh and counts them as
  // settled at once.
  casters_.clear();
  stale_ = true;
}

std::vector<ShadowMap::Entry> ShadowMap::Track(const std::vector<const MeshRenderer*>& meshes) {
  std::vector<Entry> present;
  for (const MeshRenderer* renderer : meshes) {
    if (!renderer->castsShadow || renderer->color.a < 0.5f) continue;
    Caster& caster = casters_[renderer];
    const unsigned version = renderer->Object().MatrixVersion();
    if (!caster.object || caster.matrixVersion != version || caster.mesh != renderer->GetMesh().get()) {
      // Comes before the assignment below, which resets `kept`: the old depth is still in the kept
      // map.
      stale_ |= caster.kept;
      const Bounds bounds = renderer->GetMesh()->bounds.Transformed(toLight_ * renderer->Object().Matrix());
      // A newcomer counts as settled from the start; a known caster that changed waits 150
      // updates.
      caster = {renderer->Object(), renderer->GetMesh().get(), version, bounds,
                caster.object ? frame_ : -kFramesToSettle};
    }
    caster.seenAt = frame_;
    present.emplace_back(renderer, &caster);
  }
  // Renderers that stopped casting or faded below half opacity go too. The pointers in `present`
  // stay good, as erasing from an unordered_map leaves its other elements in place.
  std::erase_if(casters_, [&](const auto& item) {
    const bool gone = item.second.seenAt != frame_;
    stale_ |= gone && item.second.kept;
    return gone;
  });
  return present;
}

Bounds ShadowMap::Needed(const View& view, const std::vector<Entry>& casters) const {
  Bounds seen = SeenFromLight(view, toLight_);
  seen.min.z -= view.camera.shadowDistance / 2;  // what is out of sight toward the light still casts
  Bounds needed = kNothing;
  for (const auto& [renderer, caster] : casters) {
    if (const Bounds part = Intersection(caster->bounds, seen); !IsEmpty(part)) needed = Union(needed, part);
  }
  return needed;
}

// Nothing may stick out, and the box may not be too loose, which would coarsen the texels: a need
// 10 wide accepts less than 19. Depth has no such limit.
bool ShadowMap::Suits(const Bounds& needed) const {
  const bool inside = Union(needed, covered_).Size() == covered_.Size();
  return inside && glm::all(glm::lessThan(Vec2(covered_.Size()), Vec2(needed.Size()) * 1.7f + 2.f));
}

bool ShadowMap::HasSettled(const Caster& caster) const {
  return frame_ - caster.movedAt >= kFramesToSettle;
}

void ShadowMap::DrawKept(const std::vector<Entry>& casters, MeshDrawer& drawer) {
  std::vector<const MeshRenderer*> still;
  for (const auto& [renderer, caster] : casters) {
    caster->kept = HasSettled(*caster);
    if (caster->kept) still.push_back(renderer);
  }
  kept_.Use();
  glClear(GL_DEPTH_BUFFER_BIT);
  Draw(kept_, std::move(still), drawer);
  // Makes DrawMoving copy the whole map, not just last frame's moving parts.
  touched_ = covered_;
  stale_ = false;
}

void ShadowMap::DrawMoving(const std::vector<Entry>& casters, MeshDrawer& drawer) {
  if (!IsEmpty(touched_)) {
    const auto texel = [&](Vec3 point, int pad) {
      // In a box 30 wide from 0, a point at 3 falls on texel 153, and a pad of -2 makes it 151,
      // which takes in edges lost to rounding.
      return glm::clamp(glm::ivec2((point - covered_.min) / covered_.Size() * float(kSize)) + pad, 0, kSize);
    };
    kept_.framebuffer.CopyTo(current_.framebuffer, texel(touched_.min, -2), texel(touched_.max, 2),
                             GL_DEPTH_BUFFER_BIT);
  }
  touched_ = kNothing;
  std::vector<const MeshRenderer*> moving;
  for (const auto& [renderer, caster] : casters) {
    if (caster->kept) continue;
    moving.push_back(renderer);
    touched_ = Union(touched_, caster->bounds);
  }
  Draw(current_, std::move(moving), drawer);
}

void ShadowMap::Draw(const Gl::Target& target, std::vector<const MeshRenderer*> meshes, MeshDrawer& drawer) {
  if (meshes.empty()) return;
  std::ranges::sort(meshes, {}, [](const MeshRenderer* renderer) { return renderer->GetMesh().get(); });
  target.Use();
  // The outermost texels stay clear, so that everything beyond the map is lit.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, kSize - 2, kSize - 2);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2);
  shader_.Use().Set("uToTexture", ToTexture());
  drawer.Draw(meshes);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}
