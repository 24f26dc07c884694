/*
 * Builds the loading screen on a canvas of its own and hands the panel and its bar to the menu
 * controller. Progress is shown by stretching the bar along x.
 */
#include "Scenes/Menu/MenuScene.h"

namespace {

constexpr int kInFrontOfAll = 500;
constexpr float kFullScale = 110;  // of the bar, at the end of a load
constexpr Vec2 kBarSize{528, 10};

SceneObject& AddBar(SceneObject& background) {
  SceneObject& track =
      Ui::AddPlate(background, "LoadingTrack", Place::Bottom(0, 64, kBarSize.x + 16, kBarSize.y + 12));
  // At scale 1 the bar is 528 / 110 = 4.8 wide, so a scale of 110 fills the track between its
  // margins of 8.
  SceneObject& bar = Ui::AddImage(track, "LoadingBar", Place::Left(8, 0, kBarSize.x / kFullScale, kBarSize.y),
                                  "", Palette::kVermilion)
                         .Object();
  // Starts at 48 units wide, so that a piece of the bar is visible from the beginning.
  bar.SetLocalScale({10, 1, 1});
  return bar;
}

void AddCountdown(SceneObject& background) {
  SceneObject& countdown =
      Ui::EaseIn(Ui::AddGroup(background, "PassLoading", Place::Bottom(0, 28, 800, 136)));
  Ui::Outlined(Ui::AddTitle(countdown, "Words", Place::TopBand(0, 44), "TextKeys.Menu.JourneyBegins")).size =
      32;
  Ui::AddIcon(countdown, "Seal", Place::Bottom(0, 0, 84, 84), "ui/disc").color = Palette::kVermilion;
  Ui::Outlined(Ui::AddNumber(countdown, "Text", Place::Bottom(0, 18, 64, 54), ""));
  // Hidden separately from the panel: showing the panel leaves the countdown off until it is
  // switched on itself.
  countdown.SetActive(false);
}

}  // namespace

void BuildLoadingScreen(MenuScene& scene) {
  SceneObject& panel = Ui::AddScreenCanvas(scene.root, "Loading_Panel", kInFrontOfAll);
  SceneObject& background = Ui::AddLayer(panel, "LoadingBackground", {"backdrops/loading"});
  SceneObject& waiting = Ui::AddGroup(background, "Image", Place::Bottom(0, 100, 600, 48));
  Ui::Outlined(Ui::AddTitle(waiting, "Text", Place::Fill(), "TextKeys.Menu.Loading")).size = 32;
  scene.menu.loadingBar = AddBar(background);
  AddCountdown(background);
  scene.menu.loadingPanel = panel;
  panel.SetActive(false);
}
