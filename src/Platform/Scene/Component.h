#pragma once

#include <string>
#include <string_view>

#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Routine.h"

class SceneObject;

// Behaviour on a scene object. Override the callbacks publicly: only components that override Update,
// LateUpdate or FixedUpdate are visited for them, and only while they are live.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  virtual void Awake() {}     // once, when its object is first active, enabled or not
  virtual void OnEnable() {}  // each time it becomes live
  virtual void Start() {}     // once, live, before its first Update
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}  // each time it stops being live
  virtual void OnDestroy() {}  // only after Awake
  // On an object with a collider and a Rigidbody, as it meets and leaves trigger colliders.
  virtual void OnTriggerEnter(SceneObject& /*trigger*/) {}
  virtual void OnTriggerExit(SceneObject& /*trigger*/) {}

  SceneObject& Object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Awake and enabled, on an object that is active in the tree.
  bool IsLive() const { return live_; }

  // dynamic_cast, asked once for each pair of classes: look-ups mostly fail, which is its slow case.
  template <class T>
  T* As() {
    enum Answer : char { kUnknown, kNo, kYes };
    static thread_local Answer answers[kMaxClasses];
    Answer& answer = answers[classNumber_];
    if (answer == kUnknown) answer = dynamic_cast<T*>(this) ? kYes : kNo;
    return answer == kYes ? static_cast<T*>(this) : nullptr;
  }

  // Another component of the same object; defined in SceneObject.h.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> TryGet() const;

  // Runs the routine at once up to its first wait. It ends with this object's deactivation or
  // destruction, not when the component is disabled.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

 private:
  friend class SceneObject;
  friend class Lifecycle;

  enum Phase : unsigned char { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

  // A number for each class of component, the same in every world.
  static unsigned NextClassNumber();
  template <class T>
  static unsigned ClassNumber() {
    static const unsigned number = NextClassNumber();
    return number;
  }

  static constexpr unsigned kMaxClasses = 512;

  SceneObject* object_ = nullptr;
  unsigned classNumber_ = 0;
  unsigned order_ = 0;  // of waking
  unsigned char phases_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool listed_ = false;
};
