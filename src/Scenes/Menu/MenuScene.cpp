/*
 * Assembles the menu scene: first the preferences, the controller and the canvas, then sound and
 * platform services, then the parts of the interface. The build functions depend on this order,
 * because what is added later to the shared canvas lies in front.
 */
#include "Scenes/Menu/MenuScene.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Device.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_Menu/BackKeyScript.h"
#include "Scripts/_Menu/MatchButtonScript.h"
#include "Scripts/_Menu/PushNotificationsScript.h"

namespace {

void AddLoop(SceneObject& parent, std::string name, AudioBus bus, std::string clip) {
  AudioSource& source = parent.AddChild(std::move(name)).Add<AudioSource>(bus);
  source.clip = {std::move(clip)};
  source.loop = source.playOnAwake = true;
}

}  // namespace

void BuildMenuScene(SceneObject& root) {
  root.AddChild("PlayerPrefs").Add<PlayerPrefsScript>();
  GameManagerMenuScript& menu = root.AddChild("GameManagerMenu").Add<GameManagerMenuScript>();
  menu._gameversion = Device::Version();
  // This struct ends with the function, so callbacks must capture the objects it refers to, such
  // as scene.menu, and not the struct.
  MenuScene scene{root, Ui::AddScreenCanvas(root, "Menu_Canvas"), menu};
  scene.canvas.Add<BackKeyScript>();

  AddLoop(root, "Music", AudioBus::Music, "music/menu");
  AddLoop(root, "Ambience", AudioBus::Ambiance, "ambience/road");
  SceneObject& services = root.AddChild("PlatformServices");
  services.Add<PushNotificationsScript>();
  services.Add<MatchButtonScript>();
  menu.GBtoDestroy.push_back(services);

  BuildDiorama(scene);
  BuildHome(scene);

  // The lobby and the account.
  BuildLobby(scene);
  BuildAccount(scene);

  // Sheets over all of these.
  BuildSoloPanel(scene);
  BuildCountPanels(scene);
  BuildSettings(scene);
  BuildLinks(scene);
  BuildNotices(scene);
  BuildLoadingScreen(scene);
}

SceneObject& AddSheet(SceneObject& parent, Ui::Name name, Vec2 size, Ui::Name title) {
  SceneObject& sheet = Ui::EaseIn(Ui::AddGroup(parent, name, Place::At(0, -12, size.x, size.y)));
  // The sheet is no larger than its card, so the dimmer gets a size far beyond it to cover the
  // screen. It is added first to lie behind the card.
  Ui::AddDimmer(sheet, "Dimmer").Get<RectTransform>()->Set(Place::Size(8000, 8000));
  Ui::AddCard(sheet, "Card", Place::Fill());
  // A sheet 620 wide gets a banner of 480; one of 720 would get 580 and is held at 520.
  Ui::AddBanner(sheet, "Title", Place::Top(0, -24, std::min(size.x - 140, 520.f), 64), title);
  Ui::AddCloseButton(sheet, [&sheet] { sheet.SetActive(false); });
  Ui::GrowOnWideScreens(sheet, 24);
  sheet.SetActive(false);
  return sheet;
}
