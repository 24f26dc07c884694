/*
 * Waits 2.5 seconds, then starts loading the menu scene asynchronously.
 */
#include "Scripts/SplashScreenScript.h"

Routine SplashScreenScript::LoadMenu() {
  co_await Seconds(2.5f);
  async = World::Current().LoadSceneAsync("menu");
}
