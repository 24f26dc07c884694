/*
 * Builds one small hamlet and pictures it bare, half washed, painted, and with the camera effects
 * on. All four pictures share the scene and the viewpoint, so the difference between them comes
 * from the renderer's settings. The effects and the antialiasing are added last, because nothing
 * here takes them off again.
 */
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Device.h"
#include "Scenes/Models/Kit.h"

// A proof sheet: one hamlet in each of the states that the renderer can show it in.
namespace {

void DrawHamlet(MeshBuilder m) {
  Kit::Cottage(m.At(-7, 0, 24).Yaw(-15));
  Kit::TownHouse(m.At(1, 0, 24).Yaw(10));
  Kit::Pagoda(m.At(9, 0, 29).Yaw(20), 3);
  Kit::Gate(m.At(6.5f, 0, 21));
  Kit::Bridge(m.At(-4, 0, 15), 4, 1.6f, 0.6f);
  Kit::Fence(m.At(3, 0, 14), 5);
  Kit::StoneLantern(m.At(4, 0, 18));
  Kit::Rock(m.At(0, 0, 16), 0.6f);
  Kit::BlossomTree(m.At(-3, 0, 21));
  Kit::Pine(m.At(-9, 0, 18));
  Kit::Maple(m.At(10, 0, 19));
  Kit::Bamboo(m.At(-12, 0, 27));
  // Each cedar gets a shift in depth of its own, which keeps the back row from standing in a
  // straight line.
  for (const MeshBuilder& place : m.At(0, 0, 36).Row(14, 40)) Kit::Cedar(place.At(0, 0, m.Vary(-3, 8)));
}

void BuildHamlet(SceneObject& root) {
  AddModel(root, "Ground", DrawnMesh("tour/ground", [](MeshBuilder m) { m.Ink(Palette::kRice).Disc(300); }))
      .paleTint = 0.3f;
  AddModel(root, "Hamlet", DrawnMesh("tour/hamlet", DrawHamlet));
  SceneObject& camera = root.AddChild("Camera", {0, 11, 0});
  camera.SetLocalRotation(Euler(25, 0, 0));
  camera.Add<Camera>().haze = {30, 90};
}

// Alpha stands for the bareness of the print here: 1 leaves it unpainted and 0 fully painted.
// Ground and hamlet change together, and their names must match those in BuildHamlet.
void SetBareness(float bareness) {
  for (const char* name : {"Ground", "Hamlet"}) FindObject(name)->Get<MeshRenderer>()->SetAlpha(bareness);
}

void AddEffects(SceneObject& camera) {
  camera.Add<ColorGrading>();
  camera.Add<Bloom>();
  camera.Add<MotionBlur>();
  camera.Add<AmbientOcclusion>();
  camera.Add<DepthOfField>();
}

}  // namespace

void TourPrint(Tour& tour) {
  tour.GetWorld().Build(BuildHamlet);
  SetBareness(1);
  tour.Shot("bare");
  SetBareness(0.55f);
  tour.Shot("washing");
  SetBareness(0);
  tour.Shot("painted");
  AddEffects(*FindObject("Camera"));
  Service<Device>().antiAliasing = 4;
  tour.Shot("effects");
}
