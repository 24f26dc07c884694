#pragma once

#include <memory>

// An object of a C library, and the function that lets go of it.
template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
