#pragma once

#include <map>

#include "Platform/Storage/ProtectedStore.h"

// Secrets in the desktop's keyring, or in the owner-only file whenever the keyring will not take them.
class KeyringStore : public ProtectedStore {
 public:
  std::optional<std::string> Read(const std::string& key) override;
  void Write(const std::string& key, const std::string& secret) override;
  void Clear(const std::string& key) override;

 private:
  // Every preference setter reads the secrets, and a look-up blocks and may ask to unlock the keyring.
  std::map<std::string, std::optional<std::string>> answers_;
};
