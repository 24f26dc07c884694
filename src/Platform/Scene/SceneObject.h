#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

// A named node of the scene tree: a transform, components and children, which it owns.
class SceneObject final : public Referable {
 public:
  ~SceneObject();

  // Identity.
  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  std::string Path() const;
  std::string tag;
  int layer = 0;  // 0..31; set it before the object wakes

  // Activation. IsActive is this object's own switch; IsActiveInTree also asks its ancestors.
  bool IsActive() const { return active_; }
  bool IsActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);

  // Tree. A top-level object's parent is the world's nameless root.
  SceneObject& AddChild(std::string name, Vec3 localPosition = {});
  Ref<SceneObject> Parent() const { return parent_; }
  void SetParent(SceneObject& parent, bool keepWorldPlacement = true);
  void SetSiblingIndex(size_t index);
  size_t ChildCount() const { return children_.size(); }
  SceneObject& Child(size_t index) const { return *children_.at(index); }
  // Snapshots, safe to walk while the tree changes. Descendants starts with this object.
  std::vector<Ref<SceneObject>> Children() const;
  std::vector<Ref<SceneObject>> Descendants(bool includeInactive = false);

  // Look-ups by a path of names ("Panel/Text") under this object, inactive children included.
  Ref<SceneObject> Find(std::string_view path) const;
  Ref<SceneObject> TryFind(std::string_view path) const;
  template <class T>
  Ref<T> Find(std::string_view path) const {
    return Find(path)->template Get<T>();
  }

  // Components. One added to a live tree outside Instantiate wakes before the next callbacks.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  Ref<T> TryGet() const;
  template <class T>
  Ref<T> Get() const;
  template <class T>
  std::vector<Ref<T>> GetAllInTree(bool includeInactive = false);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Transform.
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 Forward() const { return Rotation() * kForward; }
  void Rotate(Vec3 eulerDegrees);  // about its own axes
  void LookAt(Vec3 point);
  Vec3 TransformPoint(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  const Mat4& Matrix() const;  // local to world
  // Changes whenever Matrix does.
  unsigned MatrixVersion() const;

  // Takes effect at the end of the frame.
  void Destroy();
  // Moves the object to the top level, where scene changes spare it.
  void KeepAcrossScenes();

 private:
  friend class Lifecycle;

  SceneObject(std::string name, SceneObject* parent);
  void Attach(std::unique_ptr<Component> component, unsigned char phases);
  std::unique_ptr<SceneObject> Detach();
  void MarkMoved();
  void RefreshActivity();
  [[noreturn]] void FailToGet(const std::type_info& type) const;

  std::string name_;
  SceneObject* parent_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable Mat4 matrix_;
  mutable unsigned matrixVersion_ = 0;
  mutable bool moved_ = true;
  bool active_ = true;
  bool activeInTree_ = true;
  bool keptAcrossScenes_ = false;
};

// A template of scene objects: what to call a copy, and how to build one.
struct Prefab {
  std::string name;
  std::function<void(SceneObject&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy named after the prefab plus "(Clone)". It wakes at once and starts after the running
// callback has returned. Without a position or rotation it keeps those its builder gave it.
Ref<SceneObject> Instantiate(const Prefab& prefab);
Ref<SceneObject> Instantiate(const Prefab& prefab, SceneObject& parent);
Ref<SceneObject> Instantiate(const Prefab& prefab, Vec3 position);
Ref<SceneObject> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation);

// Global look-ups see active objects only; the first name of the path may be any of them.
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> TryFindObject(std::string_view path);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
  constexpr auto overrides = [](auto callback) {
    return !std::is_same_v<decltype(callback), void (Component::*)()>;
  };
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  static_cast<Component&>(added).classNumber_ = Component::ClassNumber<T>();
  Attach(std::move(component), (overrides(&T::Update) ? Component::kUpdate : 0) |
                                   (overrides(&T::LateUpdate) ? Component::kLateUpdate : 0) |
                                   (overrides(&T::FixedUpdate) ? Component::kFixedUpdate : 0));
  return added;
}

template <class T>
Ref<T> SceneObject::TryGet() const {
  for (const auto& component : components_) {
    if (T* found = component->As<T>()) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> SceneObject::Get() const {
  Ref<T> found = TryGet<T>();
  if (!found) FailToGet(typeid(T));
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInTree(bool includeInactive) {
  std::vector<Ref<T>> all;
  for (const Ref<SceneObject>& object : Descendants(includeInactive)) {
    if (Ref<T> found = object->TryGet<T>()) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> Component::Get() const {
  return object_->Get<T>();
}

template <class T>
Ref<T> Component::TryGet() const {
  return object_->TryGet<T>();
}
