/*
 * Moves a body in fixed steps and tells its object's components which triggers it enters and
 * leaves. Impulses and forces change the velocities alone; Fly turns those into motion. Triggers
 * are tested after the move, and only when the object's matrix version has changed.
 */
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>

#include "Platform/Physics/ColliderSet.h"
#include "Platform/Scene/Signal.h"
#include "Platform/Scene/Time.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr float kFloorGrip = 0.7f;
constexpr float kInverseInertia = 10;

// Calls `callback` on the components of `body` for each of `triggers` that is not among `others`.
void Report(SceneObject& body, const std::vector<Ref<SceneObject>>& triggers,
            const std::vector<Ref<SceneObject>>& others, void (Component::*callback)(SceneObject&)) {
  for (const Ref<SceneObject>& trigger : triggers) {
    // An empty reference is skipped, because the callback needs an object to refer to.
    if (!trigger || std::ranges::find(others, trigger) != others.end()) continue;
    // Goes by index and reads the size afresh each time, since a callback may add or remove
    // components.
    for (size_t i = 0; i < body.Components().size(); ++i) {
      Component& component = *body.Components()[i];
      RunGuarded(&component, [&] { (component.*callback)(*trigger); });
    }
  }
}

}  // namespace

void Rigidbody::FixedUpdate() {
  if (!isKinematic) Fly();
  const unsigned version = Object().MatrixVersion();
  if (std::exchange(testedVersion_, version) != version) ReportTriggers();
}

void Rigidbody::AddRelativeImpulse(Vec3 impulse) {
  velocity += Object().Rotation() * impulse;
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position) {
  velocity += force * Time::kFixedStep;
  // The further the line of the force passes from the object's position, the more it spins the
  // body; through that position it adds no spin.
  angularVelocity += glm::cross(position - Object().Position(), force) * kInverseInertia * Time::kFixedStep;
}

void Rigidbody::Fly() {
  if (useGravity) velocity.y -= kGravity * Time::kFixedStep;
  Vec3 position = Object().Position() + velocity * Time::kFixedStep;
  // A body already rising is left alone, so one bounce isn't turned back down. Falling at 5 with
  // bounciness 0.4, it leaves at 2.
  if (position.y < floorHeight && velocity.y < 0) {
    position.y = floorHeight;
    velocity *= Vec3(kFloorGrip, -bounciness, kFloorGrip);
    angularVelocity *= kFloorGrip;
  }
  Object().SetPosition(position);
  // Normalized so that rounding doesn't build up over many steps.
  Object().SetRotation(glm::normalize(Quat(angularVelocity * Time::kFixedStep) * Object().Rotation()));
}

void Rigidbody::ReportTriggers() {
  const Ref<Collider> own = TryGet<Collider>();
  if (!own) return;
  const Bounds bounds = own->WorldBounds();
  std::vector<Ref<SceneObject>> met;
  for (const Collider* trigger : Service<ColliderSet>().triggers) {
    // The body counts as a sphere as wide as its bounds are on x.
    if (&trigger->Object() != &Object() && trigger->Touches(bounds.Center(), bounds.Size().x / 2)) {
      met.emplace_back(trigger->Object());
    }
  }
  // Stored before the callbacks run. From {A, B} to {B, C}, A gets an exit, then C an enter, and B
  // nothing.
  const std::vector<Ref<SceneObject>> before = std::exchange(triggers_, met);
  Report(Object(), before, met, &Component::OnTriggerExit);
  Report(Object(), met, before, &Component::OnTriggerEnter);
}
