/*
 * Serializes a Graph as a header, the records of its objects in order of id, and an end mark.
 * Strings other than the root are written inside the object that refers to them. The first
 * instance of a class carries its description, and later ones point back to it by id.
 */
#include <bit>

#include "Platform/Storage/Nrbf/Codes.h"
#include "Platform/Storage/Nrbf/Stream.h"

namespace Nrbf {
namespace {

constexpr std::string_view kLibraryName = "Varnelo";
constexpr int32_t kNoHeaders = -1;

std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value) {
  if (std::holds_alternative<bool>(value)) return PrimitiveType::Boolean;
  if (std::holds_alternative<int32_t>(value)) return PrimitiveType::Int32;
  if (std::holds_alternative<float>(value)) return PrimitiveType::Single;
  return std::nullopt;
}

class Writer {
 public:
  explicit Writer(const Graph& graph) : graph_(graph) {}

  std::string Stream() && {
    // Throws std::bad_variant_access for a null root.
    const int32_t root = std::get<Reference>(graph_.root).id;
    Code(RecordType::SerializedStreamHeader);
    for (const int32_t field : {root, kNoHeaders, kMajorVersion, kMinorVersion}) Int(field);
    for (const auto& [id, object] : graph_.objects) {
      // Any other string is written where it is held.
      if (id != root && std::holds_alternative<std::string>(object)) continue;
      std::visit([&](const auto& held) { Record(id, held); }, object);
    }
    Code(RecordType::MessageEnd);
    return std::move(bytes_);
  }

 private:
  void Code(auto code) { bytes_ += char(code); }

  void Int(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes_ += char(uint32_t(value) >> shift);
  }

  void Text(std::string_view text) {
    size_t length = text.size();
    // Writes 300 as AC 02: the low seven bits with the top bit set, then 300 >> 7 = 2. The length
    // is in bytes, not characters.
    for (; length > 0x7F; length >>= 7) bytes_ += char(length | 0x80);
    bytes_ += char(length);
    bytes_ += text;
  }

  void Record(int32_t id, const std::string& text) {
    Code(RecordType::BinaryObjectString);
    Int(id);
    Text(text);
  }

  void Record(int32_t id, const Array& array) {
    Code(RecordType::ArraySingleObject);
    Int(id);
    Int(int32_t(array.size()));
    for (const Value& element : array) {
      // An array declares no element types, so a primitive brings its own: true is written as 8,
      // 1, 1.
      if (const auto primitive = PrimitiveTypeOf(element)) {
        Code(RecordType::MemberPrimitiveTyped);
        Code(*primitive);
      }
      Member(element);
    }
  }

  void Record(int32_t id, const Instance& instance) {
    // The library record has to come before the first class, whose description ends with the
    // library's id.
    if (described_.empty()) Library();
    // Classes are told apart by name. If objects 2 and 5 share one, 5 is written as ClassWithId,
    // 5, 2 and its values.
    const auto [first, isNew] = described_.try_emplace(instance.type->name, id);
    Code(isNew ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithId);
    Int(id);
    isNew ? Describe(instance) : Int(first->second);
    for (const Value& value : instance.values) Member(value);
  }

  // One past the highest object id, so no object has it. The graph must not be empty, which holds
  // while an instance is being written.
  int32_t LibraryId() const { return graph_.objects.rbegin()->first + 1; }

  void Library() {
    Code(RecordType::BinaryLibrary);
    Int(LibraryId());
    Text(kLibraryName);
  }

  // The member types come from the values of this first instance. Later instances are written
  // without types, so where this one holds a primitive they must hold one of the same type, in the
  // same order.
  void Describe(const Instance& instance) {
    Text(instance.type->name);
    Int(int32_t(instance.values.size()));
    for (const std::string& member : instance.type->members) Text(member);
    for (const Value& value : instance.values) Code(BinaryTypeOf(value));
    for (const Value& value : instance.values) {
      if (const auto primitive = PrimitiveTypeOf(value)) Code(*primitive);
    }
    Int(LibraryId());
  }

  // Null for a value that is no reference or leads to another type of object; an unknown id throws
  // std::out_of_range.
  template <class T>
  const T* Target(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    return reference ? std::get_if<T>(&graph_.objects.at(reference->id)) : nullptr;
  }

  BinaryType BinaryTypeOf(const Value& value) const {
    if (PrimitiveTypeOf(value)) return BinaryType::Primitive;
    if (Target<std::string>(value)) return BinaryType::String;
    return Target<Array>(value) ? BinaryType::ObjectArray : BinaryType::Object;
  }

  void Member(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return Code(*flag);
    if (const auto* whole = std::get_if<int32_t>(&value)) return Int(*whole);
    if (const auto* real = std::get_if<float>(&value)) return Int(std::bit_cast<int32_t>(*real));
    if (std::holds_alternative<Null>(value)) return Code(RecordType::ObjectNull);
    const int32_t id = std::get<Reference>(value).id;
    if (const auto* text = Target<std::string>(value)) return Record(id, *text);
    Code(RecordType::MemberReference);
    Int(id);
  }

  const Graph& graph_;
  std::string bytes_;
  std::map<std::string, int32_t> described_;  // the first instance of each class
};

}  // namespace

std::string Write(const Graph& graph) {
  return Writer(graph).Stream();
}

std::string WriteString(std::string text) {
  return Write({Reference{1}, {{1, std::move(text)}}});
}

}  // namespace Nrbf
