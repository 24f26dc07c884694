#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Scripts/Quorv/Managers/PlatformHelperBase_core.h"

namespace Quorv::Managers {

// Lets one request to the studio's service run at a time, and only when the platform allows going online.
class QuorvServerConnectionManager_core : public Component {
 public:
  struct Data {
    std::string GameName;
    std::string SecretClientParameterName;
    std::string SecretServerParameterName;
  };

  static constexpr auto dataPath = "Configuration Data/QuorvServerConnectionManagerData";
  static constexpr auto PlatformPOSTParameterName = "platform";
  static constexpr auto LanguagePOSTParameterName = "language";
  static constexpr auto GamePOSTParameterName = "game";
  static constexpr auto BannerTypePOSTParameterName = "bannerType";

  static std::string GetSecretClientParameterName() { return LoadedData().SecretClientParameterName; }
  bool InConnection() const { return inConnection; }

 protected:
  static std::string GamePostParameterValue() { return LoadedData().GameName; }
  static std::string GetSecretServerParameterName() { return LoadedData().SecretServerParameterName; }
  static int GetPlatformParameterValue();

  // A caller who finds a request under way waits for it, and gets none of his own.
  Routine SendRequestToServer(bool backgroundCall = true);
  virtual Routine WWWRequest() = 0;
  virtual void OnConnectionNotAllowed(OnlineFeaturePermissionState state) = 0;

 private:
  // Empty while the resource cannot be loaded; each call then tries again.
  static Data LoadedData();

  bool inConnection = false;
};

}  // namespace Quorv::Managers
