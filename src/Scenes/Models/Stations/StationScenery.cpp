/*
 * Builds the scene objects around a station: the house with its badge and animated extras, the
 * roadside decor, the annex and the halo, and also the marker of a slot. AddStationScenery looks
 * up the Building once and hands it to the helpers, which turn drawings into meshes and attach
 * components. Movement comes from callbacks given to Animator::Blend, which receive a weight and
 * set scale, position or alpha from it. These callbacks hold references to renderers and objects
 * made here, so those must live as long as the Animator that calls them.
 */
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scenes/Models/Models.h"
#include "Scenes/Models/Stations/Buildings.h"
#include "Scripts/_Scenery/Lifetimes.h"
#include "Scripts/_Scenery/Motions.h"
#include "Scripts/_Scenery/VisibilitySwitches.h"

using namespace Palette;

namespace {

// A drawing has the road's edge at z = -2, so this offset puts it at 1.5 in the station, just
// clear of the road's 1.3.
constexpr Vec3 kPlot{0, 0, 3.5f};
// Negative z puts the annex across the road from the main building.
constexpr Vec3 kAnnexPlot{-2.1f, 0, -2.6f};
// Seeds that agree modulo 3 give the same variant, so 1, 4 and 7 look alike. This caps the meshes
// at three for a kind of building, however many seeds come in.
constexpr uint32_t kVariants = 3;
// The post, the badge and the click target all use this height, which keeps them together.
constexpr float kBadgeHeight = 1.3f;
constexpr float kBadgeSize = 1.2f;

// Goes from 0 up to 1 at t = 0.5 and back to about 0 at t = 1, so a motion built on it ends where
// it began.
float Arch(float t) {
  return std::sin(t * std::numbers::pi_v<float>);
}

// Grows the object out of the ground while the bool is set.
void RiseOn(Animator& animator, std::string parameter, MeshRenderer& mesh) {
  // The OutBack easing passes 1 before it settles, so the object briefly stands taller than its
  // full height.
  animator.Blend(
      std::move(parameter), 0.45f,
      [&mesh](float weight) {
        // Only the renderer is switched off, not its object. The bamboo and the annex carry their
        // Animator on that same object, and it has to stay active to raise them again.
        mesh.SetEnabled(weight > 0.001f);
        // The floor of 0.001 keeps the height from reaching zero, or dipping below it, where the
        // scale would flatten or flip the mesh.
        mesh.Object().SetLocalScale({1, std::max(weight, 0.001f), 1});
      },
      Ease::OutBack);
}

// Spring steam is wide and dense, other smoke thin: at a rate of 4 and lives of 2 to 2.8, about 8
// to 11 puffs are in the air, against 3 or 4 at 1.4. Nothing rises until the system is told to
// play.
void AddVapour(SceneObject& house, const Building& building) {
  const bool steam = building.kind == "spring";
  SceneObject& vapour = house.AddChild("Vapour", building.vapour);
  vapour.tag = "Particles";
  vapour.Add<ParticleSystem>(ParticleSystem::Settings{.playOnAwake = false,
                                                      .rate = steam ? 4 : 1.4f,
                                                      .lifetime = {2, 2.8f},
                                                      .size = steam ? Vec2(0.7f, 1.1f) : Vec2(0.3f, 0.45f),
                                                      .endScale = 2,
                                                      .area = steam ? Vec3(1, 0, 0.6f) : Vec3(),
                                                      .velocity = {0.15f, 0.75f, 0},
                                                      .spread = Vec3(0.1f),
                                                      .startColor = WithAlpha(kSnow, 0.7f),
                                                      .endColor = WithAlpha(kSnow, 0)});
}

void AddMonkeys(SceneObject& house, Animator& animator) {
  // The key has no variant in it, so it names one troop for all springs.
  const MeshPtr troop = DrawnMesh("station/monkeys", [](MeshBuilder m) {
    for (auto monkey : m.Row(3, 1.7f))
      Kit::Monkey(monkey.At(0, -0.25f, m.Vary(-0.4f, 0.2f)).Yaw(m.Vary(155, 205)).Scaled(1.4f));
  });
  // The object's origin is at the water's height and the monkeys are drawn 0.25 below it, so they
  // rise from the pool already partly under water.
  RiseOn(animator, "isSinge", AddModel(house, "Singes", troop, kSpringPool));
}

Prefab DustPuff() {
  return {"Puff", [](SceneObject& puff) {
            puff.Add<ParticleSystem>(ParticleSystem::Settings{.loop = false,
                                                              .burst = 8,
                                                              .lifetime = {0.5f, 0.8f},
                                                              .size = {0.4f, 0.7f},
                                                              .endScale = 1.6f,
                                                              .velocity = {0, 0.7f, 0},
                                                              .spread = {1.2f, 0.3f, 1.2f},
                                                              .startColor = kSand,
                                                              .endColor = WithAlpha(kSand, 0)});
            puff.Add<ParticlesAutoDestructionScript>();
          }};
}

// The pigs trot round their pen, and leap up in a puff of dust when the farm is highlighted.
void AddPigs(SceneObject& house) {
  house.AddChild("ad_ferme", kPigPen);
  // The leap callback below keeps a reference to this component and asks it for the puff, so its
  // prefab is set before any blend can run.
  DecorationScript& decoration = house.Add<DecorationScript>();
  decoration.puff = DustPuff();
  // Two nested objects split the motion: the pen turns, while the pigs inside it leap and swell.
  // On a single object, the scripts and the blend would have to share one transform.
  SceneObject& pen = house.AddChild("Enclos", kPigPen);
  SceneObject& pigs = AddModel(pen, "Cochons",
                               DrawnMesh("station/pigs",
                                         [](MeshBuilder m) {
                                           // The extra quarter turn points a pig along the circle,
                                           // the way the pen carries it, and not toward or away
                                           // from the centre.
                                           for (auto pig : m.Around(2, 0.42f))
                                             Kit::Pig(pig.Yaw(90).Scaled(1.15f));
                                         }))
                          .Object();
  pigs.Get<MeshRenderer>()->castsShadow = false;  // a moving shadow is redrawn every frame
  pen.Add<RotationYScript>(28);
  pen.Add<RotationCochonOptimizationScript>();
  pigs.Add<Animator>().Blend(
      "popCochons", 0.6f,
      [&pigs, &decoration, last = 0.f](float weight) mutable {
        // Fires once, on the step where the weight leaves 0. Weights of 0, 0.2, 0.5 give one puff,
        // at 0.2; the weight has to return to 0 before the next. The lambda is mutable because it
        // stores the last weight itself.
        if (std::exchange(last, weight) == 0 && weight > 0) decoration.PopPuff();
        // The pigs are highest, at 0.7, halfway through and land again at weight 1, but the scale
        // below stays at 1.2 until the weight falls.
        pigs.SetLocalPosition({0, 0.7f * Arch(weight), 0});
        pigs.SetLocalScale(1 + 0.2f * weight);
      },
      Ease::Linear);
}

void AddBuilding(SceneObject& plot, const Building& building, uint32_t variant) {
  // The key holds both things the drawing depends on, kind and variant. Anything new that changes
  // the shape belongs in it too.
  const MeshPtr mesh = DrawnMesh(fmt::format("station/{}/{}", building.kind, variant), [&](MeshBuilder m) {
    building.draw(m);
    // The post ends at 1.3 - 0.55 = 0.75, slightly above the badge's lower edge at 1.3 - 0.6 =
    // 0.7, so the badge covers its tip.
    m.At(kSignPost).Ink(kTimber).Rod({0, -0.6f, 0}, {0, kBadgeHeight - 0.55f, 0}, 0.07f);
  });
  SceneObject& house = AddModel(plot, std::string(building.objectName), mesh).Object();
  house.tag = "Station";
  house.Add<SphereCollider>(2.3f, Vec3(0, 1.5f, 0.3f));
  Animator& animator = house.Add<Animator>();
  // The monkeys and pigs must be added before "isPainted" is set up below, because that blend
  // collects the house's mesh renderers once and would miss later ones.
  if (building.kind == "spring") AddMonkeys(house, animator);
  if (building.kind == "farm") AddPigs(house);
  if (building.vapour != Vec3()) AddVapour(house, building);

  SpriteRenderer& badge =
      house.AddChild("Sign", kSignPost + kUp * kBadgeHeight)
          .Add<SpriteRenderer>(Picture{fmt::format("stations/{}", building.kind)}, Vec2(kBadgeSize));
  badge.facesCamera = true;
  // A click on the badge is a click on its station. Its target stands beside the buildings, so that the
  // opening of each day switches it with theirs.
  SceneObject& target = plot.AddChild("Sign_Target", kSignPost + kUp * kBadgeHeight);
  target.tag = "Station";
  // Half the badge's width, so the sphere spans the badge from side to side.
  target.Add<SphereCollider>(kBadgeSize / 2);
  animator.Blend(
      "isPainted", 1.4f,
      [&badge, parts = house.GetAllInTree<MeshRenderer>(true)](float weight) {
        // The alpha runs against the weight: 1 is the unpainted look and 0 the fully painted one.
        // The badge goes the other way and gains opacity from 0.6 to 1.
        for (const auto& part : parts) part->SetAlpha(1 - weight);
        badge.color.a = Lerp(0.6f, 1.f, weight);
      },
      Ease::Linear);
  animator.Blend(
      "popBuilding", 0.4f,
      [&house](float weight) {
        // Halfway, the house is 0.97 wide and 1 + 0.02 + 0.1 = 1.12 tall; at the end the width is
        // back to 1 and the height rests at 1.04. The badge is a child and stretches along, while
        // its click target, on the plot, does not.
        house.SetLocalScale({1 - 0.03f * Arch(weight), 1 + 0.04f * weight + 0.1f * Arch(weight), 1});
      },
      Ease::Linear);
}

void DrawVerge(MeshBuilder m) {
  for (auto side : m.BothSides()) {
    // The four places run from x = 1.1 to 2.6 and are mirrored, which leaves the middle open. With
    // the smallest shift they stand at z = 1.45, still off the road.
    for (auto place : side.At(1.85f, 0, 1.55f).Row(4, 1.5f)) {
      Kit::Flowers(place.At(0, 0, m.Vary(-0.1f, 0.15f)), m.Pick({kBlossom, kSnow, kGold, kVermilion}));
    }
  }
}

void AddDecors(SceneObject& station, const Building& building, uint32_t variant) {
  SceneObject& decors = station.AddChild("Decors");
  MeshRenderer& grass =
      AddModel(decors, "fx_grass", DrawnMesh(fmt::format("station/verge/{}", variant), DrawVerge));
  // No blend here touches the grass, so it keeps this unpainted look, softened by its own
  // paleTint.
  grass.SetAlpha(1);
  grass.paleTint = 0.75f;
  grass.castsShadow = grass.outlined = false;

  const MeshPtr canes = DrawnMesh("station/bamboo", [](MeshBuilder m) { Kit::Bamboo(m.Scaled(0.8f), 4); });
  MeshRenderer& bamboo = AddModel(decors, "bambooset", canes, {2.75f, 0, 3});
  bamboo.paleTint = 0.7f;
  bamboo.sway = 0.04f;
  // The bamboo has its own Animator, so it pops up independently of the house.
  RiseOn(bamboo.Object().Add<Animator>(), "isPopping", bamboo);

  decors.AddChild("Motes", kPlot + kUp)
      .Add<ParticleSystem>(ParticleSystem::Settings{.playOnAwake = false,
                                                    .rate = 9,
                                                    .lifetime = {1.2f, 2},
                                                    .size = {0.14f, 0.26f},
                                                    .area = {2.6f, 0.8f, 1.8f},
                                                    .velocity = {0, 1.1f, 0},
                                                    .spread = Vec3(0.3f),
                                                    .startColor = Tint(building.color, 0.2f),
                                                    .endColor = WithAlpha(kGlow, 0)});
}

void AddAnnex(SceneObject& station, const Building& building) {
  // The roof takes the building's colour, so the key needs the kind; nothing in the booth is
  // random, so it needs no variant.
  const MeshPtr booth = DrawnMesh(fmt::format("station/annex/{}", building.kind), [&](MeshBuilder m) {
    m.Ink(kCedar, kPlank).Box(1, 0.45f, 0.6f);
    for (auto post : m.Row(2, 0.9f)) post.Ink(kTimber).Box(0.08f, 1, 0.08f);
    m.Up(0.55f).Ink(kGold).Ball(0.12f, 6);
    Kit::TiledRoof(m.Up(1), 1.5f, 1, 0.4f, building.color);
  });
  SceneObject& annex = station.AddChild("Annexe_Wendlecott", kAnnexPlot).AddChild("Annexe");
  MeshRenderer& mesh = AddModel(annex, "Batiment_Annexe", booth);
  RiseOn(mesh.Object().Add<Animator>(), "isShow", mesh);
}

// A dashed oval on the road that says "you may stop here".
void AddHalo(SceneObject& station, const Building& building) {
  MeshRenderer& halo = AddModel(station, "halo",
                                DrawnMesh("station/halo",
                                          [](MeshBuilder m) {
                                            // A unit circle stretched to 1.9 by 0.9 and moved to z
                                            // = -0.35 puts the dashes between z = -1.25 and 0.55,
                                            // on the road. The small lift keeps them from sharing
                                            // its surface.
                                            for (auto dash : m.Up(0.015f).Scaled(1.9f, 1, 0.9f).Around(18, 1))
                                              dash.Pitch(90).Panel(0.17f, 0.08f);
                                          }),
                                {0, 0, -0.35f});
  // The mesh is drawn without ink, so one mesh serves all kinds and the colour comes from the
  // renderer.
  halo.color = Shade(building.color, 0.2f);
  halo.castsShadow = halo.outlined = false;
}

}  // namespace

void Models::AddStationScenery(SceneObject& station, std::string_view kind, uint32_t seed) {
  const Building& building = BuildingOf(kind);
  AddBuilding(station.AddChild("Batiment", kPlot), building, seed % kVariants);
  AddDecors(station, building, seed % kVariants);
  // An inn stops here, with neither annex nor halo.
  if (kind == "inn") return;
  AddAnnex(station, building);
  AddHalo(station, building);
}

void Models::AddSlotMarker(SceneObject& place, std::string_view kind) {
  const Color color = StationColor(kind);
  AddModel(
      place, "Stone",
      DrawnMesh(fmt::format("slot/stone/{}", kind),
                [&](MeshBuilder m) {
                  // The stone's top is left open inside a radius of 0.36. The mark below is a disc
                  // of that radius at the same height of 0.07, so it fills the hole exactly;
                  // change both together.
                  m.Ink(kInk, Shade(color, 0.25f)).Lathe({{0.6f, 0}, {0.54f, 0.07f}, {0.36f, 0.07f}}, 14);
                }))
      .castsShadow = false;
  MeshRenderer& mark =
      AddModel(place, "Mark", DrawnMesh(fmt::format("slot/mark/{}", kind), [&](MeshBuilder m) {
                 m.Up(0.07f).Ink(Tint(color, 0.25f)).Disc(0.36f, 14);
               }));
  mark.castsShadow = false;
  // Only the mark reacts to painting, and the stone around it keeps its look.
  place.Add<Animator>().Blend("isPainted", 0.5f, [&mark](float weight) { mark.SetAlpha(1 - weight); });
}

// An unknown kind is logged by BuildingOf and gives the inn's colour.
Color Models::StationColor(std::string_view kind) {
  return BuildingOf(kind).color;
}
