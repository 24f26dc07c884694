/*
 * Keeps the preferences in a map in memory and mirrors it to a JSON file. The file is read when
 * the store is built. The setters change the map and raise a flag; the end of the frame, Save or
 * the store's destruction then writes the whole map if the flag is up. A damaged file is not used,
 * and the store starts empty instead.
 */
#include "Platform/Storage/Prefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "Platform/Core/Log.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Files.h"

namespace Prefs {
namespace {

using Value = std::variant<int, float, std::string>;

std::optional<Value> FromJson(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // The range is checked as a double before the conversion to int, which could not hold a larger
  // number. 2 comes back as an int, 2.0 as a float.
  if (!value.is_number() || std::abs(value.get<double>()) > std::numeric_limits<int>::max())
    return std::nullopt;
  return value.is_number_integer() ? Value(value.get<int>()) : Value(value.get<float>());
}

class Store : public WorldService {
 public:
  Store() : file_(World::Current().GetFolders().config / "preferences.json") {
    std::error_code ignored;
    if (std::filesystem::exists(file_, ignored) && !Parse(Files::Read(file_).value_or(""))) SetAside();
  }

  ~Store() override { Flush(); }
  void EndFrame() override { Flush(); }

  std::map<std::string, Value, std::less<>> values;
  // Whoever edits values must set this, or Flush skips the edit.
  bool changed = false;

 private:
  bool Parse(const std::string& bytes) {
    const auto document = nlohmann::json::parse(bytes, nullptr, false);
    if (!document.is_object()) return false;
    for (const auto& [key, json] : document.items()) {
      const std::optional<Value> value = FromJson(json);
      // Entries before the bad one are already in values; SetAside clears them.
      if (!value) return false;
      values[key] = *value;
    }
    return true;
  }

  void SetAside() {
    values.clear();
    std::error_code failure;
    std::filesystem::rename(file_, file_.string() + ".damaged", failure);
    if (failure) return Log::Warning("The preferences in {} are damaged", file_.string());
    Log::Warning("The preferences were damaged; they are kept as {}.damaged", file_.string());
  }

  void Flush() {
    if (!std::exchange(changed, false)) return;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values)
      std::visit([&](const auto& held) { document[key] = held; }, value);
    // With replace, a string that is not UTF-8 is written with substitutes instead of making dump
    // throw, which in the destructor would end the program.
    Files::Replace(file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  }

  std::filesystem::path file_;
};

template <class T>
T Get(std::string_view key) {
  const auto& values = Service<Store>().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T();
}

void Set(std::string_view key, Value value) {
  Store& store = Service<Store>();
  const auto [entry, isNew] = store.values.try_emplace(std::string(key));
  // A new entry starts as the int 0, so the comparison alone would miss a key first set to 0, and
  // it would not be saved.
  store.changed |= isNew || entry->second != value;
  entry->second = std::move(value);
}

}  // namespace

bool Has(std::string_view key) {
  return Service<Store>().values.contains(key);
}

int GetInt(std::string_view key) {
  return Get<int>(key);
}

float GetFloat(std::string_view key) {
  return Get<float>(key);
}

std::string GetString(std::string_view key) {
  return Get<std::string>(key);
}

void SetInt(std::string_view key, int value) {
  Set(key, value);
}

void SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

void Delete(std::string_view key) {
  Store& store = Service<Store>();
  // The |= keeps a change made earlier in the frame when the key to delete is missing.
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void DeleteAll() {
  Store& store = Service<Store>();
  store.changed |= !std::exchange(store.values, {}).empty();
}

void Save() {
  Service<Store>().EndFrame();
}

}  // namespace Prefs
