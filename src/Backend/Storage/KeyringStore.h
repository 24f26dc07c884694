#pragma once

#include "Platform/Storage/ProtectedStore.h"

// Secrets in the desktop's keyring, or in the owner-only file whenever the keyring will not take them.
class KeyringStore : public ProtectedStore {
 public:
  std::optional<std::string> Read(const std::string& key) override;
  void Write(const std::string& key, const std::string& secret) override;
  void Clear(const std::string& key) override;
};
