#pragma once

#include "Scenes/Gallery/Gallery.h"

class Camera;

// The set of the benches that move a camera: a garden island with a round path, at the stage's origin.
namespace Garden {

inline constexpr float kPathRadius = 9;

// Returns the groups of the things that stand in it, each of which is an object of its own.
std::vector<Ref<SceneObject>> Build(SceneObject& stage);
// A traveller who walks around the path for ever, clockwise when seen from above.
SceneObject& AddWalker(SceneObject& stage);
// A point above the path, `turns` of the way around.
Vec3 OnPath(float turns, float height = 0);
// In front of the gallery's own.
Camera& AddCamera(SceneObject& parent, Vec3 position);
// A card along the page's foot that says `about`. Returns the row for its buttons.
SceneObject& AddConsole(SceneObject& panel, Ui::Name about);

}  // namespace Garden
