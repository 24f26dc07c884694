/*
 * Builds, edits and searches the tree of scene objects. Each object below the root is owned by its
 * parent's children_, so moving and reordering take it out with Detach and put the owner back
 * elsewhere. Activity in the tree is cached in activeInTree_; SetActive and SetParent refresh it
 * for the subtree and then let Lifecycle sync the components. Global look-ups start from
 * Lifecycle's name index, which AddChild and SetName keep up to date.
 */
#include "Platform/Scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Scheduler.h"

namespace {

// "a/b/c" gives "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

SceneObject* Resolve(const SceneObject& from, std::string_view path, bool activeOnly) {
  const auto [name, rest] = SplitPath(path);
  for (size_t i = 0; i < from.ChildCount(); ++i) {
    SceneObject& child = from.Child(i);
    if (child.Name() != name || (activeOnly && !child.IsActive())) continue;
    // A dead end goes on to the next sibling: with two children "A", of which only the second has
    // a "B", "A/B" is still found.
    if (SceneObject* found = rest.empty() ? &child : Resolve(child, rest, activeOnly)) return found;
  }
  return nullptr;
}

void Collect(SceneObject& top, bool includeInactive, std::vector<Ref<SceneObject>>& all) {
  all.emplace_back(top);
  for (size_t i = 0; i < top.ChildCount(); ++i) {
    // An inactive child is left out with everything below it, while the top itself is always
    // included.
    if (includeInactive || top.Child(i).IsActive()) Collect(top.Child(i), includeInactive, all);
  }
}

Ref<SceneObject> BuildCopy(const Prefab& prefab, SceneObject& parent,
                           const std::function<void(SceneObject&)>& place) {
  if (!prefab) throw MissingReference(fmt::format("Copy of the empty template \"{}\"", prefab.name));
  SceneObject& copy = parent.AddChild(prefab.name + "(Clone)");
  Service<Lifecycle>().Build(copy, [&] {
    prefab.build(copy);
    // Placed inside the build, so that Awake already sees the final position.
    if (place) place(copy);
  });
  return copy;
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name_(std::move(name)), parent_(parent), activeInTree_(!parent || parent->activeInTree_) {}

SceneObject::~SceneObject() {
  // Frees the children before this object's components, which as members would otherwise go first.
  children_.clear();
  Expire(IsReferred() ? name_ : "");
}

void SceneObject::SetName(std::string name) {
  // Has to come before the change, as Unindex finds the entry by the current name.
  Service<Lifecycle>().Unindex(*this);
  name_ = std::move(name);
  Service<Lifecycle>().Index(*this);
}

std::string SceneObject::Path() const {
  // The root's empty name is left out: a top-level object gives "Panel", its child "Panel/Text".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
  const bool activeInTree = active_ && (!parent_ || parent_->activeInTree_);
  // When this object's state in the tree stays the same, so does that of everything below it.
  if (activeInTree == activeInTree_) return;
  // Branches switched off themselves are skipped, as they stay inactive either way. All flags
  // change before any callback runs, so callbacks see one consistent state.
  for (const Ref<SceneObject>& object : Descendants()) object->activeInTree_ = activeInTree;
  if (!activeInTree) {
    // Comes before the sync, so the routines have been stopped by the time OnDisable is called.
    Service<Scheduler>().StopWhere(
        [](const RoutineTask& task) { return !task.owner || !task.owner->Object().IsActiveInTree(); });
  }
  Service<Lifecycle>().SyncTree(*this);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
  SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name), this));
  child.position_ = localPosition;
  Service<Lifecycle>().Index(child);
  return child;
}

// Hands ownership to the caller; dropping the result frees the object. It needs a parent, so it
// cannot be used on the root, and it leaves parent_ as it was.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<SceneObject>::get);
  // Moved out first, because erasing a slot that still owned the object would destroy it.
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPlacement) {
  if (&parent == parent_) return;
  const auto scaleOf = [](const Mat4& m) {
    return Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
  };
  // World placement is read while the old parent still applies.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  // Per axis: from a parent of scale 2 to one of scale 4 the factor is 0.5, so a local scale of 3
  // becomes 1.5 and the world size stays 6. The floor avoids division by zero.
  const Vec3 rescale = scaleOf(parent_->Matrix()) / glm::max(scaleOf(parent.Matrix()), 1e-6f);
  // Detach searches the old parent's children, so parent_ may change only afterwards.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  MarkMoved();
  if (keepWorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(scale_ * rescale);
  }
  // The new parent may differ in activity from the old one.
  RefreshActivity();
}

void SceneObject::SetSiblingIndex(size_t index) {
  auto& siblings = parent_->children_;
  std::unique_ptr<SceneObject> self = Detach();
  // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C. A
  // larger index than there are siblings puts it last.
  siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), std::move(self));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

std::vector<Ref<SceneObject>> SceneObject::Descendants(bool includeInactive) {
  std::vector<Ref<SceneObject>> all;
  Collect(*this, includeInactive, all);
  return all;
}

Ref<SceneObject> SceneObject::TryFind(std::string_view path) const {
  return Resolve(*this, path, false);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  if (Ref<SceneObject> found = TryFind(path)) return found;
  throw MissingReference(fmt::format("No object \"{}\" under \"{}\"", path, Path()));
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned char phases) {
  component->object_ = this;
  component->phases_ = phases;
  // Queued even during a build. The sync at the end of the build usually wakes it first, and the
  // queued one then changes nothing.
  Service<Lifecycle>().Added(*components_.emplace_back(std::move(component)));
}

void SceneObject::FailToGet(const std::type_info& type) const {
  throw MissingReference(fmt::format("No {} on \"{}\"", TypeName(type), Path()));
}

void SceneObject::Destroy() {
  Service<Lifecycle>().Doom(*this);
}

void SceneObject::KeepAcrossScenes() {
  // DestroyScene looks for the flag on the root's children only, so a kept object further down
  // would go with its top.
  SetParent(Service<Lifecycle>().Root());
  keptAcrossScenes_ = true;
}

Ref<SceneObject> Instantiate(const Prefab& prefab) {
  return Instantiate(prefab, Service<Lifecycle>().Root());
}

Ref<SceneObject> Instantiate(const Prefab& prefab, SceneObject& parent) {
  return BuildCopy(prefab, parent, nullptr);
}

Ref<SceneObject> Instantiate(const Prefab& prefab, Vec3 position) {
  return BuildCopy(prefab, Service<Lifecycle>().Root(),
                   [&](SceneObject& copy) { copy.SetPosition(position); });
}

Ref<SceneObject> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
  return BuildCopy(prefab, Service<Lifecycle>().Root(), [&](SceneObject& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Ref<SceneObject> TryFindObject(std::string_view path) {
  const auto [name, rest] = SplitPath(path);
  for (SceneObject* first : Service<Lifecycle>().Named(name)) {
    if (!first->IsActiveInTree()) continue;
    // As the first object is active in the tree, checking each further child's own switch is
    // enough.
    if (SceneObject* found = rest.empty() ? first : Resolve(*first, rest, true)) return found;
  }
  return nullptr;
}

Ref<SceneObject> FindObject(std::string_view path) {
  if (Ref<SceneObject> found = TryFindObject(path)) return found;
  throw MissingReference(fmt::format("No active object \"{}\"", path));
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  // Starting at the root without inactive branches leaves only objects active in the tree.
  std::vector<Ref<SceneObject>> found = Service<Lifecycle>().Root().Descendants();
  std::erase_if(found, [&](const Ref<SceneObject>& object) { return object->tag != tag; });
  return found;
}
