/*
 * Picks the label key for a kind of promotion, and turns the service's JSON reply into a list of
 * titles or rejects it whole.
 */
#include "Scripts/Quorv/Managers/PromotionInfo.h"

#include "Scripts/Quorv/Managers/Resources.h"

namespace Quorv::Managers {

std::string PromotionInfo::GetLocalizationKeyForCrossPromoType(Managers::CrossPromoType type) {
  switch (type) {
    case CrossPromoType::Sale:
      return "LKey_Core_PushSaleTitle";
    case CrossPromoType::New:
      return "LKey_Core_New";
    case CrossPromoType::Soon:
      return "LKey_Core_Soon";
    default:
      return "";
  }
}

std::optional<PromotionInfoList> PromotionInfoList::FromReply(std::string_view body) {
  // With exceptions off, malformed text gives a discarded value, in which find returns the end
  // just as it does for a non-object.
  const auto reply = nlohmann::json::parse(body, nullptr, false);
  const auto entries = reply.find("PromotionsList");
  if (entries == reply.end() || !entries->is_array()) return std::nullopt;
  PromotionInfoList list;
  for (const nlohmann::json& entry : *entries) {
    bool isSound = entry.is_object();
    // The element is added first and filled in place; "&=" lets the visit go on after a failed
    // field.
    PromotionInfo::Members(list.PromotionsList.emplace_back(),
                           [&](const char* name, auto& field) { isSound &= ReadField(entry, name, field); });
    if (!isSound) return std::nullopt;
  }
  return list;
}

}  // namespace Quorv::Managers
