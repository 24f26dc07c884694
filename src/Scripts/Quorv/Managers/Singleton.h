#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Quorv::Managers {

// A new top-level object with a T, which wakes at once.
template <class T>
Ref<T> MakeManager(const std::string& objectName) {
  const Ref<SceneObject> object = Instantiate({objectName, [](SceneObject& made) { made.Add<T>(); }});
  object->SetName(objectName);
  return object->Get<T>();
}

// Makes `candidate` the one instance. False when another already is, and then the candidate's object is
// destroyed.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& candidate) {
  if (!instance) instance = candidate;
  if (instance.Pointer() != &candidate) candidate.Object().Destroy();
  return instance.Pointer() == &candidate;
}

}  // namespace Quorv::Managers
