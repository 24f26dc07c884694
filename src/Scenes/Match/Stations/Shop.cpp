/*
 * Builds the shop station: a tilted counter with souvenir spots, the bought card, the merchant, a
 * screen canvas, and the family counters, which hang on the player's portrait panel instead of the
 * station. The builders only lay out objects and animations; what is shown is driven later by
 * animator flags such as "isSelected" and by the scripts that receive references here. The counter
 * has to exist before the spots, since their places are worked out from its position and tilt. At
 * the end the station and its camera are handed to the UI manager and the camera script.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scenes/Models/Kit.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/EtablitEchoppeScript.h"
#include "Scripts/_Game/ItemSouvenirEchoppeScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using namespace Palette;

constexpr float kSpotSpacing = 2.1f;
constexpr float kSouvenirScale = 1.15f;
constexpr float kCushionHeight = 0.2f;

// Height 0 is the top of the cloth. The plank spans -0.22 to -0.02 and the 0.02 thick cloth fills
// the rest, so whatever is placed at height 0 rests on the cloth. The collider in BuildShop
// repeats the plank's size and must change with it.
void DrawCounter(MeshBuilder m) {
  m.Up(-0.22f).Ink(kCedar, kPlank).Box(8.5f, 0.2f, 2.9f);
  m.At(0, -0.02f, 0).Ink(Tint(kPlum, 0.15f)).Box(6.7f, 0.02f, 2.92f);
  m.At(0, -2.2f, -1.2f).Ink(kTimber).Box(8.1f, 2, 0.2f);
  for (const MeshBuilder& flap : m.At(0, -0.75f, -1.46f).Row(5, 5.36f))
    flap.Ink(kPlum).Box(1.3f, 0.75f, 0.02f);
  for (const MeshBuilder& side : m.BothSides()) side.At(3.2f, 0, 0).Ink(kGold).Box(0.06f, 0.01f, 2.92f);
}

void DrawCushion(MeshBuilder m) {
  // Each pair is a radius and a height. The profile ends at radius 0 on kCushionHeight, which
  // closes the top as a flat disc at the height where the souvenir holder rests.
  m.Ink(kStraw).Lathe(
      {{0.7f, 0}, {0.78f, 0.07f}, {0.74f, 0.16f}, {0.6f, kCushionHeight}, {0, kCushionHeight}}, 16);
}

SceneObject& AddSouvenirHolder(SceneObject& spot) {
  SceneObject& holder = spot.AddChild("Objet");
  holder.tag = "Item_Souvenir";
  holder.Add<BoxCollider>(Vec3(1.4f, 1.3f, 1.1f), Vec3(0, 0.45f, 0));
  // The sparks hang on the spot and not on the holder, so lifting, scaling or turning the souvenir
  // leaves them where they are.
  auto& sparks = *Stage::AddSparks(spot, "Sparks", {0, 1, -0.6f}, 1.5f, kGlow).Get<ParticleSystem>();
  // Without this they would burst as soon as the shop appears; only the "isDisapeared" blend below
  // is meant to start them.
  sparks.settings.playOnAwake = false;
  auto& animator = holder.Add<Animator>();
  // Selecting raises the holder from 0.2 to 0.42 and its scale from 1.15 to 1.3. OutBack runs a
  // little past 1 before it settles, so both values briefly exceed those ends.
  animator.Blend(
      "isSelected", 0.25f,
      [&holder](float lifted) {
        holder.SetLocalPosition({0, kCushionHeight + 0.22f * lifted, 0});
        holder.SetLocalScale(kSouvenirScale + 0.15f * lifted);
      },
      Ease::OutBack);
  // The blend also runs when the flag is cleared, hence the GetBool test: sparks belong to
  // vanishing, not to coming back. The IsAlive test keeps later frames of the same blend from
  // restarting a burst that is still in the air.
  animator.Blend("isDisapeared", 0.4f, [&animator, &sparks](float) {
    if (animator.GetBool("isDisapeared") && !sparks.IsAlive()) sparks.Play();
  });
  // A full swing lasts 3 seconds and reaches 22 degrees at a quarter of it. Multiplying by the
  // selection weight lets the swing fade in and out with the lift, and holds an unselected
  // souvenir still.
  animator.Loop(3, [&holder, &animator](float t) {
    holder.SetLocalRotation(
        Euler(0, 22 * animator.Weight("isSelected") * std::sin(t * glm::two_pi<float>()), 0));
  });
  return holder;
}

void AddNameBanner(SceneObject& canvas) {
  SceneObject& banner = Ui::AddPlate(canvas, "Souvenir_Name", Place::At(0, 52, 288, 48), kIndigo);
  // The right inset of 88 keeps a long name clear of the points plate, which takes the last 84
  // units of the banner.
  Text& name = Ui::AddLabel(banner, "Name_Text", Place::Fill(12, 2, 88, 2), "");
  name.color = kPaper;
  name.face = Face::Bold;
  SceneObject& points = Ui::AddPlate(banner, "cartouche_PV_img", Place::Right(0, 0, 84, 48));
  Ui::AddIcon(points, "Icon", Place::Left(6, 0, 32, 32), "icons/point");
  Ui::AddNumber(points, "PV_Text", Place::Right(6, 0, 40, 32), "");
  Ui::EaseIn(banner).SetActive(false);
}

SceneObject& AddPriceSign(SceneObject& spot) {
  SceneObject& sign = spot.AddChild("Panneauprix", {0, 0.05f, -1.15f});
  // The sign carries the same tag as the souvenir's holder and has a collider of its own, so a
  // test on the tag alone does not tell the two apart.
  sign.tag = "Item_Souvenir";
  sign.Add<BoxCollider>(Vec3(1.4f, 0.4f, 0.5f));
  Canvas& canvas = Ui::AddWorldCanvas(sign, "Souvenir_Canvas", {}, {176, 56}, 176 * Stage::Unit(9));
  canvas.facesCamera = canvas.alwaysOnTop = true;
  Ui::AddPlate(canvas.Object(), "Ground", Place::Fill());
  Ui::AddIcon(canvas.Object(), "Souvenir_Famille", Place::Left(8, 0, 44, 44), "");
  SceneObject& price = Ui::AddRow(canvas.Object(), "Souvenir_Price", Place::Fill(56, 0, 8, 0), 0);
  // The icons are named "coin1" to "coin3", counted from one.
  for (int coin = 1; coin <= 3; ++coin)
    Ui::AddIcon(price, fmt::format("coin{}", coin), Place::Size(34, 34), "icons/coin");
  AddNameBanner(canvas.Object());
  return sign;
}

void AddSpots(SceneObject& stall, const SceneObject& counter) {
  for (int number = 1; number <= EtablitEchoppeScript::kSpots; ++number) {
    // Spots are numbered from 1, and subtracting 2 puts the second in the middle: 1, 2 and 3 lie
    // at -2.1, 0 and 2.1. Another number of spots would need another centre.
    const Vec3 onTop{kSpotSpacing * float(number - 2), 0, 0.15f};
    // The offset is turned by the counter's rotation before it is added, so that the spots follow
    // the tilted top instead of floating over or sinking into it. Counter and spots are both
    // children of the stall, which is why local positions can be mixed here.
    SceneObject& spot = Stage::AddTilted(stall, fmt::format("Souvenir{}", number),
                                         counter.LocalPosition() + counter.LocalRotation() * onTop);
    AddModel(spot, "Cushion", DrawnMesh("shop/cushion", DrawCushion));
    auto& script = spot.Add<ItemSouvenirEchoppeScript>();
    script.souvenirObjet = AddSouvenirHolder(spot);
    script.souvenirPanneauPrix = AddPriceSign(spot);
  }
}

// Stands at the end of the counter until it is tapped away.
void AddBoughtCard(SceneObject& counter) {
  SceneObject& card = counter.AddChild("Carte_Souvenir", {3.3f, 0.85f, 0.75f});
  card.SetRotation(Euler(0, 0, -6));
  card.tag = "Item_CarteSouvenir";
  // The picture has the higher order so that it is drawn over the frame, which is larger and
  // shares its centre.
  card.Add<SpriteRenderer>(Picture{}, Vec2(0.9f)).order = 2;
  card.AddChild("Frame").Add<SpriteRenderer>(Picture{"stage/card"}, Vec2(1.08f, 1.44f)).order = 1;
  card.AddChild("DesintegrationSound").Add<AudioSource>().clip = {"fx/card"};
  auto& handle = card.Add<BoxCollider>(Vec3(1.08f, 1.44f, 0.1f));
  // The scale stops at 0.001 instead of zero. The collider is on only past the halfway point, so a
  // card that is still tiny, or nearly gone, takes no taps.
  card.Add<Animator>().Blend("isAppeared", 0.35f, [&card, &handle](float shown) {
    card.SetLocalScale(std::max(shown, 0.001f));
    handle.SetEnabled(shown > 0.5f);
  });
}

void AddMerchant(SceneObject& stall) {
  SceneObject& merchant = Stage::AddHost(stall.AddChild("Rencontre_Shokunin"), "Shokunin SkeletonRenderer",
                                         "merchant", {-140, -150}, 440);
  Stage::AddSpeech(merchant, merchant, {235, 150});
  Stage::AddVoice(merchant, "fx/murmur-low");
}

void AddFamilyCounters(SceneObject& portrait) {
  const std::pair<const char*, const char*> families[] = {{"Nourriture", "families/nourriture"},
                                                          {"Vetement", "families/vetement"},
                                                          {"Accessoire", "families/accessoire"},
                                                          {"Culture", "families/culture"}};
  SceneObject& root = Ui::AddGroup(portrait, "EchoppeInfos_Panel", Place::TopLeft(16, 184, 232, 240));
  SceneObject& card = Ui::AddCard(root, "Panel", Place::Fill());
  Ui::AddLabel(card, "Title", Place::TopBand(16, 28, 40), "TextKeys.Shop.Families").face = Face::Bold;
  // As the power box: the button that shows the counters hides them, and so does their own close, or Esc.
  Ui::AddCloseButton(card, [&root] { root.SetActive(false); });
  for (int index = 0; const auto& [family, picture] : families) {
    const int row = index / 2;
    // The four families fill two columns row by row. Index 3 is column 1 of row 1, and so lands at
    // 120, 96.
    const Place place = Place::TopLeft(24 + 96 * float(index % 2), 48 + 48 * float(row), 44, 44);
    SceneObject& icon = Ui::AddIcon(card, fmt::format("Famille_{}_Image", family), place, picture).Object();
    // The number sits in a well that is itself a child of the icon, so its path from the card is,
    // for example, "Famille_Culture_Image/FondText/Text".
    Ui::AddNumber(Ui::AddWell(icon, "FondText", Place::Left(48, 0, 40, 36)), "Text", Place::Fill(2), "0");
    ++index;
  }
  Ui::AddCaption(card, "Rule", Place::BottomBand(16, 76, 18), "TextKeys.Shop.SetRule");
  Ui::EaseIn(root, Ui::Motion::FromLeft).SetActive(false);
}

void AddShopCanvas(SceneObject& root, UIManager& ui) {
  SceneObject& canvas = Ui::AddScreenCanvas(root, "CanvasSceneEchoppe", Stage::kCanvasOrder);
  Stage::AddHint(canvas, "TextKeys.Shop.Hint");
  Stage::AddLeaveButton(canvas, "TextKeys.Station.Leave", [&ui] { ui.QuitEchoppe(nullptr); });
  const auto toggleCounters = [&ui] {
    // The static `ccs` is read at the press and not while building, so it needs to be set only by
    // the time the button can be used. Outside a station effect the press does nothing.
    if (CameraNewControlsScript::ccs->isInStationEffect) ui.SetFamilyCollectionWhenEchoppe();
  };
  Ui::AddButton(canvas, "Families_Button", Stage::FooterLeft(), "TextKeys.Shop.Families", toggleCounters,
                "icons/souvenir");
}

}  // namespace

void BuildShop(MatchScene& scene) {
  SceneObject& root = Stage::AddStationRoot(scene.root, "SceneShop", 6);
  SceneObject& camera = Stage::AddCamera(root, "CameraEchoppe", "backdrops/shop");
  SceneObject& stall = Stage::AddRising(camera, "SceneEchoppe").AddChild("Etablit");
  stall.Add<EtablitEchoppeScript>();
  SceneObject& counter = Stage::AddTilted(stall, "Etablis", Stage::At(0, -140, Stage::kTableDepth));
  counter.tag = "Etablis";
  counter.Add<MeshRenderer>(DrawnMesh("shop/counter", DrawCounter));
  counter.Add<BoxCollider>(Vec3(8.5f, 0.2f, 2.9f), Vec3(0, -0.12f, 0));
  AddBoughtCard(counter);
  AddSpots(stall, counter);
  AddMerchant(stall);
  AddShopCanvas(root, scene.ui);
  // The portrait panel is dereferenced here, so it must have been built before the shop.
  AddFamilyCounters(*scene.ui.portraitJoueur_Panel);

  scene.ui.sceneShop = scene.camera->sceneShop = root;
  scene.camera->cameraEchoppe = camera;
}
