/*
 * Stores tagged values as a heading line with a checksum and a JSON body. Encode hashes the body
 * it has just dumped; Decode hashes the body it finds and parses it only when the headings match.
 * Loading is all or nothing, so one unusable value gives no store.
 */
#include "Platform/Storage/TagStore.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// Below the largest int, about 2.1e9, so get<int> stays in range.
constexpr double kLargestNumber = 1e9;

// FNV-1a: it finds accidents and casual edits, and is no defence against anyone.
std::string HeadingOf(std::string_view body) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : body) hash = (hash ^ byte) * 0x100000001B3;
  return fmt::format("tags 1 {:016x}", hash);
}

bool IsModestNumber(const nlohmann::json& value) {
  return value.is_number() && std::abs(value.get<double>()) <= kLargestNumber;
}

std::optional<TagStore::Value> ValueOf(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer() && IsModestNumber(value)) return value.get<int>();
  // all_of holds for an empty array, which loads as no floats. Whole numbers are fine in an array,
  // but a fraction on its own falls through to none.
  if (value.is_array() && std::all_of(value.begin(), value.end(), IsModestNumber))
    return value.get<std::vector<float>>();
  return std::nullopt;
}

}  // namespace

std::optional<TagStore> TagStore::Decode(std::string_view bytes) {
  // The first line break ends the heading; the body can have more, as dump(0) puts entries on
  // separate lines.
  const size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string_view::npos) return std::nullopt;
  const std::string_view body = bytes.substr(lineEnd + 1);
  return bytes.substr(0, lineEnd) == HeadingOf(body) ? FromJson(body) : std::nullopt;
}

std::optional<TagStore> TagStore::FromJson(std::string_view json) {
  const auto document = nlohmann::json::parse(json, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  TagStore store;
  for (const auto& [tag, held] : document.items()) {
    std::optional<Value> value = ValueOf(held);
    if (!value) return std::nullopt;
    store.Save(tag, std::move(*value));
  }
  return store;
}

std::string TagStore::Encode() const {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [tag, value] : values_) std::visit([&](const auto& held) { document[tag] = held; }, value);
  // Strings that are not UTF-8 are mended before the hash is taken, so the heading fits the bytes
  // written.
  const std::string body = document.dump(0, ' ', false, nlohmann::json::error_handler_t::replace);
  return HeadingOf(body) + '\n' + body;
}

int TagStore::LoadBetween(const std::string& tag, int least, int most) const {
  const int value = Load<int>(tag);
  if (value < least || value > most) throw BadTag(tag);
  return value;
}

const std::vector<float>& TagStore::LoadFloats(const std::string& tag, size_t count) const {
  const auto& values = Load<std::vector<float>>(tag);
  if (values.size() != count) throw BadTag(tag);
  return values;
}

std::vector<std::string> TagStore::TagsStartingWith(const std::string& prefix) const {
  std::vector<std::string> tags;
  // The map is sorted, so matching tags lie side by side: for "b" among a, b1, b2, c the walk
  // starts at b1 and stops at c.
  for (auto at = values_.lower_bound(prefix); at != values_.end() && at->first.starts_with(prefix); ++at) {
    tags.push_back(at->first);
  }
  return tags;
}
