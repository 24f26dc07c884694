/*
 * Builds the studio's card and a promotion window that it opens and closes. The window's layout is
 * made here, while its content is left to the widgets: the builders create images, texts, seals
 * and buttons and store them in the fields of PromotionWindow_core, PromotionalListElement and the
 * page indicator. Tiles and page dots are handed over as prefabs, so their build functions run
 * when an instance is made. Callbacks hold references to widgets on the same card or window.
 */
#include "Scenes/Gallery/Gallery.h"
#include "Scripts/Quorv/Managers/PlatformVerifier.h"
#include "Scripts/Quorv/Views/CrosspromotionNotifer.h"
#include "Scripts/Quorv/Views/PromotionWindow_core.h"
#include "Scripts/_Localization/SetLocalizationTextScript.h"

using namespace Quorv::ControllersAndViews;
using Quorv::Managers::CrossPromoType;

namespace {

// BuildTile and AddPages share this size, so the tiles and the band that holds them change
// together.
constexpr Vec2 kTileSize{228, 340};
constexpr float kTileSpacing = 16;
constexpr int kTilesInView = 3;

// Shows its object's text for as long as another object is hidden.
class Placeholder : public Component {
 public:
  explicit Placeholder(SceneObject& other) : other_(other) {}
  // Checked again at each LateUpdate, so the text follows the other object however that is shown
  // or hidden. It switches the Text and leaves its own object active. That object must carry a
  // Text.
  void LateUpdate() override { Get<Text>()->SetEnabled(!other_->IsActive()); }

 private:
  Ref<SceneObject> other_;
};

// For the words of keys that the widgets would show as they stand.
SetLocalizationTextScript& Localise(Text& text, std::vector<std::string> keys) {
  // The component goes on the text's own object. The keys may be empty, as for a tile's link
  // button, whose widget keeps the returned component to fill in later.
  auto& localization = text.Object().Add<SetLocalizationTextScript>();
  localization.emplacementsTextes = {text};
  localization.balisesLocalizationNames = std::move(keys);
  return localization;
}

SceneObject& AddSeal(SceneObject& parent, CrossPromoType type, const Place& place) {
  constexpr struct {
    const char* name;
    Color color;
  } kSeals[] = {{}, {"Sale", Palette::kVermilion}, {"New", Palette::kPine}, {"Soon", Palette::kPlum}};
  // The type's value is the index, so the table must keep the order of CrossPromoType. Entry 0 is
  // blank, as no seal is made for that value.
  const auto& [name, color] = kSeals[size_t(type)];
  SceneObject& seal = Ui::AddPlate(parent, name, place, color);
  seal.SetLocalRotation(Euler(0, 0, -6));
  Text& words = Ui::AddHeading(seal, "Text", Place::Fill(8, 2, 8, 4), "");
  words.color = Palette::kPaper;
  words.size = 22;
  words.wraps = false;
  Localise(words, {Quorv::Managers::PromotionInfo::GetLocalizationKeyForCrossPromoType(type)});
  return seal;
}

// The image starts without a picture, and the downloader sits on the same object. Callers keep the
// downloader, not the image.
DownloadImageFromURL& AddDownloadedImage(SceneObject& parent, Ui::Name name, const Place& place) {
  Image& image = Ui::AddImage(parent, name, place, "");
  image.covers = true;
  return image.Object().Add<DownloadImageFromURL>();
}

// Fills one instance of the "Tile" prefab. The object arrives bare, so its rectangle is added
// first, and then the list element whose fields the rest of the function sets.
void BuildTile(SceneObject& object) {
  object.Add<RectTransform>(Place::Size(kTileSize.x, kTileSize.y));
  auto& tile = object.Add<PromotionalListElement>();
  tile.canvasGroup = object.Add<CanvasGroup>();

  SceneObject& frame =
      Ui::AddPlate(object, "Title_Button", Place::Fill(), Palette::Tint(Palette::kMist, 0.3f));
  // The whole frame is a button, apart from the link button below, which belongs to the tile
  // itself.
  Ui::MakeButton(frame, [&tile] { tile.OnPromotionButtonClicked(); });
  Ui::AddIcon(frame, "Waiting", Place::Size(72, 72), "icons/gallery").color.a = 0.4f;
  tile.mainImage = AddDownloadedImage(frame, "Picture", Place::Fill(7));
  tile.iconImage = AddDownloadedImage(frame, "Icon", Place::BottomLeft(14, 14, 48, 48));
  // The three seals share one corner and cover one another, so a tile has room for one visible
  // seal.
  const Place corner = Place::TopRight(-6, -10, 104, 34);
  tile.saleLabel = AddSeal(frame, CrossPromoType::Sale, corner);
  tile.newLabel = AddSeal(frame, CrossPromoType::New, corner);
  tile.soonLabel = AddSeal(frame, CrossPromoType::Soon, corner);

  tile.openURLButton = Ui::AddButton(object, "Link_Button", Place::BottomRight(12, 12, 148, 52), "");
  // The path relies on the name given to the button above and on its words being a child called
  // "Text".
  Text& words = *object.Find<Text>("Link_Button/Text");
  words.size = 18;
  tile.openURLButtonTitleLocalization = Localise(words, {});
}

// Serves both the first dot, which AddPages builds directly, and the template for further ones.
// The lit disc has the same place as the plain one, so showing or hiding it marks the page without
// moving anything.
void BuildPageIcon(SceneObject& object) {
  object.Add<RectTransform>(Place::Size(18, 18));
  Ui::AddIcon(object, "Dot", Place::Fill(), "ui/disc").color = Palette::kPaper;
  Image& lit = Ui::AddIcon(object, "Active", Place::Fill(), "ui/disc");
  lit.color = Palette::kVermilion;
  object.Add<PageIndicatorElement>().activeImage = lit;
}

void AddPages(SceneObject& card, PromotionWindow_core& window) {
  // The width is 3 * (228 + 16) + 1 = 733, which leaves some room beyond the 716 that three tiles
  // and two gaps take.
  const Place band = Place::Top(0, 72, kTilesInView * (kTileSize.x + kTileSpacing) + 1, kTileSize.y);
  SceneObject& row = Ui::AddRow(card, "Titles", band, kTileSpacing);
  window.promotionalListElementPrefab = {"Tile", BuildTile};
  window.promotionsListContainerTransform = row.Get<RectTransform>();
  window.promotionsListLayoutGroup = row.Get<LayoutRow>();
  Ui::AddIconButton(card, "Previous_Button", Place::TopLeft(28, 210, 56, 56), "icons/left",
                    [&window] { window.PreviousPage(); });
  Ui::AddIconButton(card, "Next_Button", Place::TopRight(28, 210, 56, 56), "icons/right",
                    [&window] { window.NextPage(); });

  // The indicator gets one ready dot and a prefab of the same make, so added dots match the first.
  auto& indicator = Ui::AddRow(card, "Pages", Place::TopBand(420, 24, 96), 8).Add<PageIndicator>();
  SceneObject& firstIcon = indicator.Object().AddChild("PageIcon");
  BuildPageIcon(firstIcon);
  indicator.firstPageIcon = firstIcon.Get<PageIndicatorElement>();
  indicator.pageIconTemplate = {"PageIcon", BuildPageIcon};
  window.pageIndicator = indicator;
}

// The strip for the chosen promotion. The hint shares the space with the title and gives way while
// the title's object is active, so the title must be created before the Placeholder that watches
// it.
void AddSelection(SceneObject& card, PromotionWindow_core& window) {
  SceneObject& well = Ui::AddWell(card, "Selection", Place::BottomBand(32, 96, 96));
  window.iconImage = AddDownloadedImage(well, "Icon", Place::Left(12, 0, 72, 72));
  window.gameTitleText = Ui::AddName(well, "Title", Place::Fill(104, 16, 240, 16), Align::Left);
  window.gameTitleText->face = Face::Title;
  window.gameTitleText->size = 32;
  Ui::AddCaption(well, "Hint", Place::Fill(24, 8, 24, 8), "TextKeys.Promotion.About")
      .Object()
      .Add<Placeholder>(window.gameTitleText->Object());
  // Made without words or an action: the words come from the localisation below, and the window is
  // given the button itself.
  window.buyButton =
      Ui::AddPrimaryButton(well, "Buy_Button", Place::Right(16, 0, 208, 60), "", {}, "icons/link");
  Localise(*well.Find<Text>("Buy_Button/Text"), {PromotionalListElement::BuyLocalizationKey});
}

// Closing hides the card and keeps it, so the opener can show the same window again.
SceneObject& AddWindow(SceneObject& panel) {
  SceneObject& card = Ui::EaseIn(Ui::AddCard(panel, "Promotion_Window", Place::BottomRight(0, 0, 920, 584)));
  Ui::AddBanner(card, "Title", Place::Top(0, -24, 520, 64), "TextKeys.Promotion.Title");
  Ui::AddCloseButton(card, [&card] { card.SetActive(false); });
  auto& window = card.Add<PromotionWindow_core>();
  AddPages(card, window);
  AddSelection(card, window);
  return card;
}

// The button reads the window's present state, so it also works after the window was closed by its
// own button. Its badge has seals for sales and news, and both take the same corner.
void AddOpener(SceneObject& card, SceneObject& window) {
  SceneObject& button =
      Ui::AddButton(
          card, "Promotion_Button", Place::BottomBand(40, 64, 28), "TextKeys.Gallery.Promotion",
          [&window] { window.SetActive(!window.IsActive()); }, "icons/star")
          .Object();
  auto& badge = button.Add<CrosspromotionNotifer>();
  const Place corner = Place::TopRight(-10, -26, 112, 38);
  badge.saleLabel = AddSeal(button, CrossPromoType::Sale, corner);
  badge.newLabel = AddSeal(button, CrossPromoType::New, corner);
}

}  // namespace

void BuildPromotionPage(GalleryPage page) {
  SceneObject& card = Ui::AddCard(page.panel, "Studio", Place::BottomLeft(0, 0, 296, 584));
  Ui::AddIcon(card, "Mark", Place::TopBand(44, 124, 24), "brand/studio");
  Ui::AddRule(card, "Rule", Place::TopBand(168, 12, 40));
  Ui::AddIcon(card, "Guide", Place::TopBand(192, 180, 32), "guide/saru-pointing");
  // The caption appears just where the platform has no store address.
  if (Quorv::Managers::PlatformVerifier::GetAppStoreURL().empty()) {
    Ui::AddCaption(card, "NoStore", Place::TopBand(376, 80, 32), "TextKeys.Promotion.NoStore");
  }
  AddOpener(card, AddWindow(page.panel));
}
