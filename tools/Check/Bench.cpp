#include "Check/Bench.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "Check/Sandbox.h"
#include "Check/Screen.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Models/Kit.h"

namespace Bench {

void Report(std::string_view name, double value) {
  fmt::print("{} {:.2f}\n", name, value);
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples.at(samples.size() / 2);
}

double ResidentMegabytes() {
  long mapped = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return double(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace Bench

namespace {

constexpr int kFrames = 120;

// From the start of the process: the time that the loader has used so far counts too.
void MeasureFirstFrame(std::vector<std::string>& errors) {
  const double loading = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
  std::optional<Sandbox> game;
  std::optional<Screen> screen;
  Bench::Report("first_frame_ms", loading + Bench::Milliseconds([&] {
                                    game.emplace();
                                    screen.emplace();
                                    game->GetWorld().LoadScene("splash");
                                    game->Step();
                                    screen->Draw();
                                  }));
  errors = game->errors;
}

// A thousand meshes of fifty kinds and about a hundred triangles each, all in view.
void BuildGallery(SceneObject& root) {
  AddModel(root, "Ground", DrawnMesh("bench/ground", [](MeshBuilder m) { m.Ink(Palette::kRice).Disc(200); }));
  for (int i = 0; i < 1000; ++i) {
    const MeshPtr mesh = DrawnMesh(fmt::format("bench/tree{}", i % 50), [](MeshBuilder m) {
      m.Ink(Palette::kCedar).Cylinder(0.08f, 0.5f, 5);
      m.Up(0.7f).Ink(m.Pick({Palette::kPine, Palette::kBlossom, Palette::kGold})).Lump(0.35f, 0.2f, 9);
    });
    const float row = float(i / 40);
    AddModel(root, "Tree", mesh, {(float(i % 40) - 19.5f) * (0.35f + row * 0.025f), 0, 12 + row * 1.2f});
  }
  SceneObject& camera = root.AddChild("Camera", {0, 11, 0});
  camera.SetLocalRotation(Euler(28.4f, 0, 0));
  camera.Add<Camera>();
}

double MedianFrame(Sandbox& game, Screen& screen) {
  const Ref<SceneObject> camera = FindObject("Camera");
  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    camera->SetPosition({std::sin(float(frame) / 10) * 0.3f, 11, 0});
    game.Step();
    frames.push_back(Bench::Milliseconds([&] { screen.Draw(); }));
  }
  return Bench::Median(frames);
}

void MeasureGallery(std::vector<std::string>& errors) {
  Sandbox game;
  Screen screen;
  game.GetWorld().Build(BuildGallery);
  Bench::Report("gallery_frame_ms", MedianFrame(game, screen));
  Bench::Report("rss_mb", Bench::ResidentMegabytes());
  errors = game.errors;
}

// Each reports its rows and leaves the errors that its game logged.
constexpr std::array kMeasures{MeasureFirstFrame, MeasureGallery};

}  // namespace

int RunBench() {
  bool failed = false;
  for (const auto measure : kMeasures) {
    std::vector<std::string> errors;
    try {
      measure(errors);
    } catch (const std::exception& failure) {
      errors.emplace_back(failure.what());
    }
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    failed |= !errors.empty();
  }
  return failed ? 1 : 0;
}
