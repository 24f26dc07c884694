#pragma once

#include <algorithm>
#include <concepts>
#include <type_traits>

#include "Platform/Storage/Nrbf/Stream.h"

// Between graphs and the program's values: bools, 32-bit numbers, enumerations, strings, vectors, and the
// classes that register themselves with a name and a list of members:
//
//   static constexpr std::string_view kClassName = "Shop.Basket";
//   static void Members(auto& self, auto&& visit) { visit("Items", self.items); }
namespace Nrbf {

inline constexpr int kDeepestNesting = 32;

template <class T>
concept Registered = requires { T::kClassName; };

class Encoder {
 public:
  template <class T>
  static Graph Encode(const T& root) {
    Encoder encoder;
    encoder.graph_.root = encoder.Put(root);
    return std::move(encoder.graph_);
  }

 private:
  template <class T>
  Value Put(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return int32_t(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return value;
    } else {
      const Reference reference{++lastId_};
      graph_.objects.emplace(reference.id, ObjectOf(value));
      return reference;
    }
  }

  static Object ObjectOf(const std::string& text) { return text; }

  template <class T>
  Object ObjectOf(const std::vector<T>& list) {
    Array array;
    for (const T& element : list) array.push_back(Put(element));
    return array;
  }

  template <Registered T>
  Object ObjectOf(const T& record) {
    auto type = std::make_shared<Class>(std::string(T::kClassName));
    Instance instance{type};
    T::Members(record, [&](const char* name, const auto& member) {
      type->members.emplace_back(name);
      instance.values.push_back(Put(member));
    });
    return instance;
  }

  Graph graph_;
  int32_t lastId_ = 0;
};

// The type asked for decides what is built; a stream can only agree with it. Each object is handed out once,
// which rules out cycles, and small files that expand into huge values. Throws a FormatError.
class Decoder {
 public:
  // None for a null root.
  template <class T>
  static std::optional<T> Decode(Graph graph) {
    if (std::holds_alternative<Null>(graph.root)) return std::nullopt;
    Decoder decoder;
    decoder.objects_ = std::move(graph.objects);
    return decoder.Get<T>(graph.root, 0);
  }

 private:
  template <class T, class Variant>
  static T Expect(Variant held) {
    if (T* found = std::get_if<T>(&held)) return std::move(*found);
    throw FormatError("a value is not of the expected type");
  }

  template <class T>
  T Get(const Value& value, int depth) {
    if (depth > kDeepestNesting) throw FormatError("objects are nested too deeply");
    if constexpr (std::is_enum_v<T>) {
      return T(Expect<int32_t>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return Expect<T>(value);
    } else {
      T result{};
      if (!std::holds_alternative<Null>(value)) Fill(result, Take(Expect<Reference>(value)), depth + 1);
      return result;
    }
  }

  Object Take(Reference reference) {
    auto node = objects_.extract(reference.id);
    if (!node) throw FormatError("an object is missing, or held twice");
    return std::move(node.mapped());
  }

  static void Fill(std::string& text, Object object, int /*depth*/) {
    text = Expect<std::string>(std::move(object));
  }

  template <class T>
  void Fill(std::vector<T>& list, Object object, int depth) {
    for (const Value& element : Expect<Array>(std::move(object))) list.push_back(Get<T>(element, depth));
  }

  template <Registered T>
  void Fill(T& record, Object object, int depth) {
    const Instance instance = Expect<Instance>(std::move(object));
    if (instance.type->name != T::kClassName) throw FormatError("an object is not of the expected class");
    const std::vector<std::string>& names = instance.type->members;
    T::Members(record, [&]<class Member>(const char* name, Member& member) {
      const auto found = std::ranges::find(names, name);
      if (found == names.end()) throw FormatError("an object lacks a member");
      member = Get<Member>(instance.values[size_t(found - names.begin())], depth);
    });
  }

  std::map<int32_t, Object> objects_;
};

}  // namespace Nrbf
