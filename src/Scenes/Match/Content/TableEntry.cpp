/*
 * Reads a JSON table and hands out its values once their type and range have been checked. Open
 * loads the document, and Entries splits a list into further entries that share it, each with a
 * longer place text for its messages. The typed getters fetch through Field, which rejects a
 * missing key, then test through Require, so a bad value surfaces as a StartupError that says
 * where it stands.
 */
#include "Scenes/Match/Content/TableEntry.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Content.h"

using nlohmann::json;

namespace {

// Compares as double so that a 64-bit integer beyond the range of int is refused before it can be
// narrowed. A value written as 3.0 fails too, since it is stored as a float.
bool IsNumberWithin(const json& value, int least, int most) {
  return value.is_number_integer() && value.get<double>() >= least && value.get<double>() <= most;
}

}  // namespace

TableEntry::TableEntry(std::shared_ptr<const json> json, std::string place)
    : json_(std::move(json)), place_(std::move(place)) {}

TableEntry TableEntry::Open(const std::string& file) {
  const std::filesystem::path path = ContentPath("tables") / file;
  return {std::make_shared<json>(ReadJsonFile(path)), path.string()};
}

void TableEntry::Require(bool condition, const std::string& problem) const {
  if (!condition) throw StartupError(fmt::format("{}: {}", place_, problem));
}

const json& TableEntry::Field(const char* key) const {
  Require(json_->contains(key), fmt::format("\"{}\" is missing", key));
  return json_->at(key);
}

std::vector<TableEntry> TableEntry::Entries(const char* key) const {
  Require(Field(key).is_array(), fmt::format("\"{}\" must be a list", key));
  std::vector<TableEntry> entries;
  for (const json& item : Field(key)) {
    // The aliasing shared_ptr points at the item but keeps the whole document alive, so an entry
    // may outlive its parent.
    entries.push_back(
        {{json_, &item}, fmt::format("{}, entry {} of \"{}\"", place_, entries.size() + 1, key)});
  }
  return entries;
}

int TableEntry::Number(const char* key, int least, int most) const {
  Require(IsNumberWithin(Field(key), least, most),
          least == most ? fmt::format("\"{}\" must be {}", key, least)
                        : fmt::format("\"{}\" must be a whole number from {} to {}", key, least, most));
  return Field(key).get<int>();
}

std::vector<int> TableEntry::Numbers(const char* key, size_t atLeast) const {
  const json& list = Field(key);
  const auto isCount = [](const json& item) { return IsNumberWithin(item, 0, INT_MAX); };
  Require(list.is_array() && list.size() >= atLeast && std::all_of(list.begin(), list.end(), isCount),
          fmt::format("\"{}\" must be a list of {} or more whole numbers", key, atLeast));
  return list.get<std::vector<int>>();
}

std::string TableEntry::Text(const char* key) const {
  Require(Field(key).is_string() && !Field(key).get<std::string>().empty(),
          fmt::format("\"{}\" must be a text", key));
  return Field(key).get<std::string>();
}

bool TableEntry::Flag(const char* key) const {
  // A key that is present but null still fails the check below.
  if (!json_->contains(key)) return false;
  Require(Field(key).is_boolean(), fmt::format("\"{}\" must be true or false", key));
  return Field(key).get<bool>();
}
