/*
 * Fills a row with one tile for each promoted title, splits the row into pages as wide as its
 * container, and shows the details of a clicked tile. Opening the window, or a new list arriving
 * while it is open, leads to refreshPromotionsList, which reuses the tiles by position, adds or
 * destroys the difference, pads the last page and returns to the first. Paging relies on the order
 * of promotionViews and on the active page kept by the indicator. Awake has to run first, because
 * the width of a tile is measured on the hidden copy that it makes.
 */
#include "Scripts/Quorv/Views/PromotionWindow_core.h"

#include "Platform/Ui/Layout.h"
#include "Scripts/Quorv/Managers/CrosspromotionManager_core.h"
#include "Scripts/Quorv/Managers/WebOpener.h"

namespace Quorv::ControllersAndViews {
namespace {

using Managers::CrosspromotionManager_core;

// "folder/name.png" stands for the sprite "name".
std::string SpriteNameOf(std::string name) {
  // Counts the dot and three letters, so "name.jpeg" keeps its ending. A slash in first place is
  // kept as well.
  constexpr size_t kExtension = 4;
  if (const size_t slash = name.rfind('/'); slash != name.npos && slash > 0) name.erase(0, slash + 1);
  if (name.size() >= kExtension && name[name.size() - kExtension] == '.')
    name.resize(name.size() - kExtension);
  return name;
}

}  // namespace

void PromotionWindow_core::Awake() {
  // Its parent is the window, not the container, and it is not in promotionViews, so neither
  // paging nor a refresh touches it.
  hiddenTile_ = Instantiate(promotionalListElementPrefab, Object());
  hiddenTile_->SetActive(false);
  CrosspromotionManager_core::Instance()->OnCrosspromotionInfoDownloaded.Add(
      *this, [this](const Managers::PromotionInfoList& list) { OnCrosspromotionInfoDownloaded(list); });
  if (buyButton) buyButton->onClick.Add(*this, [this] { OnBuyButtonClicked(); });
}

void PromotionWindow_core::OnEnable() {
  refreshPromotionsList();
  ShowSelection(false);
}

// A closed window could not download the pictures, and refreshes when it opens. The picked tile may now be
// another title's.
void PromotionWindow_core::OnCrosspromotionInfoDownloaded(const Managers::PromotionInfoList&) {
  if (!IsLive()) return;
  refreshPromotionsList();
  ShowSelection(false);
}

void PromotionWindow_core::refreshPromotionsList(bool forceLoadFromDefaultData) {
  CrosspromotionManager_core::CrossPromotionDataSource source{};
  const auto titles = CrosspromotionManager_core::Instance()
                          ->GetCurrentPromotionInfo(source, forceLoadFromDefaultData)
                          .PromotionsList;
  // With 3 tiles and 5 titles, tiles 0 to 2 are set up again and AddTile makes two more. The
  // window is the requester of the downloads, since the tiles of other pages are inactive.
  for (size_t i = 0; i < titles.size(); ++i)
    (i < promotionViews.size() ? *promotionViews[i] : AddTile()).Setup(titles[i], *this);
  // This also removes the blank tiles of the last refresh. It must come before FillLastPage, which
  // takes the size of promotionViews for the number of titles.
  DestroyTilesFrom(titles.size());
  if (pageIndicator) FillLastPage(GetVissibleCount());
  ShowPage(0);
}

// A blank tile is listened to as well, since a longer list will reuse it; being transparent, it takes no
// click.
PromotionalListElement& PromotionWindow_core::AddTile() {
  PromotionalListElement& tile =
      *Instantiate(promotionalListElementPrefab, promotionsListContainerTransform->Object())
           ->Get<PromotionalListElement>();
  tile.OnPromotionClicked.Add(*this, std::bind_front(&PromotionWindow_core::OnPromotionClicked, this));
  tile.OnPromotionSelected.Add(*this, std::bind_front(&PromotionWindow_core::OnPromotionSelected, this));
  tile.OnPromotionElementVisibleStateChanged.Add(
      *this, std::bind_front(&PromotionWindow_core::OnPromotionListElementVisibleStateChanged, this));
  tile.OnImageDownloadFinished.Add(
      *this, std::bind_front(&PromotionWindow_core::onPromotionImageDownloadFinished, this));
  promotionViews.emplace_back(tile);
  return tile;
}

void PromotionWindow_core::DestroyTilesFrom(size_t first) {
  for (; promotionViews.size() > first; promotionViews.pop_back()) {
    promotionViews.back()->Object().SetActive(false);
    promotionViews.back()->Object().Destroy();
  }
}

// When the titles fill their pages exactly, a wholly blank page follows.
void PromotionWindow_core::FillLastPage(int perPage) {
  // With 4 tiles a page, 10 titles give 10 / 4 + 1 = 3 pages and 2 blank tiles. When no tile fits,
  // there is one page and no blank tile is added.
  const int pages = perPage > 0 ? int(promotionViews.size()) / perPage + 1 : 1;
  pageIndicator->SetNumberOfPages(pages);
  pageIndicator->SetActivePageId(0);
  while (std::ssize(promotionViews) < pages * perPage) AddTile().SetupBlank();
}

void PromotionWindow_core::MovePage(int index) {
  if (pageIndicator) {
    const int page = pageIndicator->ActivePageId() + index;
    const int count = pageIndicator->NumberOfPages();
    // Wraps at both ends: with 3 pages, going on from page 2 leads to 0, and going back from 0
    // leads to 2.
    pageIndicator->SetActivePageId(page >= count ? 0 : page < 0 ? count - 1 : page);
    ShowPage(pageIndicator->ActivePageId());
  }
  ShowSelection(false);
}

void PromotionWindow_core::ShowPage(int page) {
  // With 4 tiles a page, tiles 4 to 7 make up page 1. A count of 0 hides them all, and is tested
  // before the division.
  const int perPage = GetVissibleCount();
  for (int i = 0; i < std::ssize(promotionViews); ++i)
    promotionViews[i]->Object().SetActive(perPage > 0 && i / perPage == page);
}

int PromotionWindow_core::GetVissibleCount() const {
  const std::optional<Layout::Frame> row = Layout::FrameOf(promotionsListContainerTransform->Object());
  // Without a laid-out frame, the container's own size has to do.
  const Vec2 room = row ? row->rect.Size() : promotionsListContainerTransform->size;
  // Each tile is counted together with one spacing: 500 of room, tiles 110 wide and a spacing of
  // 10 give int(500 / 120) = 4.
  const float stride = Layout::SizeOf(*hiddenTile_, room).x + promotionsListLayoutGroup->spacing;
  return stride > 0 ? int(room.x / stride) : 0;
}

void PromotionWindow_core::OnPromotionClicked(PromotionalListElement& promotionListElement) {
  currentSelected = promotionListElement;
  const Managers::PromotionInfo& title = promotionListElement.PromotionInfo;
  ShowSelection(true);
  gameTitleText->text = title.GameTitle;
  setDownloadableImageFromURL(*iconImage, title.IconURL);
  if (buyButton) buyButton->interactable = !title.PromoURL.empty();
}

void PromotionWindow_core::OnBuyButtonClicked() {
  // The address is read from the tile at the time of the click, not remembered from the selection.
  if (!currentSelected || currentSelected->PromotionInfo.PromoURL.empty()) return;
  Managers::WebOpener::OpenURL(currentSelected->PromotionInfo.PromoURL);
}

void PromotionWindow_core::ShowSelection(bool shown) {
  gameTitleText->Object().SetActive(shown);
  iconImage->Object().SetActive(shown);
  if (buyButton) buyButton->Object().SetActive(shown);
}

void PromotionWindow_core::setDownloadableImageFromURL(DownloadImageFromURL& downloadableImage,
                                                       const std::string& url) {
  downloadableImage.Show(url, SpriteNameOf(url), *this);
}

}  // namespace Quorv::ControllersAndViews
