/*
 * Works out a frame's matrices, scene size and depth conversion from a camera.
 */
#include "Backend/Render/View.h"

const std::string View::kDepthSource = R"(
uniform sampler2D uDepth;
uniform vec4 uUnproject;

float DistanceOf(float depth) {
  return (uUnproject.x * depth + uUnproject.y) / (uUnproject.z * depth + uUnproject.w);
}
)";

// `toCamera` must stay declared before `toClip` and `distancePlane`, which are built from it.
View::View(const Camera& camera, glm::ivec2 windowSize, float renderScale)
    : camera(camera),
      windowSize(windowSize),
      sceneSize(glm::max(glm::ivec2(glm::round(Vec2(windowSize) * std::clamp(renderScale, 0.25f, 2.f))), 1)),
      toCamera(camera.View()),
      toClip(camera.Projection() * toCamera),
      distancePlane(glm::transpose(toCamera)[2]) {}

// One term is zero: an orthographic pixel has the same size at every distance.
Vec2 View::PixelSize() const {
  const Vec2 halfHeight = camera.orthographic ? Vec2(0, camera.orthographicSize)
                                              : Vec2(std::tan(glm::radians(camera.fieldOfView) / 2), 0);
  return halfHeight * 2.f / float(sceneSize.y);
}

void View::SetDepth(const Gl::Program& program, const Gl::Texture& depth) const {
  const float near = camera.nearPlane;
  const float far = camera.farPlane;
  program.Set("uDepth", depth, 1);
  // In perspective with planes at 1 and 100, depth 0 gives 100 / 100 = 1 and depth 1 gives 100 /
  // (100 - 99) = 100.
  program.Set("uUnproject",
              camera.orthographic ? Vec4(far - near, near, 0, 1) : Vec4(0, near * far, near - far, far));
}
