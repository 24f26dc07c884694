/*
 * Lays out the notice card with its guide, words and accept button, and a loading panel that
 * starts hidden. The BetaNDAScript on the card ties them together: the button calls its
 * LaunchGame, and the script holds the loading panel and its bar.
 */
#include "Scenes/Gallery/Gallery.h"
#include "Scripts/BetaNDAScript.h"

namespace {

// The canvas order of the loading panel, meant to lie over the page's other canvases.
constexpr int kInFrontOfAll = 500;

void AddLoadingPanel(SceneObject& parent, BetaNDAScript& notice) {
  SceneObject& panel = Ui::AddScreenCanvas(parent, "Loading_Panel", kInFrontOfAll);
  SceneObject& background = Ui::AddLayer(panel, "Background", {"backdrops/loading"});
  background.Get<Transition>()->SetEnabled(false);  // the menu loads faster than it would fade in
  Ui::Outlined(Ui::AddNumber(background, "LoadingText", Place::Bottom(0, 96, 240, 48), ""));
  SceneObject& track = Ui::AddPlate(background, "Track", Place::Bottom(0, 64, 544, 22));
  // The bar is 528 wide in a track of 544, which leaves 8 at either end when it is full.
  notice.loadingBar =
      Ui::AddImage(track, "Bar", Place::Left(8, 0, 528, 10), "", Palette::kVermilion).Object();
  notice.loadingPanel = panel;
  panel.SetActive(false);
}

}  // namespace

void BuildNoticePage(GalleryPage page) {
  SceneObject& card = Ui::AddCard(page.panel, "Notice", Place::At(0, -12, 920, 496));
  auto& notice = card.Add<BetaNDAScript>();
  Ui::AddBanner(card, "Title", Place::Top(0, -24, 520, 64), "TextKeys.Notice.Title");
  Ui::AddIcon(card, "Guide", Place::Left(40, -12, 312, 364), "guide/saru-pointing");

  SceneObject& words = Ui::AddGroup(card, "Words", Place::Fill(376, 72, 56, 40));
  Ui::AddLabel(words, "Body", Place::TopBand(0, 148), "TextKeys.Notice.Body").size = 24;
  Ui::AddRule(words, "Rule", Place::TopBand(160, 12, 60));
  Ui::AddLabel(words, "Request", Place::TopBand(184, 108), "TextKeys.Notice.Request").face = Face::Bold;
  // The button keeps a reference to the script, which sits on the card that holds the button.
  Ui::AddPrimaryButton(
      words, "Accept_Button", Place::Bottom(0, 0, 340, 64), "TextKeys.Notice.Accept",
      [&notice] { notice.LaunchGame(); }, "icons/check");
  AddLoadingPanel(page.panel, notice);
}
