#pragma once

#include "Backend/Gl/Program.h"
#include "Platform/Render/Camera.h"

// One frame's look through a camera.
struct View {
  View(const Camera& camera, glm::ivec2 windowSize, float renderScale);

  bool Shows(const SceneObject& object) const { return (camera.cullingMask >> object.layer & 1) != 0; }
  float DistanceTo(Vec3 point) const { return glm::dot(distancePlane, Vec4(point, 1)); }
  // The world size of a scene pixel is x × distance + y.
  Vec2 PixelSize() const;

  // Null unless the camera has this image effect switched on.
  template <class T>
  const T* Effect() const {
    const T* effect = camera.TryGet<T>().Pointer();
    return effect && effect->IsLive() ? effect : nullptr;
  }

  // Shader source for reading the depth buffer, and the values that it needs.
  static const std::string kDepthSource;
  void SetDepth(const Gl::Program& program, const Gl::Texture& depth) const;

  const Camera& camera;
  glm::ivec2 windowSize;
  glm::ivec2 sceneSize;  // of the 3D view, which is stretched over the window
  Mat4 toCamera;
  Mat4 toClip;
  Vec4 distancePlane;
};
