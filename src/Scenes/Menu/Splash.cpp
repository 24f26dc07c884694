/*
 * Builds the opening scene: its scripts, a camera and a canvas whose logo fades in while it grows.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Scenes/Menu/MenuScene.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/SplashScreenScript.h"

void BuildSplashScene(SceneObject& root) {
  root.AddChild("Splash").Add<SplashScreenScript>();
  root.AddChild("GameServices").Add<GooglePlayFonctionnalitesScript>().isSplashscreen = true;
  root.AddChild("Main Camera").Add<Camera>();
  SceneObject& canvas = Ui::AddScreenCanvas(root, "Splash_Canvas");
  Ui::AddLayer(canvas, "Paper");
  Image& logo = Ui::AddIcon(canvas, "Studio", Place::At(0, 10, 512, 256), "brand/studio");
  logo.Object().Add<Animator>().Intro(0.9f, [&logo](float t) {
    // The eased alpha also drives the scale, so both keep the same pace: at 0.5 the logo is at
    // 0.97 of its size.
    logo.color.a = Eased(Ease::OutQuad, t);
    logo.Object().SetLocalScale(Lerp(0.94f, 1.f, logo.color.a));
  });
}
