/*
 * Declares a tile that shows one promotion and tells its listeners by signals about clicks and
 * about its main picture. Its user calls Setup or SetupBlank, again and again if need be, and
 * passes Setup the component on which the downloads run.
 */
#pragma once

#include "Platform/Ui/Controls.h"
#include "Scripts/Quorv/Managers/PromotionInfo.h"
#include "Scripts/Quorv/Views/DownloadImageFromURL.h"

class SetLocalizationTextScript;

namespace Quorv::ControllersAndViews {

// One tile of the promotion window.
class PromotionalListElement : public Component {
 public:
  using OnPromotionSelectHandler = Signal<PromotionalListElement&>;

  // The English wording itself is the localization key.
  static constexpr auto SeeInGooglePlayLocalizationKey = "See in Google Play";
  static constexpr auto MoreLocalizationKey = "More...";
  static constexpr auto BuyLocalizationKey = "Buy";

  void Awake() override;

  // Its downloads run on `requester`.
  virtual void Setup(const Managers::PromotionInfo& promotionInfo, Component& requester);
  // Changes the alpha alone: the record, the pictures and the address of an earlier Setup stay in
  // place.
  virtual void SetupBlank() { canvasGroup->alpha = 0; }
  void OnPromotionButtonClicked() { OnPromotionClicked.Emit(*this); }
  // Opaque with its main picture, transparent without.
  void ShowIfLoaded();

  static std::string GetToStoreCTALocalizationKey() { return SeeInGooglePlayLocalizationKey; }
  bool IsMainTextureLoaded() const { return mainImage && mainImage->IsAnyTextureLoaded(); }
  bool FailedToDownloadImage() const { return failedToDownloadImage_; }

  Ref<CanvasGroup> canvasGroup;
  Ref<Button> openURLButton;
  Ref<SetLocalizationTextScript> openURLButtonTitleLocalization;
  Ref<SceneObject> saleLabel, soonLabel, newLabel;
  Ref<DownloadImageFromURL> mainImage, iconImage;
  // Empty means no link: Setup hides the button, and a click opens nothing.
  std::string promoURL;
  Managers::PromotionInfo PromotionInfo;

  OnPromotionSelectHandler OnPromotionClicked, OnPromotionSelected, OnImageDownloadFinished;
  Signal<PromotionalListElement&> OnPromotionElementVisibleStateChanged;

 private:
  void onImageDownloadFinished();

  // Written when a download of the main picture ends, and false before the first one has.
  bool failedToDownloadImage_ = false;
};

}  // namespace Quorv::ControllersAndViews
