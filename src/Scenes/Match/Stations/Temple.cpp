/*
 * Builds the temple station: an offering box on a plinth, a ledge with coins to throw, the
 * priestess, the board of donors and a screen canvas with the list of offerings. Throwing is split
 * between two animators that do not know each other: a coin plays its flight clip, while the box
 * waits for the same length of time before it shudders, sparks and rings. The buttons only pass
 * the choice on to the UI manager. The finished station, its camera and its canvas are registered
 * with the UI manager and the camera script at the end.
 */
#include <fmt/format.h>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scenes/Models/Kit.h"
#include "Scenes/Models/Models.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TempleCoins.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using namespace Palette;

constexpr float kCoinRadius = 0.2f;
constexpr float kBoxDepth = 8;
constexpr float kBoxScale = 1.55f;
// Used both as the length of the coin's flight and as the box's wait before it reacts. Keeping one
// constant makes the bell ring on landing, provided the clip and the "isSquash" flag are started
// together.
constexpr float kFlightSeconds = 0.6f;

void DrawPlinth(MeshBuilder m) {
  // The two steps go down from height 0, the first to -0.18 and the wider one to -0.4. The
  // offering box is given the plinth's own position and so starts from the top step.
  m.Up(-0.18f).Ink(kStone).Box(2.1f, 0.18f, 1.4f);
  m.Up(-0.4f).Ink(kSlate, kStone).Box(2.5f, 0.22f, 1.8f);
}

void DrawLedge(MeshBuilder m) {
  for (const MeshBuilder& plank : m.Up(-0.05f).Row(17, 6.72f))
    plank.Ink(Tint(kPlank, m.Vary(0.05f, 0.3f))).Box(0.41f, 0.05f, 0.5f);
  m.At(0, -0.7f, -0.2f).Ink(kTimber, kCedar).Box(7, 0.64f, 0.04f);
  m.At(0, -0.085f, -0.24f).Ink(kVermilion).Box(7.1f, 0.06f, 0.05f);
  for (const MeshBuilder& stud : m.At(0, -0.055f, -0.265f).Row(16, 6.3f)) stud.Ink(kGold).Ball(0.018f, 6);

  // The gold layer is larger but thinner than the indigo one. It shows as a border 0.04 wide at
  // the ends and 0.05 along the sides, while the indigo stands 0.007 higher and covers the middle.
  const MeshBuilder cloth = m.At(-0.42f, 0, 0);
  cloth.Ink(kGold).Box(1.56f, 0.008f, 0.42f);
  cloth.Ink(Tint(kIndigo, 0.15f)).Box(1.48f, 0.015f, 0.32f);
}

void AddOfferingBox(SceneObject& chest) {
  SceneObject& plinth = Stage::AddTilted(chest, "Plinth", Stage::At(0, -125, kBoxDepth));
  plinth.Add<MeshRenderer>(DrawnMesh("temple/plinth", DrawPlinth));
  SceneObject& box = Stage::AddTilted(chest, "MoneyBoxCoin", plinth.LocalPosition());
  box.Add<MeshRenderer>(Models::ItemMesh("offering-box"));
  box.Add<AudioSource>().clip = {"fx/bell"};
  auto& sparks =
      *Stage::AddSparks(chest, "Sparks", Stage::At(0, 20, kBoxDepth - 1), 1.1f, kGlow).Get<ParticleSystem>();
  sparks.settings.playOnAwake = false;

  // It rings and shudders once the coin has had the time to land.
  auto& animator = box.Add<Animator>();
  const auto shudder = [&box, &sparks, &animator](float time) {
    // With the flag set, `landed` stays 0 until 0.6 seconds and reaches 1 at 0.95. With the flag
    // cleared it is 0 throughout, so the way back neither shudders nor rings.
    const float landed = animator.GetBool("isSquash") ? Clamp01((time - kFlightSeconds) / 0.35f) : 0;
    // Half a sine starts and ends at zero, so the box returns to its own shape. At the middle,
    // 0.775 seconds in, squash is 0.12: the height drops to 0.88 of normal and the width grows to
    // 1.06.
    const float squash = 0.12f * std::sin(landed * glm::pi<float>());
    box.SetLocalScale(kBoxScale * Vec3(1 + squash / 2, 1 - squash, 1));
    // This runs on every step of the blend, but the sparks and the bell should start once. Only
    // the first half of the shudder may start them, and not while sparks are playing or more than
    // 8 particles remain from the last throw.
    if (landed == 0 || landed > 0.5f || sparks.IsPlaying() || sparks.ParticleCount() > 8) return;
    sparks.Play();
    box.Get<AudioSource>()->Play();
  };
  // A duration of 1 with linear easing makes the blend's value equal to the seconds elapsed, which
  // the arithmetic in `shudder` depends on. Changing either one shifts the moment of landing.
  animator.Blend("isSquash", 1, shudder, Ease::Linear);
}

void AddCoin(SceneObject& coins, int index) {
  // The index counts from 0 but the names from 1, so index 0 becomes "Coin1".
  SceneObject& coin = coins.AddChild(fmt::format("Coin{}", index + 1), kTempleCoinPlaces[index].position);
  coin.tag = "Item_Coin";
  coin.Add<SphereCollider>(kCoinRadius * 1.4f);
  coin.Add<AudioSource>();
  coin.Add<RandomSoundScript>(AudioClip::Variants("fx/coin"));

  SceneObject& body = coin.AddChild("Body");
  const MeshPtr mesh = Models::ItemMesh("coin");
  // Fits the mesh to the coin's diameter of 0.4 whatever size it was modelled at: a mesh 0.8 wide
  // gets a scale of 0.5. The mesh must have a width above zero.
  const float scale = 2 * kCoinRadius / mesh->bounds.Size().x;
  // The quarter turn and the fitted scale live on a child of their own because the clips overwrite
  // the body's whole transform. Set on the body, they would be lost at the first pose.
  SceneObject& onEdge = body.AddChild("OnEdge");
  onEdge.SetLocalRotation(Euler(-90, 0, 0));
  onEdge.SetLocalScale(scale);
  AddModel(onEdge, "Mesh", mesh, -mesh->bounds.Center());
  // Every pose sets position, rotation and scale together, so that a clip never inherits what
  // another left behind, such as the tiny size at the end of a throw.
  const auto pose = [&body](Vec3 position, Vec3 turn, float size) {
    body.SetLocalPosition(position);
    body.SetLocalRotation(Euler(turn));
    body.SetLocalScale(size);
  };
  const Vec3 toSlot = Stage::At(0, -5, kBoxDepth - 0.4f) - kTempleCoinPlaces[0].position;
  coin.Add<Animator>()
      .Intro(0, [pose](float) { pose({}, {}, 1); })
      .Clip(
          "IdlePieceTempleAnim", 1.6f,
          [pose](float t) {
            // Both the sway and the rise are back at zero when t reaches 1, so the loop has no
            // jump. The coin turns up to 22 degrees each way and is highest, by 0.06, at the half.
            const float turn = t * glm::two_pi<float>();
            pose({0, 0.03f * (1 - std::cos(turn)), 0}, {0, 22 * std::sin(turn), 0}, 1);
          },
          true)
      .Clip("JeterPieceTempleAnim", kFlightSeconds, [pose, toSlot](float t) {
        // A straight line plus a parabola: the arc adds 0.65 of height at t = 0.5 and nothing at
        // either end. The coin makes two full turns and shrinks towards 0.7, then drops to 0.001
        // at t = 1 so that it seems to vanish into the box.
        pose(toSlot * t + kUp * 2.6f * t * (1 - t), {720 * t, 0, 0}, t < 1 ? 1 - 0.3f * t : 0.001f);
      });
}

void AddPriestess(SceneObject& chest) {
  SceneObject& person = chest.AddChild("Rencontre_Miko");
  SceneObject& priestess = Stage::AddHost(person, "Miko SkeletonRenderer", "priestess", {305, -275}, 470);
  SceneObject& canvas = Stage::AddBoard(person, "Canvas", Stage::At(-5, 160, Stage::kTableDepth), {400, 120});
  SceneObject& bubble =
      Ui::AddBubble(canvas, "Dialogue_Panel/BulleDialogue_Image", Place::Fill(), "", Ui::Tail::Right);
  Ui::AddIcon(canvas, "Dialogue_Panel/Image", Place::TopLeft(-20, -20, 52, 52), "stations/temple");
  // The bubble's child "Text" is dereferenced without a test, so it must keep that name.
  Stage::Speak(priestess, *bubble.Find<Text>("Text"));
  Stage::AddVoice(priestess, "fx/murmur-high");
}

void AddDonors(SceneObject& chest) {
  SceneObject& board =
      Stage::AddBoard(chest, "Donators", Stage::At(-352, 10, Stage::kTableDepth), {216, 400});
  SceneObject& card = Ui::AddCard(board, "Card", Place::Fill());
  Ui::AddHeading(card, "Title", Place::TopBand(16, 36, 20), "TextKeys.Temple.Donors");
  SceneObject& rows = Ui::AddColumn(card, "Rows", Place::Fill(24, 54, 136, 100), 2);
  rows.Get<LayoutRow>()->alignment = 0.5f;
  // There is one row for each possible traveller, named from "DonatorImage1" on. The portrait is
  // left without a picture and the count at 0 until real donors are filled in.
  for (int rank = 1; rank <= PlayerManager::kMaxTravellers; ++rank) {
    SceneObject& row =
        Ui::AddIcon(rows, fmt::format("DonatorImage{}", rank), Place::Size(48, 48), "").Object();
    Ui::AddIcon(row, "Icon", Place::Left(68, 0, 36, 36), "icons/offering");
    Ui::AddNumber(row, "Text", Place::Left(108, 0, 48, 34), "0");
  }
  Ui::AddCaption(card, "Rule", Place::BottomBand(16, 80, 16), "TextKeys.Temple.Rule");
}

// Beside the coins to throw, one button an offering. It leaves the priestess's words and the donors in sight.
void AddOfferingList(SceneObject& canvas, UIManager& ui) {
  constexpr const char* kOffers[] = {"TextKeys.Temple.OfferOne", "TextKeys.Temple.OfferTwo",
                                     "TextKeys.Temple.OfferThree"};
  SceneObject& card = Ui::AddCard(canvas, "Offering_Panel", Place::TopRight(16, 184, 352, 320));
  Ui::AddHeading(card, "Title", Place::TopBand(16, 36, 56), "TextKeys.Temple.ListTitle");
  SceneObject& buttons = Ui::AddColumn(card, "Buttons", Place::Fill(24, 64, 24, 24), 12);
  // The loop counts coins, not positions, so the label is found at `coins - 1` while the name and
  // the callback use the number itself.
  for (int coins = 1; coins <= std::ssize(kOffers); ++coins) {
    Ui::AddButton(
        buttons, fmt::format("Offer{}_Button", coins), Place::Size(304, 56), kOffers[coins - 1],
        [&ui, coins] { ui.SelectOffrandeTemple(coins); }, "icons/coin");
  }
  Ui::AddCloseButton(card, [&card] { card.SetActive(false); });
  Ui::EaseIn(card, Ui::Motion::FromRight).SetActive(false);
}

}  // namespace

void BuildTemple(MatchScene& scene) {
  SceneObject& root = Stage::AddStationRoot(scene.root, "SceneTemple", 7);
  SceneObject& camera = Stage::AddCamera(root, "CameraMenuTemple", "backdrops/temple");
  SceneObject& chest = Stage::AddRising(camera, "Coffre");
  AddOfferingBox(chest);
  AddModel(chest, "Ledge", DrawnMesh("temple/ledge", DrawLedge), {0, -0.915f, 4.24f});
  SceneObject& coins = chest.AddChild("Pieces");
  for (int index = 0; index < std::ssize(kTempleCoinPlaces); ++index) AddCoin(coins, index);
  AddPriestess(chest);
  AddDonors(chest);

  SceneObject& canvas = Ui::AddScreenCanvas(root, "CanvasSceneTemple", Stage::kCanvasOrder);
  Stage::AddHint(canvas, "TextKeys.Temple.Hint");
  // The capture names the UI manager alone, so the button keeps no reference to this function's
  // `scene` parameter.
  Stage::AddLeaveButton(canvas, "TextKeys.Station.Leave", [&ui = scene.ui] { ui.QuitTemple(nullptr); });
  Ui::AddButton(
      canvas, "Offering_Button", Place::Top(0, 16, 264, 56), "TextKeys.Temple.ListOpen",
      [&ui = scene.ui] { ui.ShowOfferingList(); }, "icons/coin");
  AddOfferingList(canvas, scene.ui);

  scene.ui.sceneTemple = scene.camera->sceneTemple = root;
  scene.camera->cameraTemple = camera;
  scene.camera->canvasCameraTemple = {canvas};
}
