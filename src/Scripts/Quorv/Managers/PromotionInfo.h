#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorv::Managers {

enum class CrossPromoType { Regular, Sale, New, Soon };

// One title on offer. The names of its members are those of the service's reply and of the cache.
struct PromotionInfo {
  static constexpr std::string_view kClassName = "Quorv.Managers.PromotionInfo";

  static void Members(auto& self, auto&& visit) {
    visit("GameTitle", self.GameTitle);
    visit("Price", self.Price);
    visit("Rating", self.Rating);
    visit("OnSale", self.OnSale);
    visit("MainImageURL", self.MainImageURL);
    visit("IconURL", self.IconURL);
    visit("PromoURL", self.PromoURL);
    visit("IsStoreURL", self.IsStoreURL);
    visit("GameDescription", self.GameDescription);
    visit("CrossPromoType", self.CrossPromoType);
  }

  // Empty for a type without a label.
  static std::string GetLocalizationKeyForCrossPromoType(Managers::CrossPromoType type);
  bool operator==(const PromotionInfo&) const = default;

  std::string GameTitle;
  std::string Price;
  std::string Rating;
  bool OnSale = false;
  std::string MainImageURL;  // a web address, or a sprite of the atlas "CrossPromotion"
  std::string IconURL;       // the same
  std::string PromoURL;
  bool IsStoreURL = false;
  std::string GameDescription;
  Managers::CrossPromoType CrossPromoType = Managers::CrossPromoType::Regular;
};

struct PromotionInfoList {
  static constexpr std::string_view kClassName = "Quorv.Managers.PromotionInfoList";

  static void Members(auto& self, auto&& visit) { visit("PromotionsList", self.PromotionsList); }
  // None for anything but an object with an array of titles, such as an error that the service reports in
  // JSON.
  static std::optional<PromotionInfoList> FromReply(std::string_view body);

  std::vector<PromotionInfo> PromotionsList;
};

}  // namespace Quorv::Managers
