/*
 * Keeps one helper alive across scenes, made on first request, and passes its updates and
 * destruction on to the platform object it owns.
 */
#include "Scripts/Quorv/Managers/PlatformHelper_core.h"

#include "Scripts/Quorv/Managers/Singleton.h"

namespace Quorv::Managers {

void PlatformHelper_core::Awake() {
  // A component refused the claim returns before it makes a platform, which is why Update tests
  // for one.
  if (!ClaimInstance(singletonInstance, *this)) return;
  Object().KeepAcrossScenes();
  currentPlatform = std::make_unique<DefaultPlatformHelper>();
}

void PlatformHelper_core::Update() {
  if (currentPlatform) currentPlatform->Update();
}

void PlatformHelper_core::OnDestroy() {
  // A component that lost the claim must not clear the live instance or dereference its own null
  // platform.
  if (singletonInstance.Pointer() != this) return;
  singletonInstance = nullptr;
  currentPlatform->OnDestroy();
}

Ref<PlatformHelper_core> PlatformHelper_core::Instance() {
  createPlatformHelperInstanceIfNotExists();
  return singletonInstance;
}

void PlatformHelper_core::createPlatformHelperInstanceIfNotExists() {
  if (!singletonInstance) singletonInstance = MakeManager<PlatformHelper_core>("Platform Helper");
}

}  // namespace Quorv::Managers
