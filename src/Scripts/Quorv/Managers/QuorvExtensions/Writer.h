/*
 * Writes values into a map of texts in the form that the reader expects. Each Add function first
 * unwraps its argument through Held and then picks the text by the kind of the value: custom
 * objects through their own toDict, simple values through Bare. Single values and list elements
 * differ in form, as only single ones get brackets round an enumeration or quotes round a boolean.
 * The map is turned into one text by FromDictionaryToJson.
 */
#pragma once

#include <optional>
#include <stdexcept>

#include "Platform/Core/Log.h"
#include "Scripts/EnumNames.h"
#include "Scripts/Quorv/Managers/QuorvExtensions/Text.h"
#include "Scripts/Quorv/Managers/StoredType.h"

// Turns values into entries of a map. Anything that may be null is a shared_ptr or an optional.
namespace QuorvExtensions {
namespace Writing {

using enum StoredType::Kind;

// Lets the writers treat plain values and holders alike. For a raw pointer the held type is the
// pointer itself, and a null one counts as nothing to write.
template <class T>
struct Held {
  using Type = T;
  static const T* In(const T& value) {
    if constexpr (std::is_pointer_v<T>) return value ? &value : nullptr;
    return &value;
  }
};

// Chosen for anything with reset(), which covers shared_ptr and optional; the held type is what
// they contain.
template <class T>
  requires requires(T holder) { holder.reset(); }
struct Held<T> {
  using Type = std::remove_cvref_t<decltype(*std::declval<T>())>;
  static const Type* In(const T& holder) { return holder ? &*holder : nullptr; }
};

template <class T>
using HeldType = typename Held<T>::Type;

// Null, after a warning, when there is nothing to write.
template <class T>
const HeldType<T>* Present(const T& value) {
  const auto* held = Held<T>::In(value);
  if (!held) Log::Warning("próba zapisu elementu, który jest nullem");
  return held;
}

// The text without quotes or brackets, which the callers add where their form needs them.
template <class T>
std::string Bare(const T& value) {
  if constexpr (OfKind<T, Bool>) {
    return value ? "True" : "False";
  } else if constexpr (OfKind<T, Enumeration>) {
    // Takes the value as an index into the table of names. One past its end, or a negative one
    // that becomes huge as size_t, is written as its number.
    return size_t(value) < kEnumNames<T>.size() ? NameOf(value) : fmt::to_string(int64_t(value));
  } else if constexpr (OfKind<T, Type>) {
    return value->FullName();
  } else if constexpr (fmt::is_formattable<T>::value) {
    return fmt::to_string(value);
  } else {
    return StoredType::Of<T>()->FullName();
  }
}

// dynamic_cast needs a polymorphic source, hence the compile-time test. A null pointer gives null.
template <class T>
const IJsonCustomSerializable* AsCustom(const T* value) {
  if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const IJsonCustomSerializable*>(value);
  return nullptr;
}

template <class T>
std::optional<std::string> EntryText(const T& value) {
  if constexpr (OfKind<T, List>) {
    Log::Error("parsujesz liste. Zamiast funkcji AddObject wywołaj funkcje AddList");
    return std::nullopt;
  } else {
    // The object's run-time class decides, so a derived object held through its base writes its
    // own entries.
    if (const auto* custom = AsCustom(&value)) return FromDictionaryToJson(custom->toDict());
    if (OfKind<T, Text, Bool, Type>) return addQuota(Bare(value));
    if (OfKind<T, Enumeration>) return '[' + Bare(value) + ']';
    // Logs only: a float still gets its number as text on the next line.
    if (OfKind<T, Float, Other>) Log::Error("parsujesz nieznany typ");
    return Bare(value);
  }
}

}  // namespace Writing

// Throws std::invalid_argument for a null element.
template <class T>
std::string FromListToJson(const std::vector<T>& list) {
  using namespace Writing;
  std::vector<std::string> texts;
  for (const T& element : list) {
    // Elements are written bare except for texts, so two booleans give [True,False] and
    // enumerations have no brackets.
    const auto* held = Held<T>::In(element);
    if (!held) throw std::invalid_argument("a list of simple values holds a null");
    texts.push_back(OfKind<HeldType<T>, Text> ? addQuota(Bare(*held)) : Bare(*held));
  }
  return JoinAsList(texts);
}

// Elements that are null or not custom are left out without a log, so the result can hold fewer
// items than the list.
template <class T>
std::string FromCustomListToJson(const std::vector<T>& listInput) {
  std::vector<std::string> texts;
  for (const T& element : listInput) {
    const IJsonCustomSerializable* custom = Writing::AsCustom(Writing::Held<T>::In(element));
    if (custom) texts.push_back(FromDictionaryToJson(custom->toDict()));
  }
  return JoinAsList(texts);
}

namespace Writing {

template <class T>
std::string ListText(const std::vector<T>& list) {
  // Other goes the custom way as well, because whether an element can write itself is found out at
  // run time.
  if constexpr (OfKind<HeldType<T>, Custom, List, Other>) {
    return FromCustomListToJson(list);
  } else {
    return FromListToJson(list);
  }
}

}  // namespace Writing

// A key that is already there keeps its value.
template <class T>
void AddObject(JsonDict& dict, const std::string& key, const T& newElem) {
  // A null value is reported before the key is looked at, and leaves the map unchanged.
  const auto* value = Writing::Present(newElem);
  if (!value) return;
  if (dict.Find(key)) return Log::Warning("klucz juz istnieje w słowniku: {}", key);
  if (auto text = Writing::EntryText(*value)) dict.Add(key, std::move(*text));
}

// Preferred over the template for string literals, and turns a null pointer into an empty
// optional, which ends in the usual warning.
inline void AddObject(JsonDict& dict, const std::string& key, const char* newElem) {
  AddObject(dict, key, newElem ? std::optional<std::string>(newElem) : std::nullopt);
}

// These three throw for a key that they have already added.
template <class List>
void AddList(JsonDict& dict, const std::string& key, const List& newElem) {
  // A null list is reported and adds no entry, unlike an empty one, which is stored as "[]".
  if (const auto* list = Writing::Present(newElem)) dict.Add(key, Writing::ListText(*list));
}

template <class Lists>
void AddListOfList(JsonDict& dict, const std::string& key, const Lists& newElem) {
  using namespace Writing;
  using Element = HeldType<typename HeldType<Lists>::value_type::value_type>;
  const auto* lists = Present(newElem);
  if (!lists) return;
  // The kinds are checked on the innermost element, and a refused one adds no entry.
  if (OfKind<Element, Int64, Byte, List, Other>) return Log::Error("Nieznany typ = TODO?");
  std::vector<std::string> texts;
  for (const auto& list : *lists) texts.push_back(ListText(list));
  dict.Add(key, JoinAsList(texts));
}

inline void AddByteArrayFormatedString(JsonDict& dict, const std::string& key,
                                       const std::optional<std::string>& byteArray) {
  // Tests the plain key, because the reader drops the suffix and would put both entries under the
  // same key. Null is passed over without a warning.
  if (!byteArray || dict.Find(key)) return;
  // The markers go in unquoted, directly after the colon, as the reader's pattern requires.
  dict.Add(key + "_BA", fmt::format("{}{}{}", byteArrayStart, *byteArray, byteArrayStop));
}

}  // namespace QuorvExtensions
