#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Streams of [MS-NRBF] records: strings, classes with typed members, and arrays of objects.
namespace Nrbf {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Reference {
  int32_t id;
};

using Null = std::monostate;
using Value = std::variant<Null, bool, int32_t, float, Reference>;

struct Class {
  std::string name;
  std::vector<std::string> members;
};

struct Instance {
  std::shared_ptr<const Class> type;
  std::vector<Value> values;  // one a member
};

using Array = std::vector<Value>;
using Object = std::variant<std::string, Instance, Array>;

// Objects hold each other by id, so reading a stream neither recurses nor constructs anything it names.
struct Graph {
  Value root;
  std::map<int32_t, Object> objects;
};

// The root must be an object, and every reference must lead to one.
std::string Write(const Graph& graph);
// Throws a FormatError.
Graph Read(std::string_view bytes);

std::string WriteString(std::string text);
// None for a null root. Throws a FormatError, also when the root is not a string.
std::optional<std::string> ReadString(std::string_view bytes);

}  // namespace Nrbf
