#include "Backend/Storage/KeyringStore.h"

#include <libsecret/secret.h>

#include "Platform/Core/Log.h"
#include "Platform/Scene/World.h"

namespace {

const SecretSchema kSchema{
    "game.varnelo.Secret",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Copies of the game with data folders of their own keep their secrets apart too.
const char* Folder() {
  return World::Current().GetFolders().data.c_str();
}

void Report(GError* error) {
  if (!error) return;
  Log::Debug("The keyring is not available: {}", error->message);
  g_error_free(error);
}

std::optional<std::string> LookUp(const std::string& key) {
  GError* error = nullptr;
  const std::unique_ptr<char, void (*)(char*)> secret(
      secret_password_lookup_sync(&kSchema, nullptr, &error, "folder", Folder(), "key", key.c_str(), nullptr),
      secret_password_free);
  Report(error);
  if (!secret) return std::nullopt;
  return secret.get();
}

}  // namespace

std::optional<std::string> KeyringStore::Read(const std::string& key) {
  // The file has a secret only if the keyring did not take the latest one, so it is never the older of the
  // two.
  if (std::optional<std::string> secret = ProtectedStore::Read(key)) return secret;
  const auto [answer, isNew] = answers_.try_emplace(key);
  if (isNew) answer->second = LookUp(key);
  return answer->second;
}

void KeyringStore::Write(const std::string& key, const std::string& secret) {
  // An empty item would have a player with no account unlock his keyring at every launch.
  if (secret.empty()) {
    Clear(key);
    return ProtectedStore::Write(key, secret);
  }
  answers_.erase(key);
  GError* error = nullptr;
  const bool stored =
      secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Varnelo", secret.c_str(), nullptr,
                                 &error, "folder", Folder(), "key", key.c_str(), nullptr);
  Report(error);
  if (stored) return ProtectedStore::Clear(key);
  ProtectedStore::Write(key, secret);
}

void KeyringStore::Clear(const std::string& key) {
  answers_.erase(key);
  GError* error = nullptr;
  secret_password_clear_sync(&kSchema, nullptr, &error, "folder", Folder(), "key", key.c_str(), nullptr);
  Report(error);
  ProtectedStore::Clear(key);
}
