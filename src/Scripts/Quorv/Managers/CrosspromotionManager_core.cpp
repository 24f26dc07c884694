/*
 * Fetches the list of promoted titles from a server, keeps it in a file and hands it out on
 * request. After the first frame the claimed instance asks the base class to send the request, and
 * WWWRequest does the posting. A usable reply is saved and then announced through the signal.
 * GetCurrentPromotionInfo does not wait for any of this: it reads the saved file, or builds the
 * list from the table of built-in titles.
 */
#include "Scripts/Quorv/Managers/CrosspromotionManager_core.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/Http.h"
#include "Platform/Storage/Settings.h"
#include "Platform/Text/Localization.h"
#include "Scripts/Quorv/Managers/PlatformVerifier.h"
#include "Scripts/Quorv/Managers/SaveDataHandler_core.h"
#include "Scripts/Quorv/Managers/Singleton.h"

namespace Quorv::Managers {
namespace {

// The sprite is a std::string so that "-icon" can be appended to it. The store link is a function,
// so it is looked up when a list is built and not when this table is initialised.
struct BuiltInTitle {
  const char* title;
  std::string sprite;  // its icon's name adds "-icon"
  std::string (*storeLink)();
};

const BuiltInTitle kBuiltInTitles[] = {
    {"Lantern Ferry", "lantern-ferry", PlatformVerifier::GetLanternFerryStoreURL},
    {"Crane Post", "crane-post", PlatformVerifier::GetCranePostStoreURL},
    {"Tea Terraces", "tea-terraces", PlatformVerifier::GetTeaTerracesStoreURL},
    {"Snow Bell", "snow-bell", PlatformVerifier::GetSnowBellStoreURL},
};

// Empty while no service is set.
std::string promoJsonURL() {
  const std::string& service = Service<Settings>().Text("studio.promotions");
  // The path begins with a slash, so the setting should end without one.
  return service.empty() ? "" : service + "/assets/Common/Crosspromo/promo.php";
}

std::string CachePath() {
  return SaveDataHandler_core::GetPathForFile(CrosspromotionManager_core::promotionInfoListJSONFileName);
}

void savePromotionInfo(const PromotionInfoList& list) {
  SaveDataHandler_core::SerializeToFile(&list, CachePath());
}

std::optional<PromotionInfoList> loadPromotionInfo() {
  return SaveDataHandler_core::LoadSerializedObject<PromotionInfoList>(CachePath());
}

}  // namespace

void CrosspromotionManager_core::Awake() {
  if (ClaimInstance(instance, *this)) Object().KeepAcrossScenes();
}

void CrosspromotionManager_core::Start() {
  // A duplicate that did not become the instance sends no request.
  if (instance.Pointer() == this) StartRoutine(RequestAfterFirstFrame());
}

Ref<CrosspromotionManager_core> CrosspromotionManager_core::Instance() {
  // Creates the manager on demand; IsInstanceActive tests for one without creating it.
  if (!instance) instance = MakeManager<CrosspromotionManager_core>("Crosspromotion Manager");
  return instance;
}

Routine CrosspromotionManager_core::RequestAfterFirstFrame() {
  co_await EndOfFrame();
  co_await SendRequestToServer(true);
}

Routine CrosspromotionManager_core::WWWRequest() {
  // Without a configured service nothing is sent, and no warning is logged.
  if (promoJsonURL().empty()) co_return;
  const HttpCall call = Http::Send(HttpRequest::PostForm(
      promoJsonURL(),
      {{PlatformPOSTParameterName, std::to_string(GetPlatformParameterValue())},
       {LanguagePOSTParameterName, std::string(Service<Localization>().Current().englishName)},
       {GamePOSTParameterName, GamePostParameterValue()},
       {BannerTypePOSTParameterName, portraitBannerTypeName}}));
  co_await call.Done();
  if (!call.Reply().Succeeded()) {
    // A failed download leaves the saved list as it was, so an earlier good reply stays in use.
    // The same holds for a reply that does not parse, which is dropped without a log entry.
    Log::Warning("WWW Promo JSON Download Error: {}", call.Reply().error);
  } else if (const std::optional<PromotionInfoList> list = PromotionInfoList::FromReply(call.Reply().body)) {
    // Saved before the signal, so that a listener that calls GetCurrentPromotionInfo can already
    // find the new list in the file.
    savePromotionInfo(*list);
    OnCrosspromotionInfoDownloaded.Emit(*list);
  }
}

void CrosspromotionManager_core::OnConnectionNotAllowed(OnlineFeaturePermissionState /*state*/) {
  // The state is not used, so one message covers both a missing connection and a refusal by the
  // platform.
  Log::Warning(
      "Crosspormocja: Nie wysłano żądania do serwera. - Brak połączenia z inetrnetem lub Platforma nie "
      "pozwala.");
}

PromotionInfoList CrosspromotionManager_core::GetCurrentPromotionInfo(
    CrossPromotionDataSource& crossPromotionDataSource, bool forceGetFromDefaultData) {
  // The file is read on each call, which picks up a list saved since the last one. Forcing the
  // default data skips the file altogether.
  std::optional<PromotionInfoList> cached = forceGetFromDefaultData ? std::nullopt : loadPromotionInfo();
  // The caller's variable and the member get the same value, so DataSource tells where the latest
  // list came from: LOCAL when no file could be loaded, REMOTE otherwise.
  crossPromotionDataSource = dataSource_ =
      cached ? CrossPromotionDataSource::REMOTE : CrossPromotionDataSource::LOCAL;
  return cached ? std::move(*cached) : GetDefaultPromotionInfo();
}

PromotionInfoList CrosspromotionManager_core::GetDefaultPromotionInfo() {
  PromotionInfoList list;
  for (const auto& [title, sprite, storeLink] : kBuiltInTitles) {
    // The image fields hold sprite names here, not addresses: "Crane Post" gets "crane-post" and
    // "crane-post-icon".
    list.PromotionsList.push_back({.GameTitle = title,
                                   .MainImageURL = sprite,
                                   .IconURL = sprite + "-icon",
                                   .PromoURL = storeLink(),
                                   .IsStoreURL = true});
  }
  return list;
}

}  // namespace Quorv::Managers
