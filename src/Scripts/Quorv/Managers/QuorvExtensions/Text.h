#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Quorv/Managers/IJsonCustomSerializable.h"

// The dialect's text, whatever the types of the values.
namespace QuorvExtensions {

inline constexpr std::string_view ClassKey = "classKey";
inline constexpr std::string_view byteArrayStart = "bytearrstart";
inline constexpr std::string_view byteArrayStop = "bytearraystop";

// Writing.
std::string FromDictionaryToJson(const JsonDict& dictionary);
std::string JoinAsList(const std::vector<std::string>& elements);
std::string addQuota(std::string_view inputString);

// Reading. A text that cannot be split into entries is logged and gives an empty map.
JsonDict FromJsonToDictionary(std::string_view json);
std::vector<std::string> FromJsonToStringList(std::string_view json);
std::string removeByteArrayEntries(std::string_view jsonOriginal, std::vector<std::string>& byteArrayEntries);
void addByteArraysToDictionary(const std::vector<std::string>& byteArrayEntries, JsonDict& dictionary);

// Cleaning.
std::string GetShortJSON(std::string_view json);
std::string RemoveIllegalCharactersFromString(std::string_view str, bool& anythingReplaced);
std::string GetRemoveSpecialCharactersFromJSON(std::string_view json);

}  // namespace QuorvExtensions
