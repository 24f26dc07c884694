#pragma once

#include <optional>
#include <string>
#include <string_view>

// Specialised, as an array of names in value order, for each enumeration whose names are stored or sent.
template <class Enum>
inline constexpr auto kEnumNames = nullptr;

template <class Enum>
std::string NameOf(Enum value) {
  return kEnumNames<Enum>.at(size_t(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (size_t value = 0; value < kEnumNames<Enum>.size(); ++value) {
    if (name == kEnumNames<Enum>[value]) return Enum(value);
  }
  return std::nullopt;
}
