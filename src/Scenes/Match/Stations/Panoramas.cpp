/*
 * Builds the gallery of three landscape prints and the camera that slides along them. Each print
 * is a scroll with a sketch, over which PanoramaPainting uncovers the coloured picture part by
 * part, moving the camera between a start and a stop marker as it goes. The camera's limits script
 * and the gallery's view script are given the same start markers, and the three paintings share
 * one camera and one drag hint, so those must be built before the prints. The canvas carries the
 * score, the banner for a completed panorama and the buttons that lead back to the board.
 */
#include <fmt/format.h>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "SceneTests/AccelerometreScript.h"
#include "SceneTests/AdaptMaskToResolution.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scenes/Match/Stations/PanoramaPainting.h"
#include "Scenes/Models/Models.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CameraPanoramaScript.h"
#include "Scripts/_Game/PanoramaViewScript.h"

namespace {

constexpr float kDepth = Stage::kTableDepth;
// Width over height of a single part, so a print's aspect is this times its number of parts.
constexpr float kPartAspect = 512.f / 768;
constexpr Vec2 kLargestPrint{1160, 396};
constexpr float kBorder = 18;  // of paper round the print
constexpr float kFoot = 44;    // of paper under it, for the parts' points
// A drag moves the camera by a tiny local distance; on a rail this large the print keeps up with the finger.
constexpr float kRailScale = 25;

// Turns a place on the print, in interface units from its centre, into a local position at the
// gallery's depth.
Vec3 OnPrint(float x, float y) {
  return Vec3(x, y, 0) * Stage::Unit(kDepth);
}

SpriteRenderer& AddSheet(SceneObject& print, const char* name, std::string picture, Vec2 at, Vec2 size,
                         int order) {
  auto& sprite = print.AddChild(name, OnPrint(at.x, at.y))
                     .Add<SpriteRenderer>(Picture{std::move(picture)}, size * Stage::Unit(kDepth));
  // Within a print the order runs from paper (-10) through rollers, sketch and paint (-7) to the
  // brush (5), so the paint covers the sketch and the brush passes over both.
  sprite.order = order;
  return sprite;
}

void AddScroll(SceneObject& print, Vec2 size, const Landscape& landscape) {
  const Vec2 paper = size + Vec2(2 * kBorder, kBorder + kFoot);
  // The foot is deeper than the border on top, so the paper's centre lies at (18 - 44) / 2 = -13.
  // That leaves 18 units above the print and 44 below it.
  const float middle = (kBorder - kFoot) / 2;
  AddSheet(print, "Paper", "stage/paper", {0, middle}, paper, -10);
  for (float side : {-1.f, 1.f}) {
    AddSheet(print, "Roller", "stage/roller", {side * (paper.x / 2 + 10), middle}, {32, paper.y * 1.1f}, -9);
  }
  AddSheet(print, "Sketch", fmt::format("panoramas/{}-sketch", landscape.slug), {}, size, -8);

  // As high as the foot and centred half a print plus half a foot below the middle, so it begins
  // right where the print ends.
  Canvas& foot = Ui::AddWorldCanvas(print, "Points", OnPrint(0, -(size.y + kFoot) / 2), {size.x, kFoot},
                                    size.x * Stage::Unit(kDepth));
  foot.alwaysOnTop = true;
  const float partWidth = size.x / float(landscape.parts);
  for (int part = 1; part <= landscape.parts; ++part) {
    // The centre of the part. A print of four parts is 1056 wide, so each takes 264 and the first
    // is centred at 132 - 528 = -396.
    const float x = partWidth * (float(part) - 0.5f) - size.x / 2;
    Ui::AddCounter(foot.Object(), fmt::format("Part{}", part), Place::At(x, 0, 64, 30), "icons/point",
                   std::to_string(part));
    // The tick marks the border with the part before it, so the first part has none.
    if (part > 1)
      Ui::AddImage(foot.Object(), "Tick", Place::At(x - partWidth / 2, 4, 2, 28), "",
                   WithAlpha(Palette::kInk, 0.4f));
  }
}

// The petals neither start on their own nor repeat; the painting plays them once the last part is
// finished.
ParticleSystem& AddCelebration(SceneObject& print, Vec2 size) {
  return print.AddChild("Celebration", OnPrint(0, size.y / 2))
      .Add<ParticleSystem>(ParticleSystem::Settings{.picture = {"stage/petal"},
                                                    .playOnAwake = false,
                                                    .loop = false,
                                                    .duration = 2.5f,
                                                    .rate = 26,
                                                    .burst = 30,
                                                    .lifetime = {2.5f, 4},
                                                    .size = {0.12f, 0.24f},
                                                    .spin = {-140, 140},
                                                    .area = OnPrint(size.x / 2, 40),
                                                    .velocity = {-0.3f, -0.8f, 0},
                                                    .spread = {0.5f, 0.5f, 0},
                                                    .acceleration = {0, -0.25f, 0}});
}

// The tilt holds its object pitched down by a quarter turn, so what it carries is turned back to face the
// view.
SceneObject& AddTiltingPrint(SceneObject& panorama) {
  SceneObject& tilted = panorama.AddChild("Panorama", Stage::At(0, 14, kDepth));
  // The print below is turned back by taking its parent's world rotation, so this turn has to be
  // made before the print is added.
  tilted.SetRotation(Euler(90, 0, 0));
  auto& tilt = panorama.Add<AccelerometreScript>();
  tilt.panoramaToRotate = tilted;
  tilt.angle = 14;
  tilt.tolerance = 0.4f;
  tilt.speedMovement = 4;
  tilt.scaleTolerance = 0.1f;
  SceneObject& print = tilted.AddChild("ParentMask");
  print.SetRotation(panorama.Rotation());
  return print;
}

// The two markers are returned beside the panorama because they are its siblings under the
// gallery: they neither tilt with the print nor go inactive with it.
struct Panorama {
  SceneObject &object, &start, &stop;
};

Panorama AddPanorama(SceneObject& gallery, const Landscape& landscape, CameraPanoramaScript& view,
                     SceneObject& dragHint) {
  const float aspect = kPartAspect * float(landscape.parts);
  // The largest size that fits both limits. Four parts have an aspect of 2.67, and the height
  // limit of 396 gives 1056 by 396. Five have 3.33, and the width limit gives 1160 by 348.
  const Vec2 size = Vec2(aspect, 1) * std::min(kLargestPrint.y, kLargestPrint.x / aspect);
  Panorama panorama{gallery.AddChild(fmt::format("Panorama{}", landscape.name)),
                    gallery.AddChild(fmt::format("Start{}", landscape.name)),
                    gallery.AddChild(fmt::format("Stop{}", landscape.name))};
  SceneObject& print = AddTiltingPrint(panorama.object);
  AddScroll(print, size, landscape);

  SpriteRenderer& paint =
      AddSheet(print, "PaintMask", fmt::format("panoramas/{}", landscape.slug), {}, size, -7);
  // The painting fetches its animator, audio source and random sounds from its own object, so all
  // of them must sit here, on the paint itself.
  SceneObject& mask = paint.Object();
  mask.Add<Animator>();
  // The source holds the final reward sound, which Finish plays; the brush strokes come from the
  // random script.
  mask.Add<AudioSource>().clip = {fmt::format("fx/reward-{}", landscape.slug)};
  mask.Add<RandomSoundScript>(AudioClip::Variants("fx/brush"));
  SpriteRenderer& brush = AddSheet(print, "Brush", "stage/brush", {}, {48, 240}, 5);
  // The pivot is near the lower end of the brush, so that this end follows the edge of the paint
  // while the handle sways about it.
  brush.pivot = {0.5f, 0.06f};
  brush.Object().SetActive(false);

  auto& painting = mask.Add<PanoramaPainting>();
  painting.parts = landscape.parts;
  painting.width = size.x;
  painting.paint = paint;
  painting.brush = brush.Object();
  painting.dragHint = dragHint;
  painting.celebration = AddCelebration(print, size);
  painting.start = panorama.start;
  painting.stop = panorama.stop;
  painting.view = view;
  // The panoramas start hidden, and switching one on runs OnEnable, which makes its painting start
  // afresh.
  panorama.object.SetActive(false);
  return panorama;
}

// It looks toward -z, so that its x grows toward the left of the print, as a drag to the right asks.
SceneObject& AddViewCamera(SceneObject& root) {
  SceneObject& rail = root.AddChild("Rail");
  // A local step of 0.01 on the rail becomes 0.25 in the scene. The camera is scaled by 1 / 25 in
  // turn, so it and what hangs from it keep their natural size.
  rail.SetLocalScale(kRailScale);
  SceneObject& camera = Stage::AddCamera(rail, "CameraPanoramas", "");
  camera.SetLocalScale(1 / kRailScale);
  camera.SetLocalRotation(Euler(0, 180, 0));
  camera.Get<Camera>()->depth = 50;  // over any close-up that the collection was opened in
  camera.Get<Camera>()->shadowDistance = 0;
  Stage::AddSprite(camera, "Mount", "stage/mount", Stage::At(0, 0, 30), {860, 860}, -100)
      .Object()
      .Add<AdaptMaskToResolution>();
  return camera;
}

void AddScore(SceneObject& panel) {
  SceneObject& card = Ui::AddCard(panel, "Image", Place::Bottom(0, 8, 560, 88));
  // The medal and the card around it are both called "Image", so a path to the score has to go
  // through both names.
  SceneObject& medal = Ui::AddIcon(card, "Image", Place::Left(20, 0, 64, 64), "").Object();
  Ui::AddNumber(medal, "ScorePanorama_Text", Place::Left(68, 0, 80, 44), "");
  Ui::AddHeading(card, "Name_Text", Place::Fill(176, 12, 132, 12), "");
  Ui::AddCounter(card, "Points", Place::Right(20, 0, 104, 44), "icons/point");
}

// Shared by the three paintings. The one that is active shows or hides it as the screen demands,
// and puts it away when it is disabled.
SceneObject& AddDragHint(SceneObject& canvas) {
  SceneObject& hint = Ui::AddPlate(canvas, "DragHint", Place::Bottom(0, 108, 640, 48));
  Ui::AddIcon(hint, "Left", Place::Left(12, 0, 32, 32), "icons/left").color = Palette::kInk;
  Ui::AddIcon(hint, "Right", Place::Right(12, 0, 32, 32), "icons/right").color = Palette::kInk;
  Ui::AddLabel(hint, "Text", Place::Fill(52, 2, 52, 2), "TextKeys.Panorama.Drag");
  hint.SetActive(false);
  return hint;
}

// It waits for the brush to finish.
void AddCompletedBanner(SceneObject& panel) {
  SceneObject& completed = Ui::AddGroup(panel, "Completed_Panel", Place::Top(0, 16, 480, 72));
  SceneObject& first = Ui::AddPlate(completed, "First_Panel", Place::Bottom(32, -40, 368, 48));
  Ui::AddLabel(first, "Text", Place::Fill(16, 8, 96, 4), "TextKeys.Panorama.First");
  Ui::AddCounter(first, "Points", Place::Right(12, -2, 76, 32), "icons/point");
  Ui::AddBanner(completed, "Banner", Place::Fill(64, 0, 0, 0), "TextKeys.Panorama.Complete",
                Palette::kVermilion);
  // The three pictures lie in one place on top of each other and differ by the landscape in their
  // names.
  for (const Landscape& landscape : kLandscapes) {
    Ui::AddIcon(completed, fmt::format("{}_Image", landscape.name), Place::Left(-8, -12, 104, 104),
                fmt::format("achievements/{}", landscape.slug));
  }
  auto& group = completed.Add<CanvasGroup>();
  // The brush pauses for 0.6 seconds and paints for 1.6, 2.2 in all. The banner stays transparent
  // up to 0.85 of 2.6, or 2.21 seconds, and so begins just after the brush has stopped.
  completed.Add<Animator>().Intro(2.6f, [&completed, &group](float t) {
    group.alpha = Clamp01((t - 0.85f) / 0.15f);
    // Follows the alpha rather than t, so the banner grows from 0.6 to full size in the same short
    // stretch in which it fades in.
    completed.SetLocalScale(0.6f + 0.4f * Eased(Ease::OutBack, group.alpha));
  });
  completed.SetActive(false);
}

SceneObject& AddViewCanvas(SceneObject& root, CameraNewControlsScript& board) {
  SceneObject& canvas = Ui::AddScreenCanvas(root, "CanvasPanoramas", Stage::kCanvasOrder);
  SceneObject& panel = Ui::AddGroup(canvas, "Recompense_Panel");
  AddScore(panel);
  AddCompletedBanner(panel);
  panel.SetActive(false);

  SceneObject& leave = Ui::AddGroup(canvas, "ButtonLeaveStation_Panel");
  // Made with no action, because the action needs the button itself, which exists only after this
  // call.
  Button& button = Stage::AddLeaveButton(Ui::AddGroup(leave, "Footer/Corner"), "TextKeys.Station.Leave", {});
  button.onClick.Add([&board, &button] { board.HidePanorama(button.Object()); });
  Ui::ShowWhile(leave, "isShow", Ui::Motion::FromBottom);
  // ShowWhile has to come first, since the animator fetched here is used unchecked. The clip
  // clears "isShow", and the group then slides away as it would on any other change of that flag.
  leave.Get<Animator>()->Clip("LeaveStation", 0.3f,
                              [&leave](float) { leave.Get<Animator>()->SetBool("isShow", false); });

  Ui::AddPrimaryButton(
      Ui::AddGroup(canvas, "ButtonReturn_Panel"), "Back_Button", Stage::FooterRight(),
      "TextKeys.Panorama.Back",
      [&board] { board.StartRoutine(board.LaunchReturnFromPanCollectionInStation()); }, "icons/back");
  return canvas;
}

void BuildBundle(SceneObject& bundle) {
  bundle.Add<MeshRenderer>(Models::ItemMesh("bundle"));
  // The scale runs from 0.001 to 0.401, so a hidden bundle is too small to see but never has a
  // scale of zero.
  bundle.Add<Animator>().Blend("isShow", 0.3f,
                               [&bundle](float shown) { bundle.SetLocalScale(0.001f + 0.4f * shown); });
}

}  // namespace

void BuildPanoramas(MatchScene& scene) {
  SceneObject& root = Stage::AddStationRoot(scene.root, "ScenePanoramas", 9);
  SceneObject& camera = AddViewCamera(root);
  auto& bounds = camera.Add<CameraPanoramaScript>();
  SceneObject& gallery = root.AddChild("Panoramas");
  // Turned like the camera, so that the prints face it; the camera must have its own rotation by
  // now.
  gallery.SetRotation(camera.Rotation());
  CameraNewControlsScript& board = *scene.camera;
  SceneObject& canvas = AddViewCanvas(root, board);
  SceneObject& dragHint = AddDragHint(canvas);
  // The result is used unchecked, so the name must be one that FindLandscape knows.
  const Panorama rice = AddPanorama(gallery, *FindLandscape("Riziere"), bounds, dragHint);
  const Panorama mountain = AddPanorama(gallery, *FindLandscape("Montagne"), bounds, dragHint);
  const Panorama sea = AddPanorama(gallery, *FindLandscape("Mer"), bounds, dragHint);

  auto& view = gallery.Add<PanoramaViewScript>();
  view.cameraPanoramaView = camera;
  // Handed over as a name and a builder, so no bundle is made here.
  view.baluchon = {"Baluchon", BuildBundle};
  view.panoramaRiziere = rice.object;
  view.panoramaMontagne = mountain.object;
  view.panoramaMer = sea.object;
  // Both scripts get the same start marker, so where the view begins and how far it may go cannot
  // drift apart. The stop markers go to the limits script alone.
  view.startPosRiziere = bounds.startPosRiziere = rice.start;
  view.startPosMontagne = bounds.startPosMontagne = mountain.start;
  view.startPosMer = bounds.startPosMer = sea.start;
  bounds.stopPosRiziere = rice.stop;
  bounds.stopPosMontagne = mountain.stop;
  bounds.stopPosMer = sea.stop;
  view.med_riziere = {"stations/riziere"};
  view.med_montagne = {"stations/montagne"};
  view.med_mer = {"stations/mer"};

  board.scenePanoramas = root;
  board.cameraPanoramas = camera;
  board.cameraPanoramaWendlecott = board.Object();  // the expansion walks up to a panorama as any match does
  board.canvasCameraPanoramas = {canvas};
}
