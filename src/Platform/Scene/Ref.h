#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

// Thrown by using an empty Ref and by a required look-up that finds nothing. The world catches it,
// logs an error and abandons the one callback that was running.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Shared by a target and its Refs; it outlives the target until the last Ref lets go.
struct RefLife {
  int holders = 1;
  bool alive = true;
  std::string lastPath;

  static void Release(RefLife* life);
  [[noreturn]] static void Fail(const RefLife* life, const std::type_info& pointerType);
};

// What a Ref can point at: scene objects and components.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable();
  void Expire(std::string path);
  bool IsReferred() const { return life_->holders > 1; }

 private:
  template <class T>
  friend class Ref;
  friend class Lifecycle;

  RefLife* life_ = new RefLife;
};

// A weak handle that reads as empty once its target is destroyed. T may be incomplete where a Ref is
// only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? Hold(target->Referable::life_) : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : target_(other.target_), life_(Hold(other.life_)) {}
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Pointer()) {}
  ~Ref() { RefLife::Release(life_); }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }

  // Null when empty.
  T* Pointer() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Pointer() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_ || !life_->alive) RefLife::Fail(life_, typeid(T*));
    return target_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

 private:
  static RefLife* Hold(RefLife* life) {
    if (life) ++life->holders;
    return life;
  }

  T* target_ = nullptr;
  RefLife* life_ = nullptr;
};
