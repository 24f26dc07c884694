/*
 * Keeps world matrices lazily. Setters store local values and mark the object and its subtree
 * stale; Matrix rebuilds on the next read, and world-space setters convert through the parent
 * first.
 */
#include "Platform/Scene/SceneObject.h"

void SceneObject::MarkMoved() {
  // A stale matrix has only stale matrices below it.
  if (std::exchange(moved_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}

const Mat4& SceneObject::Matrix() const {
  if (!moved_) return matrix_;
  Mat4 local = glm::mat4_cast(rotation_);
  // Scaling the columns applies scale before rotation: (2, 1, 1) doubles the first column alone.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(position_, 1);
  // Refreshing the parent first keeps a fresh matrix from sitting below a stale one, which the
  // early return in MarkMoved relies on.
  matrix_ = parent_ ? parent_->Matrix() * local : local;
  moved_ = false;
  ++matrixVersion_;
  return matrix_;
}

unsigned SceneObject::MatrixVersion() const {
  // Rebuilds first so that a pending move counts; several moves between reads add one.
  Matrix();
  return matrixVersion_;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(rotation_, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

Quat SceneObject::Rotation() const {
  return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::Rotate(Vec3 eulerDegrees) {
  SetLocalRotation(glm::normalize(rotation_ * Euler(eulerDegrees)));
}

void SceneObject::LookAt(Vec3 point) {
  SetRotation(LookRotation(point - Position()));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 axes(Matrix());
  // A zero scale flattens an axis and leaves no inverse, so the result is the zero vector.
  if (glm::determinant(axes) == 0) return {};
  return glm::inverse(axes) * (world - Position());
}
