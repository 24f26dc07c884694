/*
 * A bench for a camera that follows a walker along a rail, with one button for each way of aiming
 * it. The page builds the garden, the rails, the walker and the camera, and Take then sets the
 * shared follower up for a shot and lights that shot's button.
 */
#include "Platform/Animation/SplinePath.h"
#include "Platform/Render/Camera.h"
#include "Scenes/Gallery/Garden.h"
#include "Scripts/_Game/OtherCameras/CPEPlayerPathFollow.h"

namespace {

using Mode = CPEPlayerPathFollow::OrientationModes;

struct Shot {
  const char* name;  // its words are "TextKeys.Bench.<name>"
  Mode mode;
  const char* rail;
  float lag;
};

// A camera that watches its target can only pitch, so it runs along the front of the garden.
constexpr Shot kShots[] = {
    {"LookAtTarget", Mode::lookAtTarget, "FrontRail", 0},
    {"LookAlongPath", Mode::lookAtPathDirection, "RoundRail", 8},
    {"HoldStill", Mode::none, "FrontRail", 0},
};

constexpr float kFirstPitch = 24;

// The names given here are the ones that a Shot's rail refers to.
void AddRails(SceneObject& stage) {
  constexpr int kPoints = 12;
  std::vector<Vec3> round;
  // Twelve points stand 30 degrees apart; i = 3 gives 0.25 of a turn. The cast keeps the division
  // from being a whole-number one, which would give 0 for each point.
  for (int i = 0; i < kPoints; ++i) round.push_back(Garden::OnPath(float(i) / kPoints, 2.2f));
  stage.AddChild("RoundRail").Add<SplinePath>(round);
  stage.AddChild("FrontRail")
      .Add<SplinePath>(std::vector<Vec3>{
          {-20, 8, -21}, {-8, 8, -21}, {8, 8, -21}, {20, 8, -21}, {20, 8, -45}, {-20, 8, -45}});
}

// The shot must be an element of kShots and not a copy, since its button is found by comparing
// addresses. The buttons must be the row's first children, in the order of kShots.
void Take(const Shot& shot, CPEPlayerPathFollow& follower, const SceneObject& buttons) {
  follower._orientationMode = shot.mode;
  follower.path = follower.Object().Find<SplinePath>(shot.rail);
  follower.pathLag = shot.lag;
  // Clears the turn left by the previous shot. Start follows once the fields are set, so that it
  // works from the new ones.
  follower.cam->SetRotation(Euler(kFirstPitch, 0, 0));
  follower.Start();
  for (size_t i = 0; i < std::size(kShots); ++i) {
    buttons.Child(i).Get<Image>()->color = &kShots[i] == &shot ? Palette::kGold : Palette::kPaper;
  }
}

}  // namespace

void BuildPathFollowPage(GalleryPage page) {
  Garden::Build(page.stage);
  AddRails(page.stage);
  auto& follower = page.stage.Add<CPEPlayerPathFollow>();
  follower.player = Garden::AddWalker(page.stage);
  Camera& camera = Garden::AddCamera(page.stage, {});
  camera.fieldOfView = 48;
  follower.cam = camera.Object();

  SceneObject& row = Garden::AddConsole(page.panel, "TextKeys.Bench.PathFollowAbout");
  for (const Shot& shot : kShots) {
    const std::string name = shot.name;
    Ui::AddButton(row, name + "_Button", Place::Size(244, 56), "TextKeys.Bench." + name,
                  [&] { Take(shot, follower, row); });
  }
  // Comes last, as it needs the rails, the camera and the buttons to exist.
  Take(kShots[0], follower, row);
}
