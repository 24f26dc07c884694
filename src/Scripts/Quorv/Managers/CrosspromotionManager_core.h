#pragma once

#include "Platform/Scene/Signal.h"
#include "Scripts/Quorv/Managers/PromotionInfo.h"
#include "Scripts/Quorv/Managers/QuorvServerConnectionManager_core.h"

namespace Quorv::Managers {

// Asks once a run for the studio's other titles, and serves the last good reply, or else a built-in list.
class CrosspromotionManager_core : public QuorvServerConnectionManager_core {
 public:
  enum class CrossPromotionDataSource { NOT_SET, LOCAL, REMOTE };

  static constexpr auto portraitBannerTypeName = "Portrait";
  // It holds an object graph, not JSON.
  static constexpr auto promotionInfoListJSONFileName = "promotionInfoList.json";

  void Awake() override;
  void Start() override;

  static Ref<CrosspromotionManager_core> Instance();
  static bool IsInstanceActive() { return static_cast<bool>(instance); }

  PromotionInfoList GetCurrentPromotionInfo(CrossPromotionDataSource& crossPromotionDataSource,
                                            bool forceGetFromDefaultData = false);
  static PromotionInfoList GetDefaultPromotionInfo();
  CrossPromotionDataSource DataSource() const { return dataSource_; }

  Signal<const PromotionInfoList&> OnCrosspromotionInfoDownloaded;

 protected:
  Routine WWWRequest() override;
  void OnConnectionNotAllowed(OnlineFeaturePermissionState state) override;

 private:
  Routine RequestAfterFirstFrame();

  static inline thread_local Ref<CrosspromotionManager_core> instance;
  CrossPromotionDataSource dataSource_ = CrossPromotionDataSource::NOT_SET;
};

}  // namespace Quorv::Managers
