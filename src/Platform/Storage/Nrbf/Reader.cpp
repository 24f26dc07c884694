/*
 * Parses a stream of records into a Graph of objects by id. The bytes are read in one pass: the
 * header names the root, then records follow until MessageEnd. Strings nested in arrays and
 * classes become objects in their own right, while their holder gets a Reference. Class
 * descriptions are remembered on the way, because later objects of a class refer back to them.
 * Input that breaks a rule ends in a FormatError.
 */
#include <bit>

#include "Platform/Core/Utf8.h"
#include "Platform/Storage/Nrbf/Codes.h"
#include "Platform/Storage/Nrbf/Stream.h"

namespace Nrbf {
namespace {

constexpr int kLongestLengthPrefix = 5;

void Require(bool condition, const char* complaint) {
  if (!condition) throw FormatError(complaint);
}

struct ClassLayout {
  std::shared_ptr<const Class> type;
  std::vector<std::optional<PrimitiveType>> primitives;  // none for a member that is a record of its own
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : left_(bytes) {}

  // The header names the root before its object has been read, so the id is looked up once the
  // records have ended. Without such an object the graph keeps its null root, which passes only if
  // a null record stood at the top level.
  Graph Stream() && {
    const int32_t root = Header();
    for (RecordType type; (type = Code<RecordType>()) != RecordType::MessageEnd;) Record(type);
    const bool hasRoot = graph_.objects.contains(root);
    Require(hasRoot || sawNull_, "the stream has no root object");
    if (hasRoot) graph_.root = Reference{root};
    return std::move(graph_);
  }

 private:
  std::string_view Take(uint64_t count) {
    // Compared as 64 bits, before any narrowing, so a huge length cannot pass as a small one.
    Require(count <= left_.size(), "the stream ends too soon");
    const std::string_view taken = left_.substr(0, count);
    left_.remove_prefix(count);
    return taken;
  }

  template <class T = uint8_t>
  T Code() {
    return T(uint8_t(Take(1)[0]));
  }

  int32_t Int() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t(Code()) << shift;
    return int32_t(value);
  }

  // Whatever is counted takes at least a byte.
  size_t Count() {
    const int32_t count = Int();
    // Checked before ArrayRecord allocates: a count of two billion in a short stream throws
    // instead of claiming the memory.
    Require(count >= 0 && size_t(count) <= left_.size(), "a count exceeds what is left of the stream");
    return size_t(count);
  }

  // Seven bits a byte, the lowest first, and a set top bit says that another byte follows: AC 02
  // is 0x2C + (2 << 7) = 300.
  uint64_t Length() {
    uint64_t length = 0;
    for (int group = 0; group < kLongestLengthPrefix; ++group) {
      const uint8_t byte = Code();
      length |= uint64_t(byte & 0x7F) << 7 * group;
      if (byte < 0x80) return length;
    }
    throw FormatError("the length of a string does not end");
  }

  std::string Text() {
    const std::string_view bytes = Take(Length());
    Require(Utf8::Repaired(bytes) == bytes, "a string is not UTF-8");
    return std::string(bytes);
  }

  int32_t Header() {
    Require(Code<RecordType>() == RecordType::SerializedStreamHeader, "the stream has no header");
    const int32_t root = Int();
    Int();  // the id of the headers of a remote call
    Require(Int() == kMajorVersion && Int() == kMinorVersion, "the stream is of an unknown version");
    return root;
  }

  void Record(RecordType type) {
    switch (type) {
      case RecordType::BinaryObjectString:
        StringRecord();
        return;
      case RecordType::ArraySingleObject:
        return ArrayRecord();
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::ClassWithId:
        return ClassRecord(type == RecordType::ClassWithId);
      case RecordType::BinaryLibrary:
        Int();
        Text();
        return;
      case RecordType::ObjectNull:
        // Nulls inside arrays and classes go through Member and do not count here.
        sawNull_ = true;
        return;
      default:
        throw FormatError("a record is of an unsupported type");
    }
  }

  Reference Keep(int32_t id, Object object) {
    Require(graph_.objects.try_emplace(id, std::move(object)).second, "two objects have one id");
    return {id};
  }

  Reference StringRecord() {
    // Read in a statement of its own, since C++ does not fix the order in which the arguments of
    // one call are evaluated.
    const int32_t id = Int();
    return Keep(id, Text());
  }

  void ArrayRecord() {
    const int32_t id = Int();
    Array array(Count());
    for (Value& element : array) element = Member();
    Keep(id, std::move(array));
  }

  void ClassRecord(bool describedEarlier) {
    const int32_t id = Int();
    // A layout is filed under the id of the object that brought it, and a later object gives that
    // id after its own. Object 5 with class id 2 takes the layout that came with object 2.
    const auto layout = describedEarlier ? layouts_.find(Int()) : layouts_.emplace(id, Description()).first;
    Require(layout != layouts_.end(), "an object is of a class that was never described");
    Instance instance{layout->second.type};
    for (const auto& primitive : layout->second.primitives) {
      // A primitive stands bare, as the layout already tells its type; other members begin with a
      // record type.
      instance.values.push_back(primitive ? Primitive(*primitive) : Member());
    }
    Keep(id, std::move(instance));
  }

  ClassLayout Description() {
    Class type{Text()};
    for (size_t count = Count(); count > 0; --count) type.members.push_back(Text());
    ClassLayout layout;
    // The type bytes of the members come together, ahead of the details, which exist for
    // primitives alone: a bool and a string give 0, 1 and then a single 1 for Boolean.
    for (const char code : Take(type.members.size()))
      layout.primitives.push_back(TypeDetail(BinaryType(code)));
    Int();  // its library
    layout.type = std::make_shared<const Class>(std::move(type));
    return layout;
  }

  std::optional<PrimitiveType> TypeDetail(BinaryType type) {
    if (type == BinaryType::Primitive) return Code<PrimitiveType>();
    Require(type == BinaryType::String || type == BinaryType::Object || type == BinaryType::ObjectArray,
            "a member is of an unsupported type");
    return std::nullopt;
  }

  Value Primitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean:
        return Code() != 0;
      case PrimitiveType::Int32:
        return Int();
      case PrimitiveType::Single:
        return std::bit_cast<float>(Int());
    }
    throw FormatError("a number is of an unsupported type");
  }

  // Classes and arrays are refused inline and must come by reference, so nesting ends at a string.
  Value Member() {
    switch (Code<RecordType>()) {
      case RecordType::BinaryObjectString:
        return StringRecord();
      case RecordType::MemberPrimitiveTyped:
        return Primitive(Code<PrimitiveType>());
      case RecordType::MemberReference:
        return Reference{Int()};
      case RecordType::ObjectNull:
        return Null();
      default:
        throw FormatError("a member is a record of an unsupported type");
    }
  }

  std::string_view left_;
  Graph graph_;
  std::map<int32_t, ClassLayout> layouts_;
  bool sawNull_ = false;
};

}  // namespace

Graph Read(std::string_view bytes) {
  return Reader(bytes).Stream();
}

std::optional<std::string> ReadString(std::string_view bytes) {
  Graph graph = Read(bytes);
  const auto* root = std::get_if<Reference>(&graph.root);
  if (!root) return std::nullopt;
  auto* text = std::get_if<std::string>(&graph.objects.at(root->id));
  Require(text != nullptr, "the root object is not a string");
  return std::move(*text);
}

}  // namespace Nrbf
