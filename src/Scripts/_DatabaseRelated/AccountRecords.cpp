/*
 * Turns account records into JSON and back without code for each record. A record's Members method
 * hands its names and fields to a mapper: Reader fills the fields from a parsed object, Writer
 * collects them in a new one, and both descend into lists and nested records. Failures inside
 * Reader travel as exceptions up to CreateFromJSON, which turns them into an empty optional.
 */
#include "Scripts/_DatabaseRelated/AccountRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Throws a json::exception for a value of the wrong type.
struct Reader {
  const json::object_t& object;

  const Reader& operator()(const char* name, auto& member) const {
    const auto found = object.find(name);
    if (found != object.end() && !found->second.is_null()) Read(found->second, member);
    return *this;
  }

  static void Read(const json& value, int& number) {
    // Clamped as a double, because converting one beyond the range of int is undefined: 3e9
    // becomes 2147483647, and 2.7 becomes 2.
    number = int(std::clamp(value.get<double>(), double(INT_MIN), double(INT_MAX)));
  }
  static void Read(const json& value, std::string& text) {
    // A number is taken for a text too: 42 is read as "42".
    text = value.is_number() ? value.dump() : value.get<std::string>();
  }
  template <class T>
  static void Read(const json& value, std::vector<T>& list) {
    // A null is skipped as a member but not as an item: a list of records holding one fails the
    // whole reading.
    for (const json& item : value.get_ref<const json::array_t&>()) Read(item, list.emplace_back());
  }
  static void Read(const json& value, auto& record) {
    record.Members(Reader{value.get_ref<const json::object_t&>()});
  }
};

struct Writer {
  ordered_json& object;

  const Writer& operator()(const char* name, auto& member) const {
    object[name] = Write(member);
    return *this;
  }

  static ordered_json Write(int& number) { return number; }
  static ordered_json Write(std::string& text) { return text; }
  template <class T>
  static ordered_json Write(std::vector<T>& list) {
    ordered_json array = ordered_json::array();
    for (T& item : list) array.push_back(Write(item));
    return array;
  }
  static ordered_json Write(auto& record) {
    // Null at first; the first named member makes it an object.
    ordered_json members;
    record.Members(Writer{members});
    return members;
  }
};

}  // namespace

template <class Record>
std::optional<Record> JsonRecord<Record>::CreateFromJSON(std::string_view jsonString) {
  try {
    Record record;
    Reader::Read(json::parse(jsonString), record);
    return record;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

template <class Record>
std::optional<Record> JsonRecord<Record>::CreateFromArray(std::string_view member, std::string_view array) {
  if (!array.starts_with('[')) return std::nullopt;
  // The member "list" and the array [] give {"list":[]}.
  return CreateFromJSON(fmt::format(R"({{"{}":{}}})", member, array));
}

template <class Record>
std::string JsonRecord<Record>::ToJSON() const {
  // Members needs fields it can write to, for Reader's sake, so this const method works on a copy.
  Record copy = static_cast<const Record&>(*this);
  // By default dump throws on invalid UTF-8; here the bad bytes are replaced.
  return Writer::Write(copy).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The templates are defined in this file, so a record without a line here fails to link when its
// JSON methods are used.
template struct JsonRecord<MyPlayerClass>;
template struct JsonRecord<PlayersConnected>;
template struct JsonRecord<TokenClass>;
template struct JsonRecord<PlayerGame>;
template struct JsonRecord<Games>;
template struct JsonRecord<SendScoreClass>;
template struct JsonRecord<PlayerDevice>;
template struct JsonRecord<PlayerDevices>;
template struct JsonRecord<FriendObjectClass>;
template struct JsonRecord<FriendVarneloClass>;
template struct JsonRecord<FriendlistClass>;
template struct JsonRecord<UserIdClass>;
template struct JsonRecord<PlayerLeaderboardClass>;
template struct JsonRecord<PlayersListLeaderboardClass>;
template struct JsonRecord<MyRankingClass>;
template struct JsonRecord<MyLeaderboardClass>;
template struct JsonRecord<CountryClass>;
template struct JsonRecord<WorldClass>;
