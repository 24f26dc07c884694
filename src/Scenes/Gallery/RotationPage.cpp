/*
 * A bench that spins the garden's things or its camera, through two toggles wired to one
 * TestPerformanceScript.
 */
#include "Platform/Render/Camera.h"
#include "Scenes/Gallery/Garden.h"
#include "Scripts/_Game/OtherCameras/TestPerformanceScript.h"

void BuildRotationPage(GalleryPage page) {
  auto& test = page.stage.Add<TestPerformanceScript>();
  test.groups = Garden::Build(page.stage);
  test.focuspoint = page.stage.AddChild("FocusPoint");
  // The camera is a child of the focus point, so turning that point carries it around the garden.
  Garden::AddCamera(*test.focuspoint, {0, 13, -36}).Object().LookAt({0, 0.4f, 0});

  SceneObject& row = Garden::AddConsole(page.panel, "TextKeys.Bench.RotationAbout");
  // The toggle's new state is not passed on: a change in either direction makes the same call.
  Ui::AddToggle(row, "Things_Toggle", Place::Size(300, 48), "TextKeys.Bench.SpinThings")
      .onValueChanged.Add([&test](bool) { test.RotateAll(); });
  Ui::AddToggle(row, "Camera_Toggle", Place::Size(300, 48), "TextKeys.Bench.SpinCamera")
      .onValueChanged.Add([&test](bool) { test.RotateCamera(); });
}
