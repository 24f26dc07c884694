#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Service.h"

// The inside of the scene tree: who wakes, starts, updates and dies, and when. For the Scene folder only.
class Lifecycle : public WorldService {
 public:
  Lifecycle();

  SceneObject& Root() { return *root_; }

  // Nothing wakes while `builder` runs; then everything under `top` does, in tree order.
  void Build(SceneObject& top, const std::function<void()>& builder);
  void Added(Component& component) { toWake_.emplace_back(component); }
  // Brings the component in line with its own switch and its object's activity.
  void Sync(Component& component);
  void SyncTree(SceneObject& top);

  void StartPending();
  void Update();
  void LateUpdate();
  void FixedUpdate();

  void Doom(SceneObject& object) { doomed_.emplace_back(object); }
  void DestroyDoomed();
  void DestroyScene(bool evenKeptObjects);

  void Index(SceneObject& object) { byName_[object.Name()].push_back(&object); }
  void Unindex(SceneObject& object);
  const std::vector<SceneObject*>& Named(std::string_view name) const;

 private:
  void Wake(Component& component);
  void Enlist(Component& component);
  void TidyPhases();
  void RunPhase(size_t phase, void (Component::*callback)());
  void DestroyNow(const std::vector<Ref<SceneObject>>& tops);

  std::map<std::string, std::vector<SceneObject*>, std::less<>> byName_;
  std::unique_ptr<SceneObject> root_;
  std::vector<Ref<Component>> toWake_;
  std::vector<Ref<Component>> toStart_;
  std::vector<Ref<SceneObject>> doomed_;
  std::array<std::vector<Component*>, 3> phases_;
  unsigned nextOrder_ = 0;
  int building_ = 0;
  bool phasesUntidy_ = false;
};

std::string TypeName(const std::type_info& type);
void ReportFailure(const Component* owner, const std::exception& failure);
