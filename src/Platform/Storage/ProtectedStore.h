#pragma once

#include <optional>
#include <string>

#include "Platform/Scene/Service.h"

// Small secrets by key, in a file only its owner can read. A backend may provide a keyring instead.
class ProtectedStore : public WorldService {
 public:
  virtual std::optional<std::string> Read(const std::string& key);
  virtual void Write(const std::string& key, const std::string& secret);
  virtual void Clear(const std::string& key);
};
