#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Scripts/Quorv/Managers/IJsonCustomSerializable.h"

// A type as a value, so that stored text can name it. Text only ever finds the types that were registered.
class StoredType {
 public:
  enum class Kind { Int32, Int64, Byte, Float, Bool, Text, Enumeration, Type, Custom, List, Other };

  template <class T>
  static const StoredType* Of();
  template <class T>
  static void Register() {
    Register(*Of<T>());
  }
  // Null for a name that no registered type has.
  static const StoredType* Find(std::string_view fullName);

  const std::string& FullName() const { return fullName_; }  // "Namespace.Name"
  Kind GetKind() const { return kind_; }
  bool IsOrDerivesFrom(const StoredType& base) const { return base.catchesPointer_(throwPointer_); }
  // Throws when the type has no constructor that takes a JsonDict, and whatever that constructor throws.
  std::shared_ptr<IJsonCustomSerializable> Construct(const JsonDict& dict) const;

 private:
  template <class T>
  explicit StoredType(std::type_identity<T>);

  static void Register(const StoredType& type);
  static std::string FullNameOf(const std::type_info& type);

  std::string fullName_;
  Kind kind_;
  std::shared_ptr<IJsonCustomSerializable> (*construct_)(const JsonDict&) = nullptr;
  // Only a catch clause can tell at run time whether one type derives from another, with no object of either.
  void (*throwPointer_)();
  bool (*catchesPointer_)(void (*throwPointer)());
};

template <class T>
inline constexpr StoredType::Kind kKindOf = [] {
  using enum StoredType::Kind;
  if (std::same_as<T, int32_t>) return Int32;
  if (std::same_as<T, int64_t>) return Int64;
  if (std::same_as<T, uint8_t>) return Byte;
  if (std::same_as<T, float>) return Float;
  if (std::same_as<T, bool>) return Bool;
  if (std::same_as<T, std::string>) return Text;
  if (std::is_enum_v<T>) return Enumeration;
  if (std::same_as<T, const StoredType*>) return Type;
  return std::derived_from<T, IJsonCustomSerializable> ? Custom : Other;
}();

template <class T>
inline constexpr StoredType::Kind kKindOf<std::vector<T>> = StoredType::Kind::List;

template <class T, StoredType::Kind... kinds>
concept OfKind = ((kKindOf<T> == kinds) || ...);

template <class T>
const StoredType* StoredType::Of() {
  static const StoredType type{std::type_identity<T>()};
  return &type;
}

template <class T>
StoredType::StoredType(std::type_identity<T>)
    : fullName_(FullNameOf(typeid(T))),
      kind_(kKindOf<T>),
      throwPointer_([] { throw static_cast<T*>(nullptr); }),
      catchesPointer_([](void (*throwPointer)()) {
        try {
          throwPointer();
        } catch (T*) {
          return true;
        } catch (...) {
          return false;
        }
        return false;
      }) {
  if constexpr (OfKind<T, Kind::Custom> && std::constructible_from<T, const JsonDict&>) {
    construct_ = [](const JsonDict& dict) -> std::shared_ptr<IJsonCustomSerializable> {
      return std::make_shared<T>(dict);
    };
  }
}
