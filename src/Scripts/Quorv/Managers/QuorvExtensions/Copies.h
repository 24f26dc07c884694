/*
 * Copies lists at two depths: the shallow functions copy the elements as they are, the others call
 * GetCopy on each. The vector functions do the work, and the read-only variants wrap their result
 * in a shared pointer to a const vector. AsReadOnlyListOfList copies only the outer list.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Log.h"

// Copies of collections. A null list counts as an empty one.
namespace QuorvExtensions {

template <class T>
using ReadOnlyList = std::shared_ptr<const std::vector<T>>;

// Holds for pointer-like elements whose target has a GetCopy method.
template <class T>
concept CopiesItself = requires(const T& element) { element->GetCopy(); };

// An element type with GetCopy is reported once per element, but the shallow copy is still
// returned. For other types the loop condition is false from the start.
template <class T>
std::vector<T> GetNotNullShallowCopyOfListOfSimpleObjects(const std::vector<T>* list) {
  if (!list) return {};
  for (size_t i = 0; CopiesItself<T> && i < list->size(); ++i) {
    Log::Error(
        "klasa podanego typu nie implementuje GetCopy. nie korzystaj z funkcji "
        "GetNotNullCopyOfReadOnlyCollectionOfCustomObjects dla obiektów tego typu, tylko zrób normalnie "
        "(sprawdzając, czy tablca nie jest nullem)");
  }
  return *list;
}

template <class T>
std::vector<T> GetNotNullCopyOfListOfCustomObjects(const std::vector<T>* list) {
  std::vector<T> copies;
  if (!list) return copies;
  for ([[maybe_unused]] const T& element : *list) {
    if constexpr (CopiesItself<T>) {
      // A null element stays null, so positions match those of the source.
      copies.push_back(element ? element->GetCopy() : nullptr);
    } else {
      // Nothing is added here: a type without GetCopy gives one error per element and an empty
      // result.
      Log::Error(
          "klasa podanego typu nie implementuje GetCopy. nie korzystaj z funkcji "
          "GetNotNullCopyOfReadOnlyCollectionOfCustomObjects dla obiektów tego typu, tylko zrób za pomocą "
          "GetNotNullCopyOfReadOnlyCollectionOfCustomObjectsOfReanOnlyCollectionOfSimpleObject");
    }
  }
  return copies;
}

// The first argument is ignored; T comes from the list alone.
template <class T>
ReadOnlyList<T> GetNotNullShallowCopyOfReanOnlyCollectionOfSimpleObject(const auto& /*jakisObjekt*/,
                                                                        const std::vector<T>* list) {
  return std::make_shared<const std::vector<T>>(GetNotNullShallowCopyOfListOfSimpleObjects(list));
}

template <class T>
ReadOnlyList<T> GetNotNullCopyOfReadOnlyCollectionOfCustomObjects(const auto& /*jakisObjekt*/,
                                                                  const std::vector<T>* list) {
  return std::make_shared<const std::vector<T>>(GetNotNullCopyOfListOfCustomObjects(list));
}

// The inner lists are views, not copies.
template <class T>
ReadOnlyList<ReadOnlyList<T>> AsReadOnlyListOfList(
    const std::vector<std::shared_ptr<std::vector<T>>>& listOfLists) {
  // Each view shares ownership of its inner list, so later changes to that list show through. Null
  // lists are skipped: a, null, b gives two views, with b at index 1.
  auto views = std::make_shared<std::vector<ReadOnlyList<T>>>();
  for (const auto& list : listOfLists)
    list ? views->push_back(list) : Log::Warning("Napotkano Null zamiast listy!");
  return views;
}

}  // namespace QuorvExtensions
