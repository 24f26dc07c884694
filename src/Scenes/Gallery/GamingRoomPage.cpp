/*
 * Builds a page where a die is rolled in a tray before a host. The models hang under a stage
 * camera and the buttons lie on the panel, while one script is given the die, its animator, the
 * text and both panels. The buttons call that script, and the roll itself is worked out by
 * PoseRoll from the time and the animator's "Result". ResetScene comes last, when all of these are
 * in place.
 */
#include <cmath>
#include <numbers>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Scenes/Gallery/Gallery.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scenes/Models/Inks.h"
#include "Scenes/Models/MeshBuilder.h"
#include "Scripts/_Game/SceneGamingRoomScript.h"

namespace {

constexpr float kHalfDie = 0.45f;

struct DieFace {
  int pips;
  float pitch, roll;  // from the top of the die
};

// Six sides carry five different numbers, as 3 appears twice. PoseRoll takes the first match, so a
// 3 lands on the side with roll 90.
constexpr DieFace kFaces[]{{0, 0, 0}, {1, 90, 0}, {2, -90, 0}, {3, 0, 90}, {3, 0, -90}, {4, 180, 0}};

void DrawDie(MeshBuilder m) {
  // Lowered by half its size to centre the die on its origin, about which PoseRoll turns it.
  m.Up(-kHalfDie).Ink(Palette::kSnow).Box(2 * kHalfDie, 2 * kHalfDie, 2 * kHalfDie);
  for (const DieFace& face : kFaces) {
    // The marks lie a hair above the surface, so that the two do not flicker through each other.
    const MeshBuilder side = m.Pitch(face.pitch).Roll(face.roll).Up(kHalfDie + 0.004f);
    if (face.pips == 0) side.Ink(Palette::kMist).Ring(0.2f, 0.02f, 16);
    if (face.pips == 1) side.Ink(Palette::kVermilion).Disc(0.16f, 14);
    if (face.pips < 2) continue;
    // The turn of 45 degrees puts four pips towards the corners of the side.
    for (const MeshBuilder& pip : side.Yaw(45).Around(face.pips, 0.25f))
      pip.Ink(Palette::kInk).Disc(0.1f, 12);
  }
}

void DrawTray(MeshBuilder m) {
  m.Up(-0.12f).Ink(Palette::kPine).Cylinder(1.45f, 0.12f, 24);
  m.Ink(Palette::kVermilion).Ring(1.5f, 0.12f, 24);
}

// It bounces in from the side, and its tumbling dies away with the face of "Result" on top.
void PoseRoll(SceneObject& die, int result, float t) {
  const auto* found = std::ranges::find(kFaces, result, &DieFace::pips);
  // A result that no side carries shows the first entry, the one with the ring.
  const DieFace& face = found == std::end(kFaces) ? kFaces[0] : *found;
  // Falls from 1 to 0, quickly at first: halfway through, only 0.25 is left. Slide, bounce and
  // spin all scale with it, so they end together.
  const float left = (1 - t) * (1 - t);
  // The cosine is zero at t = 1/7, 3/7, 5/7 and 1, so the die touches the tray four times, the
  // last time exactly at the end.
  const float bounce = std::abs(std::cos(t * 3.5f * std::numbers::pi_v<float>)) * left;
  die.SetLocalPosition({-1.6f * left, kHalfDie + 2 * bounce, 0});
  // The inverse undoes the turn that leads from the top to the chosen side, bringing that side up.
  // At t = 1 the tumbling is gone and only the yaw of 20 remains.
  die.SetLocalRotation(Euler(540 * left, 20, -720 * left) * glm::inverse(Euler(face.pitch, 0, face.roll)));
}

void AddDie(SceneObject& camera, SceneGamingRoomScript& room) {
  SceneObject& tray =
      AddModel(camera, "Tray", DrawnMesh("gaming/tray", DrawTray), Stage::At(140, -140, Stage::kTableDepth))
          .Object();
  tray.SetLocalRotation(Euler(-26, 0, 0));
  // A child of the tray, so the poses are measured from the tray's tilted surface.
  SceneObject& die = AddModel(tray, "Die", DrawnMesh("gaming/die", DrawDie)).Object();
  Animator& animator = die.Add<Animator>();
  animator.Clip("LaunchRoll", 1.1f,
                [&die, &animator](float t) { PoseRoll(die, animator.GetInteger("Result"), t); });
  room.gamingRoomDie = die;
  room.gamingRoomDieAnimator = animator;
}

}  // namespace

void BuildGamingRoomPage(GalleryPage page) {
  SceneObject& camera = Stage::AddCamera(page.stage, "GamingRoom", "backdrops/gaming");
  camera.Get<Camera>()->SetEnabled(true);
  auto& room = camera.Add<SceneGamingRoomScript>();
  AddDie(camera, room);

  SceneObject& bubble =
      Ui::AddBubble(page.panel, "Dialogue", Place::At(140, 170, 560, 144), "", Ui::Tail::Left);
  room.resultDialogueText = bubble.Find<Text>("Text");
  Stage::Speak(Stage::AddHost(camera, "Host", "merchant", {-290, -320}, 540), *room.resultDialogueText);

  const auto roll = [&room] { room.RollGamingRoomDie_Random(); };
  const Place action = Place::Bottom(140, 0, 288, 56);
  room.accueilPanel = Ui::AddGroup(page.panel, "Accueil_Panel");
  // Pressing the bubble rolls the die too, through the same action as the button.
  Ui::AddHitArea(*room.accueilPanel, "Dialogue_Button", *bubble.Get<RectTransform>(), roll);
  Ui::AddPrimaryButton(*room.accueilPanel, "Roll_Button", action, "TextKeys.PowerPanel.Roll", roll,
                       "icons/die");
  room.resultPanel = Ui::AddGroup(page.panel, "Result_Panel");
  Ui::AddButton(
      *room.resultPanel, "Again_Button", action, "TextKeys.Ending.Replay", [&room] { room.ResetScene(); },
      "icons/replay");
  room.ResetScene();
}
