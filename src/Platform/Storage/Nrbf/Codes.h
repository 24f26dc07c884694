#pragma once

#include <cstdint>

// The numbers of the format that the reader and the writer share.
namespace Nrbf {

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySingleObject = 16,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, Object = 2, ObjectArray = 5 };

enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

}  // namespace Nrbf
