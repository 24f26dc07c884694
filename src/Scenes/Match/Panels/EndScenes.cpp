/*
 * Builds the scenes that close a match: four award scenes, the temple donors and the final podium.
 * AddSet gives each a root, a camera, a jingle and a titled canvas, and the builders add the cast,
 * boards and buttons and store the root in UIManager. A spot holds a hidden actor for every
 * traveller, and activating one makes its Performer create the model. In the two scenes with a row
 * of places, CentresOnRow shifts the camera when it is enabled, so the places in use must be
 * active by then. The "Continue" buttons hand over to PlayerManager, which moves the ending on.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scenes/Match/Panels/Panels.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scenes/Models/Kit.h"
#include "Scenes/Models/Models.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/PortraitClassementScript.h"
#include "Scripts/_Game/RankInks.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr float kDepth = 10;
constexpr float kPitch = 186;  // between two travellers in a row
constexpr int kPlaces = PlayerManager::kMaxTravellers;

// A traveller on show, in his player's colour. The model is made only if he is ever called on stage.
class Performer : public Component {
 public:
  Performer(CharacterClass& traveller, bool cheers) : traveller_(traveller), cheers_(cheers) {}

  // Runs before OnEnable, so the model exists by the time the cheering starts. The colour is
  // applied only here, and a traveller whom no player has chosen keeps the model's own colours.
  void Awake() override {
    model_ = Instantiate(traveller_->modele, Object());
    for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
      if (player->personnage == traveller_) CharacterClass::Dye(*model_, player->couleur);
    }
  }

  void OnEnable() override {
    if (cheers_) StartRoutine(Cheer());
  }

 private:
  Routine Cheer() {
    // The first wait is the loop's start and the second its step, so the poses begin at 0.4, 3.0
    // and 5.6 seconds and go on without end.
    for (co_await Seconds(0.4f);; co_await Seconds(2.6f)) model_->Get<Animator>()->SetTrigger("WinPose");
  }

  Ref<CharacterClass> traveller_;
  bool cheers_;
  Ref<SceneObject> model_;
};

// Moves a camera to the middle of the places that are taken.
class CentresOnRow : public Component {
 public:
  void OnEnable() override {
    // Relies on the places being filled from the first without gaps. Three taken places lie at
    // -186, 0 and 186, with the middle at 0; two lie at -186 and 0, and four from -372 to 186,
    // with the middle at -93 both times. So only odd or even matters. The count is not repeated
    // until the camera is enabled again.
    const auto taken = std::ranges::count_if(places, [](const auto& place) { return place->IsActive(); });
    Object().SetLocalPosition({taken % 2 ? 0 : -kPitch / 2 * Stage::Unit(kDepth), 0, 0});
  }

  // Filled by the scene builders after the component has been added, in order of rank.
  std::vector<Ref<SceneObject>> places;
};

// There is no second match in a room.
class OnlyOffline : public Component {
 public:
  void Start() override { Object().SetActive(!GameManager::gm->onlineGame); }
};

// The first place is in the middle, and the others follow left and right by turns.
float PlaceX(int place) {
  // Whole-number division pairs the places: 1 gives 0, 2 and 3 give one step, 4 and 5 give two.
  // Even places go left, so the row is 0, -186, 186, -372, 372. CentresOnRow depends on this
  // order.
  const int steps = place / 2;
  return kPitch * float(place % 2 ? steps : -steps);
}

void AddCast(SceneObject& spot, const GameManager& game, bool cheers) {
  // A copy, so that the neutral traveller joins the cast here and not the game's own list.
  Travellers cast = game.allvoyageurs;
  cast.push_back(game.voyageurneutre);
  for (const Ref<CharacterClass>& traveller : cast) {
    SceneObject& actor = spot.AddChild("Mesh_" + traveller->Name());
    // Must come before the Performer is added: on an active object it would wake at once and
    // create a model for every traveller in every spot.
    actor.SetActive(false);
    actor.SetLocalRotation(Euler(0, 180, 0));
    actor.Add<Performer>(*traveller, cheers);
  }
}

void AddConfetti(SceneObject& camera, std::initializer_list<Color> colors) {
  // Position and burst depend on how many children the camera has. With n there already, x is n *
  // 0.1; the burst is counted after the new child has been added and is n + 5. So the colours
  // start slightly apart and in different amounts.
  for (const Color& color : colors) {
    camera.AddChild("Confetti", {float(camera.ChildCount()) * 0.1f, 3.2f, 9})
        .Add<ParticleSystem>(ParticleSystem::Settings{.picture = {"stage/confetti"},
                                                      .rate = 5,
                                                      .burst = int(camera.ChildCount()) + 4,
                                                      .lifetime = {5, 7},
                                                      .size = {0.08f, 0.15f},
                                                      .spin = {-200, 200},
                                                      .area = {6, 0.4f, 1},
                                                      .velocity = {0.1f, -1, 0},
                                                      .spread = {0.4f, 0.3f, 0},
                                                      .startColor = color,
                                                      .endColor = color});
  }
}

// Only references, so it can be returned by value; the objects themselves belong to the scene
// tree.
struct Set {
  SceneObject &root, &camera, &canvas;
};

Set AddSet(SceneObject& parent, const char* name, int level, const char* backdrop, const char* title,
           const char* sound) {
  SceneObject& root = Stage::AddRoot(parent, name, level);
  SceneObject& camera = Stage::AddCamera(root, "Camera", backdrop);
  camera.Get<Camera>()->SetEnabled(true);
  AudioSource& jingle = root.Add<AudioSource>();
  jingle.clip = {sound};
  jingle.playOnAwake = true;
  SceneObject& canvas = Ui::AddScreenCanvas(root, "Canvas", Stage::kCanvasOrder);
  Ui::EaseIn(Ui::AddBanner(canvas, "Title", Place::Top(0, 12, 640, 68), title), Ui::Motion::FromTop);
  return {root, camera, canvas};
}

void AddContinue(SceneObject& canvas, Ui::Action action) {
  Ui::AddPrimaryButton(canvas, "Continue_Button", Stage::FooterRight(), "TextKeys.Ending.Continue",
                       std::move(action), "icons/right");
}

// The text is laid over the plate at the same place and starts empty. It does not wrap, so a long
// name stays on one line.
void AddNamePlate(SceneObject& parent, const Place& place) {
  Ui::AddPlate(parent, "Colour", place);
  Ui::Outlined(Ui::AddHeading(parent, "Name_Text", place, "")).wraps = false;
}

struct Award {
  const char* scene;
  // Pointer to the UIManager member that receives the finished root, which lets one builder serve
  // all the awards.
  Ref<SceneObject> UIManager::* field;
  const Panels::Contest& contest;
  const char* praiseKey;
  void (*props)(SceneObject& floor);
};

void AddItems(SceneObject& floor, std::array<const char*, 4> slugs) {
  // The spots mirror each other about x = 0 and leave the middle to the traveller. The inner pair
  // is 0.9 nearer the camera than the outer one.
  constexpr std::array<Vec3, 4> kSpots{
      {{-1.25f, 0, 0.2f}, {-0.85f, 0, -0.7f}, {0.85f, 0, -0.7f}, {1.25f, 0, 0.2f}}};
  for (size_t i = 0; i < slugs.size(); ++i) {
    AddModel(floor, slugs[i], Models::ItemMesh(slugs[i]), kSpots[i]).Object().SetLocalScale(0.62f);
  }
}

void AddTeaBench(SceneObject& floor) {
  AddModel(floor, "TeaBench", DrawnMesh("award/tea-bench", [](MeshBuilder m) {
             Kit::Parasol(m.At(-1.1f, 0, 0.8f), 0.9f, 2.3f);
             Kit::Bench(m.At(1, 0, 0.7f).Yaw(20).Scaled(0.8f), 1.4f);
           }));
  AddModel(floor, "Tea", Models::ItemMesh("tea-bowl"), {-1.05f, 0, -0.5f}).Object().SetLocalScale(0.45f);
}

void AddBathers(SceneObject& floor) {
  AddModel(floor, "Bathers", DrawnMesh("award/bathers", [](MeshBuilder m) {
             for (const MeshBuilder& side : m.BothSides()) {
               Kit::Rock(side.At(1.2f, 0, 0.5f), 0.42f);
               Kit::Monkey(side.At(1.05f, 0, -0.5f).Yaw(200));
             }
           }));
}

// The contests are picked by their index in Panels::kContests, so reordering that table means
// correcting the numbers here, or a scene shows another contest's medal and title.
const Award kAwards[]{
    {"SceneCollector", &UIManager::sceneCollector, Panels::kContests[5], "TextKeys.Ending.Collector",
     [](SceneObject& floor) {
       AddItems(floor, {"paper-umbrella", "hand-drum", "fox-mask", "paper-lantern"});
     }},
    {"SceneGourmet", &UIManager::sceneGourmet, Panels::kContests[7], "TextKeys.Ending.Gourmet",
     [](SceneObject& floor) { AddItems(floor, {"lacquer-feast", "sea-bream", "crab-claws", "hot-pot"}); }},
    {"SceneChatterbox", &UIManager::sceneChatterbox, Panels::kContests[4], "TextKeys.Ending.Chatterbox",
     AddTeaBench},
    {"SceneBather", &UIManager::sceneBather, Panels::kContests[6], "TextKeys.Ending.Bather", AddBathers},
};

void AddAwardScene(MatchScene& scene, const Award& award) {
  const Set set = AddSet(scene.root, award.scene, Panels::kAwards, "backdrops/awards",
                         "TextKeys.Ending.Award", "fx/achievement");
  const Vec3 feet = Stage::At(-220, -200, 8);
  AddCast(set.root.AddChild("Personnage_Mesh", feet), scene.game, true);
  Panels::AddPlinth(set.root.AddChild("Stand", feet));
  // The props are set 0.16 lower than the feet, below the level at which the traveller stands on
  // his plinth.
  award.props(set.root.AddChild("Props", feet - Vec3(0, 0.16f, 0)));
  AddConfetti(set.camera, {Palette::kBlossom, Palette::kSnow});

  SceneObject& board = Stage::AddBoard(set.root, "Winner", Stage::At(252, -10, 7), {400, 480});
  Ui::EaseIn(board);
  // The card begins 64 below the top of the board, so the medal, 208 high, sticks out above it by
  // that much.
  Ui::AddCard(board, "Card", Place::Fill(0, 64, 0, 0));
  Ui::Pulse(Ui::AddIcon(board, "Medal", Place::Top(0, 0, 208, 208), award.contest.medal).Object());
  Ui::AddTitle(board, "Title_Text", Place::Top(0, 212, 352, 52), award.contest.titleKey);
  AddNamePlate(board, Place::Top(0, 272, 256, 52));
  Ui::AddLabel(board, "Praise_Text", Place::Bottom(0, 28, 344, 120), award.praiseKey).size = 22;
  AddContinue(set.canvas, [&players = scene.players] { players.LaunchAchievementScene(); });
  // The member access binds tighter than the pointer-to-member operator, so award.field is read
  // first and then applied to scene.ui; for the second award this sets ui.sceneGourmet.
  scene.ui.*award.field = set.root;
}

// Indexed by place - 1, and also given to RankInks on the donors' scene. The list has five
// colours, so a higher kMaxTravellers needs more of them.
constexpr std::array<Color, kPlaces> kMedalInks{Palette::kGold, Palette::kMist, Palette::kTanned,
                                                Palette::kPaper, Palette::kPaper};

// How far above his feet a traveller's rank is shown.
constexpr float kAboveHead = 268;

// Above the traveller's head, so that the order of the row reads at a glance.
void AddRankMedal(SceneObject& board, int place, float headroom) {
  // Places count from 1. The headroom is measured from the middle of the board, not from the feet,
  // so the callers convert it.
  Ui::AddIcon(board, "Rank_Medal", Place::At(0, headroom, 56, 56), "board/disc").color =
      kMedalInks[place - 1];
  Ui::AddNumber(board, "Rank_Text", Place::At(0, headroom + 2, 44, 42), std::to_string(place));
}

constexpr float kDonorFeet = -110;
constexpr float kDonorBoard = -206;

SceneObject& AddDonor(SceneObject& root, const GameManager& game, int place) {
  SceneObject& row = root.AddChild(fmt::format("Personnage{}", place));
  const Vec3 feet = Stage::At(PlaceX(place), kDonorFeet, kDepth);
  AddCast(row.AddChild("Personnage_Mesh", feet), game, place == 1);
  Panels::AddPlinth(row.AddChild("Stand", feet));

  SceneObject& canvas =
      Stage::AddBoard(row, "Canvas_TempleScore", Stage::At(PlaceX(place), kDonorBoard, kDepth), {176, 124});
  SceneObject& infos = Ui::AddPlate(canvas, "Infos_Panel", Place::Fill());
  AddNamePlate(infos, Place::TopBand(0, 44));
  // Both counters name their number "Bonus_PV", so only the name of the counter tells the
  // offerings from the points.
  Ui::AddCounter(infos, "Cartouche_Achievement", Place::BottomLeft(8, 24, 76, 36), "icons/offering", "0",
                 "Bonus_PV");
  Ui::AddCounter(infos, "Cartouche", Place::BottomRight(4, 22, 86, 40), "icons/point", "0", "Bonus_PV")
      .color = Palette::kVermilion;
  // From the board at -206 up to the feet at -110 is 96, and with 268 more the medal is 364 above
  // the board.
  AddRankMedal(canvas, place, kDonorFeet - kDonorBoard + kAboveHead);
  return row;
}

void AddDonorsScene(MatchScene& scene) {
  const Set set = AddSet(scene.root, "SceneTempleDonation", Panels::kDonors, "backdrops/temple",
                         "TextKeys.Ending.Donors", "fx/gong");
  auto& centre = set.camera.Add<CentresOnRow>();
  for (int place = 1; place <= kPlaces; ++place)
    centre.places.push_back(AddDonor(set.root, scene.game, place));
  Stage::AddHint(set.canvas, "TextKeys.Ending.DonorsRule");
  AddContinue(set.canvas, [&players = scene.players] { players.LaunchSceneFinale(); });
  set.root.Add<RankInks>(kMedalInks);
  scene.ui.sceneTempleDonation = set.root;
}

constexpr float kFloor = -262;
// Measured on the same scale as kFloor, so the steps are 242, 200, 172, 150 and 150 high. One
// entry is needed for each place.
constexpr std::array<float, kPlaces> kStepTops{-20, -62, -90, -112, -112};

SceneObject& AddStep(SceneObject& travellers, const GameManager& game, int place) {
  const float top = kStepTops[place - 1];
  // The origin of the step is its top, so the cast stands at zero and the block is drawn downwards
  // from there.
  SceneObject& step =
      travellers.AddChild(fmt::format("Personnage_{}", place), Stage::At(PlaceX(place), top, kDepth));
  AddCast(step, game, place == 1);
  const float height = (top - kFloor) * Stage::Unit(kDepth);
  const Color cloth = place == 1 ? Palette::kVermilion : Palette::kIndigo;
  AddModel(step, "Step", DrawnMesh(fmt::format("podium/{}", place), [&](MeshBuilder m) {
             // The cloth block runs from -height to -0.08 and the gold slab fills the rest up to
             // 0, so the feet meet the slab whatever the height.
             m.Up(-height).Ink(Palette::Shade(cloth, 0.2f), cloth).Box(1.5f, height - 0.08f, 1);
             m.Up(-0.08f).Ink(Palette::kGold).Box(1.57f, 0.08f, 1.08f);
           }));
  return step;
}

void AddScore(SceneObject& root, int place) {
  // On the front of the step, which is nearer than the traveller who stands on it.
  const float front = kDepth - 0.55f;
  // Across, the step's own depth is used, so that the board shares the step's x; upwards, the
  // nearer depth is used, so that it appears at -202. The offset of 0.55 just clears the gold
  // slab, whose front is at 0.54.
  const Vec3 at{PlaceX(place) * Stage::Unit(kDepth), -202 * Stage::Unit(front), front};
  SceneObject& score = Stage::AddBoard(root, fmt::format("Score_{}", place), at, {168, 120});
  Ui::AddPlate(score, "Plate", Place::Fill());
  AddNamePlate(score, Place::TopBand(0, 44));
  Ui::AddCounter(score, "Cartouche_PV", Place::BottomLeft(6, 18, 104, 42), "icons/point", "0", "Score_text");
  Button& collection =
      Ui::AddIconButton(score, "Collection_Button", Place::BottomRight(6, 12, 52, 52), "icons/collection");
  collection.onClick.Add(
      [&script = collection.Object().Add<PortraitClassementScript>()] { script.LaunchCollection(); });

  // The board is at -202, so adding 202 turns the step's top into a height above the board: 450
  // for the first place and 408 for the second.
  const float headroom = kStepTops[place - 1] + 202 + kAboveHead;
  if (place == 1) {
    Ui::Pulse(Ui::AddIcon(score, "Crown", Place::At(0, headroom, 72, 72), "icons/crown").Object(), 0.12f);
  } else {
    AddRankMedal(score, place, headroom);
  }
}

void AddPodium(MatchScene& scene) {
  const Set set = AddSet(scene.root, "SceneFinal", Panels::kPodium, "backdrops/podium",
                         "TextKeys.Ending.Podium", "fx/fanfare");
  SceneObject& travellers = set.root.AddChild("Travelers");
  auto& centre = set.camera.Add<CentresOnRow>();
  for (int place = 1; place <= kPlaces; ++place) {
    centre.places.push_back(AddStep(travellers, scene.game, place));
    // The score hangs under the root and not under the step, so activating a step does not show
    // its score, and only the steps are counted for the camera.
    AddScore(set.root, place);
  }
  AddConfetti(set.camera, {Palette::kBlossom, Palette::kGold, Palette::kSnow, Palette::kVermilion});

  GameManager& game = scene.game;
  Ui::AddButton(
      set.canvas, "Menu_Button", Stage::FooterLeft(), "TextKeys.Ending.Menu", [&game] { game.CloseGame(); },
      "icons/home");
  Ui::AddButton(
      set.canvas, "Objectives_Button", Stage::FooterRight(), "TextKeys.Objectives.Title",
      [&ui = scene.ui] { ui.OpenLeaderboardAchievement(); }, "icons/objectives");
  // Away from the corner where the honours had "Continue": one click too many must not skip the result.
  Ui::AddPrimaryButton(
      set.canvas, "Replay_Button", Place::Bottom(0, 16, 264, 56), "TextKeys.Ending.Replay",
      [&game] { game.LaunchGame(); }, "icons/replay")
      .Object()
      .Add<OnlyOffline>();
  // Both fields refer to the same object, so hiding the scene through one hides it for the other
  // as well.
  scene.ui.sceneFinal = scene.ui.classement_Panel = set.root;
}

}  // namespace

void BuildEndScenes(MatchScene& scene) {
  for (const Award& award : kAwards) AddAwardScene(scene, award);
  AddDonorsScene(scene);
  AddPodium(scene);
}
