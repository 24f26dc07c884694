/*
 * Decides when components wake, start, get their frame callbacks and die. Added components queue
 * in toWake_, and live ones that have not started queue in toStart_. RunPhase empties both queues,
 * tidies the lists in phases_ and then makes the calls. Sync alone changes live_, so enabling,
 * activation and waking all pass through it. The lists in phases_ and byName_ hold raw pointers,
 * which DestroyNow has to clear before it frees the objects.
 */
#include "Platform/Scene/Lifecycle.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Scheduler.h"
#include "Platform/Scene/Signal.h"

namespace {

void Call(Component& component, void (Component::*callback)()) {
  try {
    (component.*callback)();
  } catch (const std::exception& failure) {
    ReportFailure(&component, failure);
  }
}

void CollectComponents(const SceneObject& top, std::vector<Component*>& all) {
  for (const auto& component : top.Components()) all.push_back(component.get());
  for (size_t i = 0; i < top.ChildCount(); ++i) CollectComponents(top.Child(i), all);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free as the deleter. It gives null on failure, and
  // then the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

void ReportFailure(const Component* owner, const std::exception& failure) {
  if (!owner) return Log::Error("{}", failure.what());
  Log::Error("{} (in {} on \"{}\")", failure.what(), TypeName(typeid(*owner)), owner->Object().Path());
}

void RunGuarded(const Component* owner, const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    ReportFailure(owner, failure);
  }
}

Lifecycle::Lifecycle() : root_(new SceneObject("", nullptr)) {}

void Lifecycle::Build(SceneObject& top, const std::function<void()>& builder) {
  ++building_;
  try {
    builder();
  } catch (...) {
    // Without this step a throwing builder would leave the count above 0, and nothing could wake
    // again.
    --building_;
    throw;
  }
  // Builds nest when a builder instantiates another prefab. The inner one only brings the count
  // from 2 to 1, so waking waits for the outermost.
  if (--building_ == 0) SyncTree(top);
}

void Lifecycle::SyncTree(SceneObject& top) {
  // The list is taken before any callback runs, because callbacks may add or move objects.
  std::vector<Component*> components;
  CollectComponents(top, components);
  for (Component* component : components) Sync(*component);
}

void Lifecycle::Sync(Component& component) {
  if (!component.awake_ && building_ == 0 && component.Object().IsActiveInTree()) Wake(component);
  // Worked out after Wake, since Awake may have disabled the component or deactivated its object.
  // A nested Sync may also have done the work already, and then the next line returns.
  const bool live = component.awake_ && component.enabled_ && component.Object().IsActiveInTree();
  if (live == component.live_) return;
  // Set before the callback, so that a Sync from inside it sees the new state and does not repeat
  // the call.
  component.live_ = live;
  phasesUntidy_ |= component.phases_ != 0;
  if (live) Enlist(component);
  Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Wake(Component& component) {
  component.awake_ = true;
  component.order_ = nextOrder_++;
  Call(component, &Component::Awake);
}

void Lifecycle::Enlist(Component& component) {
  if (!component.started_) toStart_.emplace_back(component);
  // A component that stops being live stays listed until TidyPhases, so going off and on again in
  // one round does not list it twice.
  if (std::exchange(component.listed_, true)) return;
  for (size_t phase = 0; phase < phases_.size(); ++phase) {
    // Bit and index match: kLateUpdate is 2, which is 1 << 1, and so goes to phases_[1].
    if (component.phases_ & (1U << phase)) phases_[phase].push_back(&component);
  }
}

void Lifecycle::StartPending() {
  // Awake and Start may add or enable further components, so both queues are drained until neither
  // refills. Each is swapped out first, as growing it during the walk would invalidate the loop.
  while (!toWake_.empty() || !toStart_.empty()) {
    for (const Ref<Component>& component : std::exchange(toWake_, {})) {
      if (component) Sync(*component);
    }
    for (const Ref<Component>& component : std::exchange(toStart_, {})) {
      // One that is no longer live is passed over unmarked; Enlist queues it again when it next
      // becomes live.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      Call(*component, &Component::Start);
    }
  }
}

void Lifecycle::TidyPhases() {
  if (!std::exchange(phasesUntidy_, false)) return;
  for (std::vector<Component*>& phase : phases_) {
    for (Component* component : phase) component->listed_ = component->live_;
    std::erase_if(phase, [](const Component* component) { return !component->live_; });
    const auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    // A component enabled again is appended at the end: orders 3, 7, 5 go back to 3, 5, 7.
    if (!std::ranges::is_sorted(phase, byOrder)) std::ranges::sort(phase, byOrder);
  }
}

void Lifecycle::RunPhase(size_t phase, void (Component::*callback)()) {
  StartPending();
  TidyPhases();
  // By index: a callback may enlist more components, which wait for the next round.
  for (size_t i = 0, count = phases_[phase].size(); i < count; ++i) {
    Component& component = *phases_[phase][i];
    if (component.live_ && component.started_) Call(component, callback);
  }
}

void Lifecycle::Update() {
  RunPhase(0, &Component::Update);
}

void Lifecycle::LateUpdate() {
  RunPhase(1, &Component::LateUpdate);
}

void Lifecycle::FixedUpdate() {
  RunPhase(2, &Component::FixedUpdate);
}

// OnDisable and OnDestroy may doom more objects, so this repeats until the list stays empty.
void Lifecycle::DestroyDoomed() {
  while (!doomed_.empty()) DestroyNow(std::exchange(doomed_, {}));
}

void Lifecycle::DestroyScene(bool evenKeptObjects) {
  std::vector<Ref<SceneObject>> tops = root_->Children();
  if (!evenKeptObjects) std::erase_if(tops, [](const auto& top) { return top->keptAcrossScenes_; });
  DestroyNow(tops);
}

// Every farewell callback runs before anything is freed, so each still finds the others.
void Lifecycle::DestroyNow(const std::vector<Ref<SceneObject>>& tops) {
  std::vector<Component*> components;
  for (const Ref<SceneObject>& top : tops) {
    if (!top) continue;
    // Runs OnDisable and stops the routines while the whole tree still stands.
    top->SetActive(false);
    CollectComponents(*top, components);
  }
  for (Component* component : components) {
    // Clearing the flag gives OnDestroy once, even if the object was doomed twice or along with
    // its parent.
    if (std::exchange(component->awake_, false)) Call(*component, &Component::OnDestroy);
  }
  TidyPhases();
  for (Component* component : components) {
    component->Expire(component->IsReferred() ? component->Object().Path() : "");
  }
  for (const Ref<SceneObject>& top : tops) {
    // Asked again, because freeing an earlier top also frees the doomed objects below it.
    if (!top) continue;
    for (const Ref<SceneObject>& object : top->Descendants(true)) Unindex(*object);
    // The returned owner is dropped here, which frees the object and its subtree.
    top->Detach();
  }
}

void Lifecycle::Unindex(SceneObject& object) {
  const auto entry = byName_.find(object.Name());
  if (entry == byName_.end()) return;
  std::erase(entry->second, &object);
  if (entry->second.empty()) byName_.erase(entry);
}

const std::vector<SceneObject*>& Lifecycle::Named(std::string_view name) const {
  static const std::vector<SceneObject*> kNone;
  const auto entry = byName_.find(name);
  return entry == byName_.end() ? kNone : entry->second;
}
