/*
 * Shows a loading panel and loads the menu in the background, updating the progress once a frame
 * until the load is done.
 */
#include "Scripts/BetaNDAScript.h"

#include <fmt/format.h>

#include <cmath>

#include "Platform/Scene/World.h"
#include "Platform/Ui/Text.h"

namespace {

constexpr float kLoaded = 0.9f;

}  // namespace

void BetaNDAScript::LaunchGame() {
  StartRoutine("StartAnotherScene", StartAnotherScene("menu"));
}

Routine BetaNDAScript::StartAnotherScene(std::string sceneName) {
  loadingPanel->SetActive(true);
  async = World::Current().LoadSceneAsync(sceneName);
  while (!async->isDone) {
    if (async->progress >= kLoaded && !async->allowActivation) {
      async->allowActivation = true;
    } else {
      // The added tenth makes 0.9, where activation is granted, read as full: progress 0.5 shows
      // 60% and scales the bar to 0.6.
      FindObject("LoadingText")->Get<Text>()->text =
          fmt::format("{}%", std::ceil(async->progress * 100 + 10));
      loadingBar->SetLocalScale({async->progress + 0.1f, 1, 1});
    }
    co_await NextFrame();
  }
}
