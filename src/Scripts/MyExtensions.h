#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Random.h"

class SceneObject;

namespace MyExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = int(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

// One item drawn uniformly from a list that is not empty.
template <class T>
T PickOne(const std::vector<T>& list) {
  return list.at(Random::Range(0, int(list.size())));
}

// Takes out the first item equal to `item`; false when there is none.
template <class T>
bool RemoveFirst(std::vector<T>& list, const std::type_identity_t<T>& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Shakes the object for `time` frames' worth of seconds.
void ShakeIt(SceneObject& g, Vec3 force, float time);

}  // namespace MyExtensions
