#pragma once

#include <unordered_map>
#include <vector>

#include "Backend/Render/MeshDrawer.h"
#include "Backend/Render/View.h"

// The depth of the scene as the light sees it. What stands still is drawn once into a kept copy, which
// covers more than the view needs; a frame only wipes and redraws what moves.
class ShadowMap {
 public:
  ShadowMap();

  void Update(const View& view, const std::vector<const MeshRenderer*>& meshes, MeshDrawer& drawer);

  const Gl::Texture& Texture() const { return current_.texture; }
  Mat4 ToTexture() const;  // from world space
  float TexelSize() const;

 private:
  struct Caster {
    Ref<SceneObject> object;
    const Mesh* mesh = nullptr;
    unsigned matrixVersion = 0;
    Bounds bounds;  // in light space
    long movedAt = 0;
    long seenAt = 0;
    bool kept = false;
  };

  using Entry = std::pair<const MeshRenderer*, Caster*>;

  void Aim(Vec3 direction);
  std::vector<Entry> Track(const std::vector<const MeshRenderer*>& meshes);
  Bounds Needed(const View& view, const std::vector<Entry>& casters) const;
  bool Suits(const Bounds& needed) const;
  bool HasSettled(const Caster& caster) const;
  void DrawKept(const std::vector<Entry>& casters, MeshDrawer& drawer);
  void DrawMoving(const std::vector<Entry>& casters, MeshDrawer& drawer);
  void Draw(const Gl::Target& target, std::vector<const MeshRenderer*> meshes, MeshDrawer& drawer);

  Gl::Shader shader_;
  Gl::Target kept_;
  Gl::Target current_;
  std::unordered_map<const MeshRenderer*, Caster> casters_;
  Vec3 direction_;
  Mat4 toLight_;
  Bounds covered_{Vec3(0), Vec3(1)};  // in light space
  Bounds touched_;                    // where `current_` differs from `kept_`
  long frame_ = 0;
  bool stale_ = true;
};
