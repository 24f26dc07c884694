/*
 * Gives one access point per thread to the current platform, which the component owns from Awake
 * on.
 */
#pragma once

#include <memory>

#include "Platform/Scene/SceneObject.h"
#include "Scripts/Quorv/Managers/PlatformHelperBase_core.h"

namespace Quorv::Managers {

// Holds the platform object for the rest of the run, and runs its routines.
class PlatformHelper_core : public Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Creates the helper when there is none, whereas IsPlatformHelperInstanceActive only looks.
  static Ref<PlatformHelper_core> Instance();
  static bool IsPlatformHelperInstanceActive() { return static_cast<bool>(singletonInstance); }
  static bool WebReferersOn() { return true; }
  static bool CrossPromotionAllowed() { return true; }
  static bool ExitButtonRequired() { return true; }

  // Dereferences without a test, so ask IsCurrentPlatformHelperIntilialized first where Awake may
  // not have made a platform.
  PlatformHelperBase_core& CurrentPlatform() const { return *currentPlatform; }
  bool IsCurrentPlatformHelperIntilialized() const { return currentPlatform != nullptr; }

  std::unique_ptr<PlatformHelperBase_core> currentPlatform;

 private:
  static void createPlatformHelperInstanceIfNotExists();

  // Each thread has its own reference: an instance claimed on one is not seen from another.
  static inline thread_local Ref<PlatformHelper_core> singletonInstance;
};

}  // namespace Quorv::Managers
