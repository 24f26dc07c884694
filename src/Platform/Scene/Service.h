#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

// Something a world has one of and keeps across scenes: a store, a client, the mixer, the input.
class WorldService {
 public:
  WorldService() = default;
  WorldService(const WorldService&) = delete;
  WorldService& operator=(const WorldService&) = delete;
  virtual ~WorldService() = default;

  virtual void BeginFrame() {}   // before any component's callback
  virtual void AfterUpdate() {}  // between the routines and LateUpdate
  virtual void EndFrame() {}     // after destruction and scene changes
};

namespace ServiceTable {

size_t NextSlot();
WorldService* At(size_t slot);
void Put(size_t slot, std::unique_ptr<WorldService> service);
[[noreturn]] void Fail(const std::type_info& type);

template <class T>
size_t SlotOf() {
  static const size_t slot = NextSlot();
  return slot;
}

}  // namespace ServiceTable

// Hands this thread's world its T, or an implementation of the interface T.
template <class T>
T& Provide(std::unique_ptr<T> service) {
  T& provided = *service;
  ServiceTable::Put(ServiceTable::SlotOf<T>(), std::move(service));
  return provided;
}

// Null when the world has none yet, or there is no world.
template <class T>
T* TryService() {
  return static_cast<T*>(ServiceTable::At(ServiceTable::SlotOf<T>()));
}

// This thread's world's T. One that can be made from nothing is made on first use.
template <class T>
T& Service() {
  if (T* found = TryService<T>()) return *found;
  if constexpr (std::default_initializable<T>) {
    return Provide(std::make_unique<T>());
  } else {
    ServiceTable::Fail(typeid(T));
  }
}

// The live components of one kind, which enter and leave it in OnEnable and OnDisable.
template <class T>
class LiveSet : public WorldService {
 public:
  static const std::vector<T*>& All() { return Service<LiveSet>().members_; }
  static void Enter(T& member) { Service<LiveSet>().members_.push_back(&member); }
  static void Leave(T& member) { std::erase(Service<LiveSet>().members_, &member); }

 private:
  std::vector<T*> members_;
};
