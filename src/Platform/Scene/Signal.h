#pragma once

#include <functional>
#include <vector>

#include "Platform/Scene/Component.h"

// Runs one callback of the game. A failure in it is logged as an error naming `owner`, and goes no further.
void RunGuarded(const Component* owner, const std::function<void()>& callback);

// An event with listeners. A listener given an owner is dropped when that component is destroyed.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) { entries_.push_back({nullptr, false, std::move(listener)}); }
  void Add(Component& owner, Listener listener) { entries_.push_back({owner, true, std::move(listener)}); }
  void Remove(const Component& owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.Pointer() == &owner; });
  }
  void Clear() { entries_.clear(); }
  bool IsEmpty() const { return entries_.empty(); }

  void Emit(Args... args) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.IsOrphan(); });
    for (const Entry& entry : std::vector(entries_)) {
      if (!entry.IsOrphan()) RunGuarded(entry.owner.Pointer(), [&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    Ref<Component> owner;
    bool owned;
    Listener listener;

    bool IsOrphan() const { return owned && !owner; }
  };

  std::vector<Entry> entries_;
};
