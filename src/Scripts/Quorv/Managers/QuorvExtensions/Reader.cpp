/*
 * Holds the parts of the reader that need no template: number parsing, type checks, and the step
 * from text to a custom object. CustomObject splits the text into a map, picks the class from it
 * and constructs that class with the map; the constructor may come back here for inner objects. A
 * depth count per thread bounds that recursion. Malformed integers and wrong classes throw, while
 * unreadable floats and missing type names are only logged.
 */
#include "Scripts/Quorv/Managers/QuorvExtensions/Reader.h"

#include <charconv>
#include <stdexcept>

namespace QuorvExtensions {
namespace {

// Accepts blanks around the number and one leading plus, and requires the rest to be consumed
// whole: " +12 " gives 12, "12a" gives none.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r";
  // For blank text both searches return npos; min and the wrap of npos + 1 to 0 turn that into an
  // empty text, which from_chars rejects.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars takes no plus sign. In "+-5" the plus is left in place so that the text is refused,
  // not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// An object's constructor reads the objects inside it, so the depth cannot be handed down.
class NestingLevel {
 public:
  NestingLevel() {
    // Thrown before the count is raised, because the destructor does not run for an object whose
    // constructor threw. The thread's count thus stays balanced.
    if (depth_ == kDeepestNesting) throw std::length_error("objects are nested too deeply");
    ++depth_;
  }
  ~NestingLevel() { --depth_; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;

 private:
  static inline thread_local int depth_ = 0;
};

bool IsExpected(const StoredType* type, const StoredType& expected) {
  if (IsTypeOfOrDerivedFrom(type, &expected)) return true;
  Log::Error("Nieporawny typ! Oczekiwany typ: {}", expected.FullName());
  return false;
}

}  // namespace

// A null type counts as Other and gives false.
bool CheckIfTypeIsCustomSerializable(const StoredType* typeToCheck) {
  using enum StoredType::Kind;
  const StoredType::Kind kind = typeToCheck ? typeToCheck->GetKind() : Other;
  return kind == Int32 || kind == Text || kind == Bool || kind == Enumeration || kind == Type ||
         kind == Custom;
}

bool IsTypeOfOrDerivedFrom(const StoredType* thisType, const StoredType* typeOf) {
  return thisType && typeOf && thisType->IsOrDerivesFrom(*typeOf);
}

namespace Reading {

// Text that is no number and a number outside the range fail alike: 300 read as an unsigned byte
// throws.
int64_t Integer(std::string_view text, int64_t least, int64_t most) {
  const std::optional<int64_t> value = ParseNumber<int64_t>(text);
  if (!value || *value < least || *value > most) throw std::invalid_argument("a value is not of its type");
  return *value;
}

// Unlike Integer, this gives 0 after a warning when the text cannot be read.
float Real(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  if (!value) Log::Warning("Problem z parsowanie floata");
  return value.value_or(0);
}

// A single enumeration is written in brackets and one inside a list without, so both "[Sale]" and
// "Sale" give "Sale".
std::string_view EnumerationName(std::string_view text) {
  return text.starts_with('[') && text.ends_with(']') ? text.substr(1, text.size() - 2) : text;
}

std::shared_ptr<IJsonCustomSerializable> CustomObject(std::string_view text, const StoredType& declared) {
  // Has to live until Construct returns, since inner objects are read during that call.
  const NestingLevel level;
  const JsonDict dict = FromJsonToDictionary(text);
  const std::string* name = dict.Find(ClassKey);
  const StoredType* named = name ? StoredType::Find(*name) : nullptr;
  if (named && !named->IsOrDerivesFrom(declared)) {
    throw std::invalid_argument(fmt::format("{} is no {}", named->FullName(), declared.FullName()));
  }
  // A missing or unknown class name falls back to the declared type.
  return (named ? *named : declared).Construct(dict);
}

bool IsGiven(const JsonDict* dict) {
  if (!dict) Log::Error("Null param");
  return dict != nullptr;
}

// A null map gives no items.
std::vector<std::string> Items(const JsonDict* dict, std::string_view key) {
  return IsGiven(dict) ? FromJsonToStringList(dict->At(key)) : std::vector<std::string>();
}

void RefuseAsObject(StoredType::Kind kind) {
  if (kind == Type) return Log::Error("Do inicjalizowania Type użyj metody initType!");
  if (kind != List) return Log::Error("Parsujesz nieznany typ!");
  Log::Error(
      "Parsujesz niedozwolony typ. Jeśli chcesz sparsować listę, to zamiast initObject<List<T>> skorzystaj "
      "initList<T>");
}

// A found type that does not fit is logged but still returned; TypeListEntry instead gives an
// empty list as soon as one name fails.
const StoredType* TypeEntry(const JsonDict* dict, std::string_view key, const StoredType& expected) {
  if (!IsGiven(dict)) return nullptr;
  const std::string* name = dict->Find(key);
  if (!name) {
    Log::Warning("Brak klucza w słowniku: {}", key);
    return nullptr;
  }
  const StoredType* type = StoredType::Find(*name);
  IsExpected(type, expected);
  return type;
}

std::vector<const StoredType*> TypeListEntry(const JsonDict* dict, std::string_view key,
                                             const StoredType& expected) {
  std::vector<const StoredType*> types;
  for (const std::string& name : Items(dict, key)) {
    types.push_back(StoredType::Find(name));
    if (!IsExpected(types.back(), expected)) return {};
  }
  return types;
}

}  // namespace Reading
}  // namespace QuorvExtensions
