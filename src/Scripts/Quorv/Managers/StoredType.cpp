/*
 * Keeps a per-thread registry from full names to types, and builds objects from dictionaries
 * through the constructor each type recorded.
 */
#include "Scripts/Quorv/Managers/StoredType.h"

#include <cxxabi.h>
#include <re2/re2.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Types must be registered on the thread that looks them up. The transparent comparison allows a
// string_view as key.
thread_local std::map<std::string, const StoredType*, std::less<>> registered;

}  // namespace

void StoredType::Register(const StoredType& type) {
  registered[type.fullName_] = &type;
}

const StoredType* StoredType::Find(std::string_view fullName) {
  const auto found = registered.find(fullName);
  return found == registered.end() ? nullptr : found->second;
}

std::shared_ptr<IJsonCustomSerializable> StoredType::Construct(const JsonDict& dict) const {
  if (!construct_) throw std::invalid_argument(fullName_ + " cannot be constructed from stored text");
  return construct_(dict);
}

std::string StoredType::FullNameOf(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. "Quorv::Managers::SaveData" ends as
  // "Quorv.Managers.SaveData".
  const std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = plain ? plain.get() : type.name();
  RE2::GlobalReplace(&name, "::", ".");
  return name;
}
