/*
 * Gives three small types that turn into a JSON dictionary through toDict and are built back from
 * one by their constructors. Together they cover plain fields, an enum, nesting and a list of
 * lists.
 */
#pragma once

#include <array>

#include "Scripts/Quorv/Managers/QuorvExtensions.h"

// Types that are stored in the JSON dialect, for the tests and the fuzz target.
namespace Samples {
enum class Hue { Red, Green };
}

// Has to stand before Box, whose constructor reads a Hue: a specialisation must be declared before
// its first use.
template <>
inline constexpr std::array kEnumNames<Samples::Hue>{"Red", "Green"};

namespace Samples {

struct Box : IJsonCustomSerializable {
  Box() = default;
  explicit Box(const JsonDict& dict)
      : label(QuorvExtensions::initObject<std::string>(&dict, "label")),
        count(QuorvExtensions::initObject<int>(&dict, "count")),
        hue(QuorvExtensions::initObject<Hue>(&dict, "hue")),
        inner(QuorvExtensions::initObject<Box>(&dict, "inner")) {}

  JsonDict toDict() const override {
    JsonDict dict;
    QuorvExtensions::AddObject(dict, "label", label);
    QuorvExtensions::AddObject(dict, "count", count);
    QuorvExtensions::AddObject(dict, "hue", hue);
    // Left out when null, which is also what ends the recursion through nested boxes.
    if (inner) QuorvExtensions::AddObject(dict, "inner", inner);
    return dict;
  }

  // Copies the fields, but the copy shares the same `inner` box.
  std::shared_ptr<Box> GetCopy() const { return std::make_shared<Box>(*this); }

  std::string label;
  int count = 0;
  Hue hue = Hue::Red;
  std::shared_ptr<Box> inner;
};

// It cannot be built without its grid.
struct Crate : Box {
  // The Box part is read first, then the grid.
  explicit Crate(const JsonDict& dict)
      : Box(dict), grid(QuorvExtensions::initListOfList<float>(&dict, "grid")) {}

  std::vector<std::vector<float>> grid;
};

struct Blank : IJsonCustomSerializable {
  explicit Blank(const JsonDict& /*dict*/ = {}) {}
  JsonDict toDict() const override { return {}; }
};

}  // namespace Samples
