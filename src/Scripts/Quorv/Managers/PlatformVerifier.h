#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorv::Managers {

// The store this build is made for, the machine it runs on, and the studio's links.
class PlatformVerifier {
 public:
  enum class PlatformType {
    Unknown,
    iOS,
    GooglePlay,
    Amazon,
    WindowsStore,
    Steam,
    MacAppStore,
    SamsungApps,
    NintendoSwitch,
    Xbox,
    PlayTable,
    GOG
  };

  static constexpr std::string_view PlatformName = "GooglePlay";
  static constexpr PlatformType CurrentPlatformType = PlatformType::GooglePlay;

  // Each link carries the campaign query, and is empty while its address is not set.
  static std::string GetLanternFerryStoreURL() { return StoreLink("example.lanternferry"); }
  static std::string GetCranePostStoreURL() { return StoreLink("example.cranepost"); }
  static std::string GetTeaTerracesStoreURL() { return StoreLink("example.teaterraces"); }
  static std::string GetSnowBellStoreURL() { return StoreLink("example.snowbell"); }
  static std::string GetAppStoreURL() { return GetLanternFerryStoreURL(); }
  static std::string GetLandingPageURL();
  static std::string GetQuorvHomeURL();
  static bool ExternalLinksAllowed() { return true; }

  // The machine: this program runs on desktops only.
  static bool IsStandalonePlatform() { return true; }
  static bool IsMobilePlatform() { return false; }
  static bool AreTouchControllsViableOnCurrentPlatform() { return IsMobilePlatform(); }
  static bool IsCurrentPlatformAnyConsolePlatform() { return false; }
  static bool IsCurrentPlatformSteamdeck() { return false; }

  // The store.
  static bool IsCurrentPlatform(PlatformType type) { return type == CurrentPlatformType; }
  static bool IsCurrentPlatformAnyAndroidPlatform() { return true; }
  static bool CanResolutionBeChangedOnCurrentPlatform() { return false; }
  // Nor Unknown.
  static std::vector<PlatformType> AllExceptOne(PlatformType exception);

 private:
  static std::string StoreLink(const std::string& packageId);
};

}  // namespace Quorv::Managers
