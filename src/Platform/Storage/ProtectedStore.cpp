/*
 * Keeps each secret in a file named after its key, in the secrets folder under the world's data.
 */
#include "Platform/Storage/ProtectedStore.h"

#include "Platform/Scene/World.h"
#include "Platform/Storage/Files.h"

namespace {

std::filesystem::path FileOf(const std::string& key) {
  return World::Current().GetFolders().data / "secrets" / key;
}

}  // namespace

std::optional<std::string> ProtectedStore::Read(const std::string& key) {
  return Files::Read(FileOf(key));
}

void ProtectedStore::Write(const std::string& key, const std::string& secret) {
  Files::Replace(FileOf(key), secret, Files::Access::OwnerOnly);
}

void ProtectedStore::Clear(const std::string& key) {
  std::error_code ignored;
  // With an error code, remove does not throw, and clearing a key without a file does nothing.
  std::filesystem::remove(FileOf(key), ignored);
}
