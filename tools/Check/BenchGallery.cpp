#include <fmt/format.h>

#include "Check/Bench.h"
#include "Check/Sandbox.h"
#include "Check/Screen.h"
#include "Platform/Render/Camera.h"
#include "Scenes/Models/Kit.h"

namespace {

constexpr int kFrames = 120;

// A thousand meshes of fifty kinds and about a hundred triangles each, all in view.
void BuildGrove(SceneObject& root) {
  AddModel(root, "Ground", DrawnMesh("bench/ground", [](MeshBuilder m) { m.Ink(Palette::kRice).Disc(200); }));
  for (int i = 0; i < 1000; ++i) {
    const MeshPtr mesh = DrawnMesh(fmt::format("bench/tree{}", i % 50), [](MeshBuilder m) {
      m.Ink(Palette::kCedar).Cylinder(0.08f, 0.5f, 5);
      m.Up(0.7f).Ink(m.Pick({Palette::kPine, Palette::kBlossom, Palette::kGold})).Lump(0.35f, 0.2f, 9);
    });
    const int row = i / 40;
    const float spacing = 0.35f + float(row) * 0.025f;
    AddModel(root, "Tree", mesh, {(float(i % 40) - 19.5f) * spacing, 0, 12 + float(row) * 1.2f});
  }
  SceneObject& camera = root.AddChild("Camera", {0, 11, 0});
  camera.SetLocalRotation(Euler(28.4f, 0, 0));
  camera.Add<Camera>();
}

}  // namespace

void Bench::MeasureGallery(std::vector<std::string>& errors) {
  Sandbox game;
  Screen screen;
  game.GetWorld().Build(BuildGrove);
  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    FindObject("Camera")->SetPosition({std::sin(float(frame) / 10) * 0.3f, 11, 0});
    game.Step();
    frames.push_back(Milliseconds([&] { screen.Draw(); }));
  }
  Report("gallery_frame_ms", Median(frames));
  errors = game.errors;
}
