/*
 * Loads the service's parameter names and the game name from a JSON resource, and runs a
 * subclass's WWWRequest once the platform grants the basic online permission. LoadedData fills the
 * shared ConnectionSettings on first use, and the header's getters read through it.
 * SendRequestToServer uses inConnection as its gate, so calls that overlap wait for the one under
 * way.
 */
#include "Scripts/Quorv/Managers/QuorvServerConnectionManager_core.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Service.h"
#include "Scripts/Quorv/Managers/PlatformHelper_core.h"
#include "Scripts/Quorv/Managers/PlatformVerifier.h"
#include "Scripts/Quorv/Managers/Resources.h"

namespace Quorv::Managers {
namespace {

using Manager = QuorvServerConnectionManager_core;

constexpr auto kLoadFailed = "Błąd podczas wczytywania danych gry dla QuorvServerConnectionManager.";

struct ConnectionSettings : WorldService {
  std::optional<Manager::Data> data;
};

// Absent fields pass and stay empty. It fails for a field that is no text and for a non-object,
// which is also how malformed JSON arrives.
bool Parse(const nlohmann::json& json, Manager::Data& data) {
  return json.is_object() && ReadField(json, "GameName", data.GameName) &&
         ReadField(json, "SecretClientParameterName", data.SecretClientParameterName) &&
         ReadField(json, "SecretServerParameterName", data.SecretServerParameterName);
}

std::optional<Manager::Data> loadQuorvServerConnectionManagerData() {
  const auto resource = LoadResource(Manager::dataPath);
  if (Manager::Data data; resource && Parse(*resource, data)) return data;
  if (resource) {
    Log::Error("{} Nieprawidłowy format pliku.", kLoadFailed);
  } else {
    Log::Error("{} Może zabrakło pliku {}?", kLoadFailed, Manager::dataPath);
  }
  return std::nullopt;
}

}  // namespace

Manager::Data Manager::LoadedData() {
  std::optional<Data>& data = Service<ConnectionSettings>().data;
  // Only a successful load is stored, so a failing one logs its error again on each call.
  if (!data) data = loadQuorvServerConnectionManagerData();
  return data.value_or(Data());
}

int Manager::GetPlatformParameterValue() {
  return int(PlatformVerifier::CurrentPlatformType);
}

Routine Manager::SendRequestToServer(bool backgroundCall) {
  if (std::exchange(inConnection, true)) {
    co_await Until([this] { return !inConnection; });
    co_return;
  }
  PlatformHelperBase_core& platform = PlatformHelper_core::Instance()->CurrentPlatform();
  co_await StartRoutine(
      platform.VerifyOnlineFeaturePermissionIfNeeded(OnlineFeatureType::Basic, backgroundCall));
  // Read only after the verification has finished, as that may change the answer.
  const auto state = platform.GetPermissionStateForOnlineFeature(OnlineFeatureType::Basic);
  const bool allowed = state == OnlineFeaturePermissionState::Allowed;
  if (allowed) co_await StartRoutine(WWWRequest());
  // Cleared before the refusal is reported, so OnConnectionNotAllowed already sees no connection
  // and can start a new request.
  inConnection = false;
  if (!allowed) OnConnectionNotAllowed(state);
}

}  // namespace Quorv::Managers
