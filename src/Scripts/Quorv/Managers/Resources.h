#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Platform/Storage/Content.h"
#include "Platform/Storage/Files.h"

namespace Quorv::Managers {

// The JSON file of the content at `path`, which has no extension. None when it is missing; a value that is no
// object when it is malformed.
inline std::optional<nlohmann::json> LoadResource(std::string_view path) {
  const std::optional<std::string> text = Files::Read(ContentPath(std::string(path) + ".json"));
  if (!text) return std::nullopt;
  return std::optional<nlohmann::json>(std::in_place, nlohmann::json::parse(*text, nullptr, false));
}

// A field that is absent or null is left as it is. False when it holds another type.
template <class T>
bool ReadField(const nlohmann::json& object, const char* name, T& field) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return true;
  if constexpr (std::is_enum_v<T>) {
    if (!found->is_number_integer()) return false;
  } else if (found->type() != nlohmann::json(field).type()) {
    return false;
  }
  found->get_to(field);
  return true;
}

}  // namespace Quorv::Managers
