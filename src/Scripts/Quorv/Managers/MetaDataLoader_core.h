#pragma once

#include <string>
#include <string_view>

namespace Quorv::Managers {

struct ScriptableMetaData {
  const std::string& GameTitle() const { return gameTitle; }

  std::string gameTitle;
};

// The game's own metadata, loaded on first use.
class MetaDataLoader_core {
 public:
  static constexpr std::string_view metaPath = "Configuration Data/MetaData";

  // Null, after an error, while the resource is missing.
  static const ScriptableMetaData* MetaData();
  static std::string GameTitle();
};

}  // namespace Quorv::Managers
