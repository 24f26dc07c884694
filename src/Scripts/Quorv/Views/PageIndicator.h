#pragma once

#include <vector>

#include "Platform/Ui/Image.h"

namespace Quorv::ControllersAndViews {

class PageIndicatorElement : public Component {
 public:
  void SetActive(bool active) { activeImage->SetEnabled(active); }

  Ref<Image> activeImage;
};

// A row of icons, one a page and at least one, of which the active page's is lit.
class PageIndicator : public Component {
 public:
  void Awake() override { TakeFirstIcon(); }

  int ActivePageId() const { return activePageId; }
  void SetActivePageId(int pageId);
  int NumberOfPages() const { return int(pagesIcons.size()); }
  void SetNumberOfPages(int numberOfPages);

  Ref<PageIndicatorElement> firstPageIcon;
  Prefab pageIconTemplate;  // what the first icon was built from

 private:
  void TakeFirstIcon();

  std::vector<Ref<PageIndicatorElement>> pagesIcons;
  int activePageId = 0;
};

}  // namespace Quorv::ControllersAndViews
