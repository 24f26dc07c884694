/*
 * Switches the sale and new labels to match the promotion list. Awake subscribes to later
 * downloads, while OnEnable applies the list already at hand, so a button enabled after a download
 * is right too.
 */
#include "Scripts/Quorv/Views/CrosspromotionNotifer.h"

#include "Scripts/Quorv/Managers/CrosspromotionManager_core.h"

namespace Quorv::ControllersAndViews {

using namespace Managers;

void CrosspromotionNotifer::Awake() {
  CrosspromotionManager_core::Instance()->OnCrosspromotionInfoDownloaded.Add(
      *this, [this](const PromotionInfoList& list) { Apply(list); });
}

void CrosspromotionNotifer::OnEnable() {
  CrosspromotionManager_core::CrossPromotionDataSource source{};
  Apply(CrosspromotionManager_core::Instance()->GetCurrentPromotionInfo(source));
}

void CrosspromotionNotifer::Apply(const PromotionInfoList& list) {
  const auto has = [&](CrossPromoType type) {
    return std::ranges::count(list.PromotionsList, type, &PromotionInfo::CrossPromoType) > 0;
  };
  saleLabel->SetActive(has(CrossPromoType::Sale));
  // Sale wins: with both kinds in the list, only the sale label shows.
  newLabel->SetActive(has(CrossPromoType::New) && !has(CrossPromoType::Sale));
}

}  // namespace Quorv::ControllersAndViews
