/*
 * Finds the road piece under a walking human pawn with a ray cast downward, and lowers the alpha
 * of the vertices near the hit. The new colours go to the piece's InteractiveItemScript, which
 * applies them at its next fade, and the piece is kept in items for WalksOn.
 */
#include "Scripts/_Scenery/NewVertexColorScript.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Time.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/_Scenery/InteractiveItemScript.h"

void NewVertexColorScript::Awake() {
  pclass = Get<PlayerClass>();
}

void NewVertexColorScript::Update() {
  if (pclass->isIA || !pclass->isMoving) return;
  const std::optional<RaycastHit> hit = Physics::Raycast({Object().Position(), -kUp}, raycastLength);
  if (!hit) return;
  // Cleared only after a hit: a ray that meets nothing keeps the last piece, while one that meets
  // something other than road forgets it.
  items.clear();
  if (hit->collider->Object().Name() != "Route") return;
  items.emplace_back(hit->collider->Object());
  if (hit->collider->As<MeshCollider>()) PaintAround(*hit);
}

bool NewVertexColorScript::WalksOn(SceneObject& piece) const {
  return std::ranges::count(items, Ref(piece)) > 0;
}

void NewVertexColorScript::PaintAround(const RaycastHit& hit) const {
  const SceneObject& piece = hit.collider->Object();
  const auto renderer = piece.TryGet<MeshRenderer>();
  const auto scenery = piece.TryGet<InteractiveItemScript>();
  if (!renderer || !scenery) return;
  const std::vector<Vec3>& vertices = renderer->GetMesh()->positions;
  std::vector<Color> colors = renderer->Colors();
  for (size_t i = 0; i < colors.size(); ++i) {
    // Vertices are in the piece's own space, so each is brought into the world before it is
    // measured against the hit.
    if (glm::distance(piece.TransformPoint(vertices[i]), hit.point) > radius) continue;
    colors[i].a = Lerp(colors[i].a, 0.f, speedFade * Time::Delta());
  }
  scenery->vertexcolors = std::move(colors);
}
