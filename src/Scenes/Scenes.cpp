#include "Scenes/Scenes.h"

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Scene/World.h"
#include "Platform/Text/Localization.h"
#include "Scenes/Gallery/Gallery.h"
#include "Scenes/Match/Content/MatchContent.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Menu/MenuScene.h"

namespace {

void DefineSnapshots(AudioMixer& mixer) {
  // Effects, interface, ambience, music.
  mixer.DefineSnapshot("TravelerChoice", {0, 0, -6, 4});
  mixer.DefineSnapshot("General", {0, 0, 3, 4});
  mixer.DefineSnapshot("Station", {0, 0, 6, -3});
  mixer.DefineSnapshot("AllMute", {-80, -80, -80, -80});
}

}  // namespace

void SetUpGame(World& world) {
  DefineSnapshots(Service<AudioMixer>());
  // Read now, so that a faulty text or table stops the launch and not a match.
  Service<Localization>();
  Provide(std::make_unique<MatchContent>());
  world.RegisterScene("splash", BuildSplashScene);
  world.RegisterScene("menu", BuildMenuScene);
  world.RegisterScene("mainLocal", BuildMatchScene);
  world.RegisterScene("assetPreviewScene", BuildGalleryScene);
  world.RegisterScene("perspectiveBench", BuildPerspectiveBench);
  world.RegisterScene("isometricBench", BuildIsometricBench);
}
