#pragma once

#include "Platform/Scene/Routine.h"

namespace Quorv::Managers {

enum class OnlineFeatureType { None, Basic, Multiplayer };
enum class OnlineFeaturePermissionState {
  None,
  Forbidden,
  Veryfing,
  Allowed,
  NetworkNotAvaible,
  Reconnecting
};

// What one platform says about going online: a permission state for each feature, and the routines that
// settle it.
class PlatformHelperBase_core {
 public:
  static constexpr int MaxWorkerThreads = 10;
  static constexpr int MaxCompletitionPortThreads = 10;

  PlatformHelperBase_core() { PlatformHelperBase_core::init(); }
  virtual ~PlatformHelperBase_core() = default;

  virtual bool IsParentalControlEnabled() const = 0;
  virtual void OnDestroy() {}
  virtual void Update() {}

  // Run the second to its end, on an object of your own, then act on the first. A background call never
  // tries to reconnect.
  OnlineFeaturePermissionState GetPermissionStateForOnlineFeature(OnlineFeatureType featureType) const;
  Routine VerifyOnlineFeaturePermissionIfNeeded(OnlineFeatureType featureType, bool backgroundCall);
  virtual Routine VerifyOnlineFeaturePermisson(OnlineFeatureType featureType, bool backgroundCall);

  bool LastValidateUserOnlinePermissonsRequestCancelledByUser() const { return cancelledByUser; }

 protected:
  virtual Routine tryToReconnect();
  virtual Routine validateUserOnlinePermissons(OnlineFeatureType featureType, bool backgroundCall);
  virtual bool isConnectedToNetwork() const { return true; }
  // Would cap a pool of worker threads at the two maxima above; the game has no such pool.
  virtual void init() {}

  void SetBothStates(OnlineFeaturePermissionState state);

  OnlineFeaturePermissionState basicFeaturesPermissionState = OnlineFeaturePermissionState::None;
  OnlineFeaturePermissionState multiplayerFeaturesPermissionState = OnlineFeaturePermissionState::None;
  bool cancelledByUser = false;

 private:
  Routine Reconnect(OnlineFeatureType featureType);
  Until VerificationEnds(OnlineFeatureType featureType) const;
  int CountOf(OnlineFeaturePermissionState state) const;
};

class DefaultPlatformHelper : public PlatformHelperBase_core {
 public:
  bool IsParentalControlEnabled() const override { return false; }
};

}  // namespace Quorv::Managers
