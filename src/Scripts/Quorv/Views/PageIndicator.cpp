/*
 * Keeps a row of page icons at the wanted length and lights the one of the active page, whose
 * index is clamped to the row.
 */
#include "Scripts/Quorv/Views/PageIndicator.h"

namespace Quorv::ControllersAndViews {

void PageIndicator::TakeFirstIcon() {
  if (!firstPageIcon || !pagesIcons.empty()) return;
  firstPageIcon->Object().SetParent(Object());
  pagesIcons.push_back(firstPageIcon);
}

void PageIndicator::SetActivePageId(int pageId) {
  activePageId = std::max(std::min(pageId, NumberOfPages() - 1), 0);
  for (int page = 0; page < NumberOfPages(); ++page) pagesIcons[page]->SetActive(page == activePageId);
}

void PageIndicator::SetNumberOfPages(int numberOfPages) {
  TakeFirstIcon();
  if (pagesIcons.empty()) return;
  while (NumberOfPages() < numberOfPages) {
    pagesIcons.push_back(Instantiate(pageIconTemplate, Object())->Get<PageIndicatorElement>());
  }
  // The first icon stays even for a count of 0. The call below clamps the active index again: page
  // 4 becomes 1 when two pages are left.
  for (; NumberOfPages() > std::max(numberOfPages, 1); pagesIcons.pop_back())
    pagesIcons.back()->Object().Destroy();
  SetActivePageId(activePageId);
}

}  // namespace Quorv::ControllersAndViews
