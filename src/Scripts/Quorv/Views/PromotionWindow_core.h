#pragma once

#include <vector>

#include "Scripts/Quorv/Views/PageIndicator.h"
#include "Scripts/Quorv/Views/PromotionalListElement.h"

namespace Quorv::ControllersAndViews {

// The studio's other titles as a paged row of tiles, and the one that was picked.
class PromotionWindow_core : public Component {
 public:
  void Awake() override;
  void OnEnable() override;

  void NextPage() { MovePage(1); }
  void PreviousPage() { MovePage(-1); }
  void OnBuyButtonClicked();
  virtual void refreshPromotionsList(bool forceLoadFromDefaultData = false);

  Prefab promotionalListElementPrefab;
  Ref<RectTransform> promotionsListContainerTransform;
  Ref<LayoutRow> promotionsListLayoutGroup;
  Ref<PageIndicator> pageIndicator;  // without one there are no pages and no blank tiles
  Ref<DownloadImageFromURL> iconImage;
  Ref<Text> gameTitleText;
  Ref<Button> buyButton;
  std::vector<Ref<PromotionalListElement>> promotionViews;  // those of the titles, then the blank ones
  Ref<PromotionalListElement> currentSelected;

 protected:
  virtual void OnPromotionListElementVisibleStateChanged(PromotionalListElement& /*sender*/) {}
  virtual void onPromotionImageDownloadFinished(PromotionalListElement& /*sender*/) {}
  virtual void OnPromotionClicked(PromotionalListElement& promotionListElement);
  virtual void OnPromotionSelected(PromotionalListElement& /*mapListElement*/) {}
  virtual void OnCrosspromotionInfoDownloaded(const Managers::PromotionInfoList& promoInfoList);

 private:
  PromotionalListElement& AddTile();
  void DestroyTilesFrom(size_t first);
  void FillLastPage(int perPage);
  void MovePage(int index);
  void ShowPage(int page);
  void ShowSelection(bool shown);
  int GetVissibleCount() const;
  void setDownloadableImageFromURL(DownloadImageFromURL& downloadableImage, const std::string& url);

  Ref<SceneObject> hiddenTile_;  // gives the width of a tile while there is none
};

}  // namespace Quorv::ControllersAndViews
