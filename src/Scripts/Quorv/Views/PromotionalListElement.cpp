/*
 * Fills a tile from the record of one promotion and reports on its main picture. Setup keeps the
 * record, requests both pictures and sets the labels and the link button. When a download of the
 * main picture ends, the tile notes whether it has a picture at all and passes the news on.
 */
#include "Scripts/Quorv/Views/PromotionalListElement.h"

#include "Scripts/Quorv/Managers/WebOpener.h"
#include "Scripts/_Localization/SetLocalizationTextScript.h"

namespace Quorv::ControllersAndViews {
namespace {

using Managers::CrossPromoType;

void setDowloadableImageFromURL(const Ref<DownloadImageFromURL>& view, const std::string& url,
                                Component& requester) {
  // The full address also serves as the sprite name, whereas PromotionWindow_core cuts it down to
  // the bare name.
  if (view) view->Show(url, url, requester);
}

}  // namespace

void PromotionalListElement::Awake() {
  if (openURLButton) {
    openURLButton->onClick.Add(*this, [this] {
      if (!promoURL.empty()) Managers::WebOpener::OpenURL(promoURL);
    });
  }
  if (mainImage)
    mainImage->OnDownloadFinished.Add(*this, [this](DownloadImageFromURL&) { onImageDownloadFinished(); });
}

void PromotionalListElement::Setup(const Managers::PromotionInfo& promotionInfo, Component& requester) {
  PromotionInfo = promotionInfo;
  // Undoes SetupBlank, as a blank tile may be reused for a title.
  canvasGroup->alpha = 1;
  setDowloadableImageFromURL(mainImage, promotionInfo.MainImageURL, requester);
  setDowloadableImageFromURL(iconImage, promotionInfo.IconURL, requester);

  saleLabel->SetActive(promotionInfo.CrossPromoType == CrossPromoType::Sale);
  soonLabel->SetActive(promotionInfo.CrossPromoType == CrossPromoType::Soon);
  newLabel->SetActive(promotionInfo.CrossPromoType == CrossPromoType::New);

  promoURL = promotionInfo.PromoURL;
  if (!openURLButton) return;
  openURLButtonTitleLocalization->SetKey(
      {promotionInfo.IsStoreURL ? GetToStoreCTALocalizationKey() : MoreLocalizationKey});
  openURLButton->Object().SetActive(!promoURL.empty());
}

void PromotionalListElement::ShowIfLoaded() {
  const float alpha = IsMainTextureLoaded() ? 1 : 0;
  // The exchange returns the old alpha, so listeners hear of changes only.
  if (std::exchange(canvasGroup->alpha, alpha) != alpha) OnPromotionElementVisibleStateChanged.Emit(*this);
}

void PromotionalListElement::onImageDownloadFinished() {
  // Any picture counts, including a cached copy shown earlier.
  failedToDownloadImage_ = !IsMainTextureLoaded();
  OnImageDownloadFinished.Emit(*this);
}

}  // namespace Quorv::ControllersAndViews
