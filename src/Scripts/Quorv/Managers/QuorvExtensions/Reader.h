/*
 * Reads typed values out of a map of texts, choosing the conversion from the kind of T at compile
 * time. The init functions look up a key and pass its text to fromString2Object; the list readers
 * first split the text into items and convert each one. Custom objects take the way through
 * Reading::CustomObject, whose constructors may call the init functions again for their members.
 * Work that does not depend on T is declared here and kept out of the templates.
 */
#pragma once

#include "Platform/Core/Log.h"
#include "Scripts/EnumNames.h"
#include "Scripts/Quorv/Managers/QuorvExtensions/Text.h"
#include "Scripts/Quorv/Managers/StoredType.h"

// Turns the entries of a map back into values. A null map is logged and gives the empty value.
namespace QuorvExtensions {

// The number of custom objects that may be open inside one another on a thread; one more throws.
inline constexpr int kDeepestNesting = 32;

// What a T is read as: a custom object may be of a derived type, or missing.
template <class T>
using Loaded = std::conditional_t<OfKind<T, StoredType::Kind::Custom>, std::shared_ptr<T>, T>;

bool CheckIfTypeIsCustomSerializable(const StoredType* typeToCheck);
bool IsTypeOfOrDerivedFrom(const StoredType* thisType, const StoredType* typeOf);

// T is the base to test against; a null type gives false.
template <class T>
bool IsTypeOfOrDerivedFrom(const StoredType* type) {
  return IsTypeOfOrDerivedFrom(type, StoredType::Of<T>());
}

namespace Reading {

using enum StoredType::Kind;

int64_t Integer(std::string_view text, int64_t least, int64_t most);
float Real(std::string_view text);
std::string_view EnumerationName(std::string_view text);
// Returns the common base; fromString2Object casts it to the type asked for.
std::shared_ptr<IJsonCustomSerializable> CustomObject(std::string_view text, const StoredType& declared);
bool IsGiven(const JsonDict* dict);
std::vector<std::string> Items(const JsonDict* dict, std::string_view key);
void RefuseAsObject(StoredType::Kind kind);
const StoredType* TypeEntry(const JsonDict* dict, std::string_view key, const StoredType& expected);
std::vector<const StoredType*> TypeListEntry(const JsonDict* dict, std::string_view key,
                                             const StoredType& expected);

// The limits of T are the range, so the cast cannot cut a value off.
template <class T>
T IntegerOf(std::string_view text) {
  return T(Integer(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace Reading

// Throws for a malformed integer, an unknown enumeration name, and objects that are nested too deeply.
template <class T>
Loaded<T> fromString2Object(std::string_view inputString) {
  using namespace Reading;
  if constexpr (OfKind<T, Int32, Byte, Int64>) {
    return IntegerOf<T>(inputString);
  } else if constexpr (OfKind<T, Text>) {
    return std::string(inputString);
  } else if constexpr (OfKind<T, Bool>) {
    // Compares with the exact spelling that the writer uses; "true" or "1" is read as false.
    return inputString == "True";
  } else if constexpr (OfKind<T, Float>) {
    return Real(inputString);
  } else if constexpr (OfKind<T, Type>) {
    return StoredType::Find(inputString);
  } else if constexpr (OfKind<T, Enumeration>) {
    const std::string_view name = EnumerationName(inputString);
    const std::optional<T> named = ParseEnum<T>(name);
    // A value without a name is stored as its number, so "[7]" is first tried as a name and then
    // read as 7. Text that is neither throws.
    return named ? *named : T(IntegerOf<std::underlying_type_t<T>>(name));
  } else if constexpr (OfKind<T, Custom>) {
    // Gives null if the constructed object is no T.
    return std::dynamic_pointer_cast<T>(CustomObject(inputString, *StoredType::Of<T>()));
  } else {
    Log::Error("parsujesz nieznany typ");
    return {};
  }
}

namespace Reading {

// Keeps order and count: one value for each item.
template <class T>
std::vector<Loaded<T>> ConvertAll(const std::vector<std::string>& items) {
  std::vector<Loaded<T>> values;
  for (const std::string& item : items) values.push_back(fromString2Object<T>(item));
  return values;
}

}  // namespace Reading

// The empty value for an absent key.
template <class T>
Loaded<T> initObject(const JsonDict* dict, std::string_view key) {
  using namespace Reading;
  const std::string* text = IsGiven(dict) ? dict->Find(key) : nullptr;
  if (!text) return {};
  // A plain if, so the conversion is compiled for refused kinds too. A byte is refused as a single
  // entry here, though the list readers convert it.
  if (!OfKind<T, Byte, Type, List, Other>) return fromString2Object<T>(*text);
  RefuseAsObject(kKindOf<T>);
  return {};
}

// T names the base that the stored type should have; no T is read.
template <class T>
const StoredType* initType(const JsonDict* dict, std::string_view key) {
  return Reading::TypeEntry(dict, key, *StoredType::Of<T>());
}

// The three readers of lists throw for an absent key.
template <class T>
std::vector<Loaded<T>> initList(const JsonDict* dict, std::string_view key) {
  return Reading::ConvertAll<T>(Reading::Items(dict, key));
}

// The outer split leaves the inner brackets in place, so "[[1,2],[3]]" gives "[1,2]" and "[3]",
// and each is split again.
template <class T>
std::vector<std::vector<Loaded<T>>> initListOfList(const JsonDict* dict, std::string_view key) {
  std::vector<std::vector<Loaded<T>>> lists;
  for (const std::string& item : Reading::Items(dict, key))
    lists.push_back(Reading::ConvertAll<T>(FromJsonToStringList(item)));
  return lists;
}

// Gives an empty list if one of the names is unknown or no T.
template <class T>
std::vector<const StoredType*> initTypeList(const JsonDict* dict, std::string_view key) {
  return Reading::TypeListEntry(dict, key, *StoredType::Of<T>());
}

}  // namespace QuorvExtensions
