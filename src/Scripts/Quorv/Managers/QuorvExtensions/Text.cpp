/*
 * Splits, joins and cleans the dialect's text without knowing the types of the values.
 * FromJsonToDictionary first lifts out the byte array entries, splits the rest into items at the
 * outermost commas, cuts each item at its first colon, and then adds the byte arrays back. Writing
 * is plain joining, so values must arrive already quoted or bracketed. The cleaning functions work
 * on whole texts and do not touch a map.
 */
#include "Scripts/Quorv/Managers/QuorvExtensions/Text.h"

#include <fmt/ranges.h>
#include <re2/re2.h>

#include <stdexcept>

#include "Platform/Core/Log.h"

namespace QuorvExtensions {
namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";
// These characters steer the splitting, even inside quotes, so a text value that contains them
// would be cut or nested wrongly.
constexpr std::string_view kIllegalInText = ",[]{}:";

// The lazy "\C*?" stops at the first end marker, so two byte arrays in one text give two entries.
// "\C" takes any byte, line breaks included.
const LazyRE2 byteArrayEntryRegex{R"((,?"[\pL\pN_]*_BA":bytearrstart\C*?bytearraystop))"};
const LazyRE2 byteArrayKeyRegex{R"re("([\pL\pN_]*)_BA")re"};
const LazyRE2 byteArrayValueRegex{R"(bytearrstart(\C*?)bytearraystop)"};

std::string Without(std::string_view text, std::string_view characters) {
  std::string kept(text);
  std::erase_if(kept, [&](char character) { return characters.find(character) != characters.npos; });
  return kept;
}

// Just past the quote that closes the string opened at `open`; npos when none does.
size_t EndOfString(std::string_view json, size_t open) {
  // A backslash skips the character after it, so an escaped quote does not end the string.
  for (size_t at = open + 1; at < json.size(); at += json[at] == '\\' ? 2 : 1) {
    if (json[at] == '"') return at + 1;
  }
  return json.npos;
}

void AddItem(JsonDict& dictionary, const std::string& item) {
  // Only the first colon separates: "a:{b:1}" gives the key "a" and the value "{b:1}".
  const size_t colon = item.find(':');
  if (colon == item.npos) throw std::invalid_argument("an entry has no colon");
  dictionary.Add(item.substr(0, colon), item.substr(colon + 1));
}

}  // namespace

// Keys are quoted here, but values go in exactly as stored.
std::string FromDictionaryToJson(const JsonDict& dictionary) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : dictionary.Entries())
    entries.push_back(fmt::format("\"{}\":{}", key, value));
  return fmt::format("{{{}}}", fmt::join(entries, ","));
}

std::string JoinAsList(const std::vector<std::string>& elements) {
  return fmt::format("[{}]", fmt::join(elements, ","));
}

// Inner quotes are removed because the dialect has no way to escape them.
std::string addQuota(std::string_view inputString) {
  return '"' + Without(inputString, "\"") + '"';
}

JsonDict FromJsonToDictionary(std::string_view json) {
  std::vector<std::string> byteArrayEntries;
  // Has to come before the split: byte array content is taken verbatim, and its characters would
  // otherwise count as commas, brackets or quotes.
  const std::string rest = removeByteArrayEntries(json, byteArrayEntries);
  try {
    JsonDict dictionary;
    for (const std::string& item : FromJsonToStringList(rest)) AddItem(dictionary, item);
    addByteArraysToDictionary(byteArrayEntries, dictionary);
    return dictionary;
  } catch (const std::invalid_argument&) {
    // One item without a colon discards the whole map, entries already added included.
    Log::Error("Exception przy tworzeniu słownika.");
    return {};
  }
}

std::vector<std::string> FromJsonToStringList(std::string_view json) {
  // Two characters are just the brackets, so "[]" and "{}" have no items.
  if (json.size() < 3) return {};
  std::vector<std::string> items(1);
  ptrdiff_t depth = 0;
  // The outer characters are dropped without a look at what they are. Only commas at depth 0
  // split, so "[a,[b,c]]" gives "a" and "[b,c]".
  for (const char character : json.substr(1, json.size() - 2)) {
    if (character == '[' || character == '{') ++depth;
    if (character == ']' || character == '}') --depth;
    if (character == ',' && depth == 0) {
      items.emplace_back();
    } else if (character != '"') {
      items.back() += character;
    }
  }
  return items;
}

// Replaces whatever the caller's vector held with the entries found, in order, and returns the
// text without them.
std::string removeByteArrayEntries(std::string_view jsonOriginal,
                                   std::vector<std::string>& byteArrayEntries) {
  std::string json(jsonOriginal);
  byteArrayEntries.clear();
  // Views the local copy, so the search has to finish before GlobalReplace rewrites that copy.
  re2::StringPiece unread(json);
  for (std::string entry; RE2::FindAndConsume(&unread, *byteArrayEntryRegex, &entry);)
    byteArrayEntries.push_back(entry);
  RE2::GlobalReplace(&json, *byteArrayEntryRegex, "");
  return json;
}

// Strips the suffix and the markers: "map_BA":bytearrstartxyzbytearraystop is added as "map" with
// the value "xyz". Entries with an empty key or value are skipped.
void addByteArraysToDictionary(const std::vector<std::string>& byteArrayEntries, JsonDict& dictionary) {
  for (const std::string& entry : byteArrayEntries) {
    std::string key, value;
    RE2::PartialMatch(entry, *byteArrayKeyRegex, &key);
    RE2::PartialMatch(entry, *byteArrayValueRegex, &value);
    if (!key.empty() && !value.empty()) dictionary.Add(key, value);
  }
}

// Quoted strings are copied as they are, and white space goes only between them: { "a b" : 1 }
// becomes {"a b":1}.
std::string GetShortJSON(std::string_view json) {
  std::string shortened;
  for (size_t open; (open = json.find('"')) != json.npos;) {
    const size_t end = EndOfString(json, open);
    // With no closing quote, the rest is treated as unquoted and loses its white space too.
    if (end == json.npos) break;
    shortened += Without(json.substr(0, open), kWhitespace);
    shortened += json.substr(open, end - open);
    json.remove_prefix(end);
  }
  return shortened + Without(json, kWhitespace);
}

std::string RemoveIllegalCharactersFromString(std::string_view str, bool& anythingReplaced) {
  std::string cleaned = Without(str, kIllegalInText);
  anythingReplaced = cleaned.size() != str.size();
  return cleaned;
}

// Cutting at the quotes makes pieces alternate between outside and inside, and only the inside
// ones are cleaned. The joined text has no quotes, so {"a,b":1} becomes {ab:1}; if nothing was
// removed, the input comes back with its quotes.
std::string GetRemoveSpecialCharactersFromJSON(std::string_view json) {
  std::string joined;
  bool anyChanged = false;
  bool isQuoted = false;
  for (size_t from = 0; from < json.size(); isQuoted = !isQuoted) {
    const std::string_view piece = json.substr(from, json.find('"', from) - from);
    bool changed = false;
    joined += isQuoted ? RemoveIllegalCharactersFromString(piece, changed) : std::string(piece);
    anyChanged |= changed;
    from += piece.size() + 1;
  }
  return anyChanged ? joined : std::string(json);
}

}  // namespace QuorvExtensions
