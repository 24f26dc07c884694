/*
 * Decides whether online features may be used and runs the checks that settle it. Each feature
 * type has its own stored state, and a caller either starts a verification, waits for one under
 * way, or tries to reconnect first. The validation and reconnection steps are virtual defaults
 * that a platform can replace. They run on the helper, not on the caller.
 */
#include "Scripts/Quorv/Managers/PlatformHelperBase_core.h"

#include "Platform/Core/Log.h"
#include "Scripts/Quorv/Managers/PlatformHelper_core.h"

namespace Quorv::Managers {
namespace {

using State = OnlineFeaturePermissionState;

// So that it outlives whoever asked for it.
RoutineHandle StartOnHelper(Routine routine) {
  return PlatformHelper_core::Instance()->StartRoutine(std::move(routine));
}

}  // namespace

State PlatformHelperBase_core::GetPermissionStateForOnlineFeature(OnlineFeatureType featureType) const {
  // A missing connection outranks the stored state, so even an allowed feature reads as
  // unavailable while offline.
  if (!isConnectedToNetwork()) return State::NetworkNotAvaible;
  if (featureType == OnlineFeatureType::Multiplayer) return multiplayerFeaturesPermissionState;
  if (featureType == OnlineFeatureType::Basic) return basicFeaturesPermissionState;
  Log::Error("Unkown Feature Type");
  return State::Forbidden;
}

Routine PlatformHelperBase_core::VerifyOnlineFeaturePermissionIfNeeded(OnlineFeatureType featureType,
                                                                       bool backgroundCall) {
  const State state = GetPermissionStateForOnlineFeature(featureType);
  if (!isConnectedToNetwork()) {
    // Offline, a background call does nothing. CountOf looks at the stored states, since the
    // getter hides Reconnecting while there is no network; this keeps a second attempt from
    // starting.
    if (!backgroundCall && CountOf(State::Reconnecting) == 0) co_await Reconnect(featureType);
  } else if (state == State::Veryfing) {
    co_await VerificationEnds(featureType);
  } else if (state != State::Allowed) {
    co_await StartOnHelper(VerifyOnlineFeaturePermisson(featureType, backgroundCall));
  }
}

// A platform that got its connection back resets both states.
Routine PlatformHelperBase_core::Reconnect(OnlineFeatureType featureType) {
  SetBothStates(State::Reconnecting);
  co_await StartOnHelper(tryToReconnect());
  // Verification follows only when both states are None. The default tryToReconnect leaves both at
  // NetworkNotAvaible, so the count is 0 and the routine ends.
  if (CountOf(State::None) == 2)
    co_await StartOnHelper(VerifyOnlineFeaturePermissionIfNeeded(featureType, false));
}

Routine PlatformHelperBase_core::VerifyOnlineFeaturePermisson(OnlineFeatureType featureType,
                                                              bool backgroundCall) {
  // Checked again because this routine can also be started directly while a verification is
  // running.
  if (GetPermissionStateForOnlineFeature(featureType) == State::Veryfing) {
    co_await VerificationEnds(featureType);
    co_return;
  }
  // Marked before the validation starts, so that later callers wait for it instead of starting
  // another.
  if (featureType == OnlineFeatureType::Multiplayer) multiplayerFeaturesPermissionState = State::Veryfing;
  if (featureType == OnlineFeatureType::Basic) basicFeaturesPermissionState = State::Veryfing;
  co_await StartOnHelper(validateUserOnlinePermissons(featureType, backgroundCall));
}

Routine PlatformHelperBase_core::validateUserOnlinePermissons(OnlineFeatureType, bool) {
  cancelledByUser = false;
  // The default grants both features, whichever was asked for. An override must also move the
  // state away from Veryfing, or waiting callers stay suspended while online.
  SetBothStates(State::Allowed);
  co_return;
}

Routine PlatformHelperBase_core::tryToReconnect() {
  SetBothStates(State::NetworkNotAvaible);
  co_await EndOfFrame();
}

Until PlatformHelperBase_core::VerificationEnds(OnlineFeatureType featureType) const {
  // Also ends when the connection drops, because the getter then gives NetworkNotAvaible. The
  // condition keeps this pointer, so the helper must outlive the wait.
  return {[this, featureType] { return GetPermissionStateForOnlineFeature(featureType) != State::Veryfing; }};
}

void PlatformHelperBase_core::SetBothStates(State state) {
  basicFeaturesPermissionState = multiplayerFeaturesPermissionState = state;
}

int PlatformHelperBase_core::CountOf(State state) const {
  // Each comparison adds 0 or 1, so 2 means that both features share the state.
  return (basicFeaturesPermissionState == state) + (multiplayerFeaturesPermissionState == state);
}

}  // namespace Quorv::Managers
