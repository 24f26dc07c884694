/*
 * Builds the scene in which travellers are chosen: two mirrored stands, a canvas of tap areas
 * before them, the row of waiting travellers and a screen layer. The stands are made first,
 * because the controls look up their texts and pass them to UIManager. Pictures and names are left
 * empty here, and many parts start inactive. Positions are in screen units that Stage::At turns
 * into scene positions at a given depth.
 */
#include <fmt/format.h>

#include "Platform/Render/Camera.h"
#include "Scenes/Match/Panels/Panels.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/SetLocalizationTextScript.h"

namespace {

constexpr float kBoardDepth = 7;
constexpr float kBoardX = 334;
constexpr Vec2 kBoardSize{280, 540};
constexpr float kRowDepth = 10;
// The other positions are in screen units, so this is divided by the unit at the row's depth
// before use.
constexpr float kSlotPitch = 1.54f;  // metres

struct Side {
  // -1 for the left and 1 for the right: it mirrors the stand's x, giving -334 or 334.
  float sign;
  const char* stand;
  const char* coins;
  const char* frame;
  const char* powerFrame;
  float yaw;  // turns the model toward the player
  // A pointer to a member, since the two sides call different tutorial methods from the same
  // handler.
  void (UIManager::*tutorialHelp)();
};

constexpr Side kSides[]{
    {-1, "ChoixGauche", "Coins_L", "SelectionGauche", "SelectionPouvoirGauche", 24,
     &UIManager::ShowHelpSelectionPersoOrlevant},
    {1, "ChoixDroite", "Coins_R", "SelectionDroite", "SelectionPouvoirDroite", 56,
     &UIManager::ShowHelpSelectionPersoLunedrix},
};

void AddCoins(SceneObject& holder, Vec3 position) {
  SceneObject& canvas = Stage::AddBoard(holder, "WorldCanvasCoin", position, {88, 48});
  Ui::AddPlate(canvas, "Plate", Place::Fill());
  Ui::AddIcon(canvas, "Icon", Place::Left(8, 0, 36, 36), "icons/coin");
  SceneObject& coins = Ui::AddNumber(canvas, "Coin_Text", Place::Right(8, 0, 36, 36), "").Object();
  // A child of the number, which is centred 18 right of the plate's middle; -18 brings the ring
  // back to it. At 104 by 64 it stands 8 clear of the 88 by 48 plate all round. It starts hidden.
  Image& mask = Ui::AddImage(coins, "Coin_Mask", Place::At(-18, 0, 104, 64), "ui/focus", Palette::kVermilion);
  mask.border = 14;
  Ui::Pulse(mask.Object(), 0.12f);
  mask.Object().SetActive(false);
}

SceneObject& AddStand(SceneObject& root, const Side& side) {
  // The sign moves the board, but x within the board is not mirrored: the coins are 82 to the
  // right of the middle on both sides.
  const auto onBoard = [&](float x, float y) { return Stage::At(side.sign * kBoardX + x, y, kBoardDepth); };
  SceneObject& stand = root.AddChild(side.stand);
  SceneObject& background = stand.AddChild("FondChoix");
  // Board and pictures share one depth, so the sort order decides: 1 for the board, 2 for what
  // lies on it.
  Stage::AddSprite(background, "Board", "stage/stand", onBoard(0, 0), kBoardSize, 1);
  AddCoins(background.AddChild(side.coins), onBoard(82, 48));
  Stage::AddSprite(stand, "Personnage_Image", "", onBoard(0, 136), {160, 224}, 2);
  Stage::AddSprite(stand, "Pouvoir_Image", "", onBoard(0, -78), {88, 88}, 2);

  SceneObject& canvas = Stage::AddBoard(stand, "WorldCanvas", onBoard(0, 0), kBoardSize);
  Ui::AddTitle(canvas, "Personnage_Text", Place::At(0, -2, 244, 44), "");
  Text& power = Ui::AddLabel(canvas, "PersonnagePouvoir_Text", Place::At(0, -136, 228, 208), "");
  power.Object().Add<SetLocalizationTextScript>().emplacementsTextes = {power};
  Ui::AddHeading(canvas, "Summary/Text", Place::At(0, -166, 228, 84), "").size = 22;
  Ui::AddCaption(canvas, "Summary/More_Text", Place::At(0, -226, 228, 28), "TextKeys.Choice.More");

  // Farther back than the board, at 9 against 7. The plinth's top is at this origin, so a model
  // placed at zero stands on it.
  SceneObject& spot = stand.AddChild("Personnage_Mesh", Stage::At(side.sign * 98, -226, 9));
  spot.SetLocalRotation(Euler(0, side.yaw, 0));
  Panels::AddPlinth(spot);
  stand.SetActive(false);
  return stand;
}

void AddControls(SceneObject& frames, UIManager& ui, SceneObject& stand, const Side& side) {
  // What is passed is the stand's name text object, not a fixed traveller, so the choice depends
  // on what the stand shows at the tap. The same handler serves the picture, the model and the
  // button.
  const auto choose = [&ui, name = stand.Find("WorldCanvas/Personnage_Text")] { ui.SelectVoyageur(name); };
  SceneObject& frame = Ui::AddGroup(frames, side.frame);
  // Covers -26 to 270 in height, and the power's area below covers -246 to -26, so the two meet
  // without overlapping.
  Ui::AddHitArea(frame, "Picture_Button", Place::At(side.sign * kBoardX, 122, 280, 296), choose);
  Ui::AddHitArea(frame, "Model_Button", Place::At(side.sign * 98, -80, 180, 320), choose);
  Ui::AddPrimaryButton(frame, "Choose_Button", Place::At(side.sign * kBoardX, -312, 280, 64),
                       "TextKeys.Choice.Choose", choose, "icons/check");
  // `side` may be held by reference because it is an entry of the constant table kSides.
  const auto explain = [&ui, &side, &stand] {
    ui.ShowPowerText(stand);
    (ui.*side.tutorialHelp)();
  };
  // Added to `frames`, not to this side's `frame`, so the explanation can be switched apart from
  // the choice.
  Ui::AddHitArea(frames, side.powerFrame, Place::At(side.sign * kBoardX, -136, 244, 220), explain);
  // Both frames get a title at the same place, and the right one is switched off so that they do
  // not double. The visible title thus belongs to the left frame.
  Ui::AddBanner(frame, "Title", Place::At(0, 318, 640, 64), "TextKeys.Choice.Title").SetActive(side.sign < 0);
}

// Slot 1 is in the middle, and the others follow left and right by turns.
void AddWaitingSlot(SceneObject& pictures, SceneObject& models, int slot) {
  const int steps = slot / 2;
  // Even slots go left and odd ones right: slots 1 to 5 stand at 0, -1, 1, -2 and 2 pitches.
  const float x = kSlotPitch / Stage::Unit(kRowDepth) * float(slot % 2 ? steps : -steps);
  Stage::AddSprite(pictures, fmt::format("Personnage_Image{}", slot), "", Stage::At(x, 160, kRowDepth),
                   {130, 182});

  SceneObject& spot = models.AddChild(fmt::format("Personnage_Mesh{}", slot), Stage::At(x, -190, kRowDepth));
  // Holds the plinth and the name sign together, so one switch shows both. It starts off, while
  // the spot itself stays active.
  SceneObject& shadow = spot.AddChild("shadow");
  Panels::AddPlinth(shadow);
  Canvas& canvas =
      Ui::AddWorldCanvas(shadow, "Canvas", {0, -0.5f, 0}, {168, 44}, 168 * Stage::Unit(kRowDepth));
  canvas.alwaysOnTop = true;
  Ui::AddPlate(canvas.Object(), "Plate", Place::Fill());
  Ui::AddHeading(canvas.Object(), "PlayerName_Text", Place::Fill(8, 2, 8, 2), "").wraps = false;
  shadow.SetActive(false);
}

// In the tutorial the guide's hint takes the title's place. It is narrower than the title on a 4:3 screen,
// where the ends of the title's banner would show on either side of it.
class GivesWayToTheGuide : public Component {
 public:
  void LateUpdate() override {
    const Ref<SceneObject> hint = UIManager::uim->guideBeforeStartGame_Panel;
    // Only the Image is switched. Were the whole object made inactive, this component would stop
    // with it and could not bring the banner back. A missing hint counts as hidden.
    Get<Image>()->SetEnabled(!hint || !hint->IsActive());
  }
};

void AddWaitingRow(SceneObject& root, GameManager& game) {
  SceneObject& row = root.AddChild("WaitingChoix");
  SceneObject& pictures = row.AddChild("Personnage_Images");
  SceneObject& models = row.AddChild("Personnage_Meshs");
  for (int slot = 1; slot <= PlayerManager::kMaxTravellers; ++slot) AddWaitingSlot(pictures, models, slot);

  SceneObject& canvas = Stage::AddBoard(row, "WaitingWorldCanvas", Stage::At(0, 0, kBoardDepth), {960, 720});
  Ui::AddBanner(canvas, "Banner", Place::At(0, 318, 720, 64), "").Add<GivesWayToTheGuide>();
  // Both lines lie on the banner at the same place, so the second starts hidden.
  const auto addLine = [&](Ui::Name name, Ui::Name words) -> Text& {
    Text& line = Ui::AddHeading(canvas, name, Place::At(0, 320, 640, 44), words);
    line.color = Palette::kPaper;
    line.size = 30;
    return line;
  };
  addLine("Waiting_Text", "TextKeys.SceneChoixPersonnage.AllTravelers");
  addLine("Waiting_Text2", "TextKeys.Choice.Waiting").Object().SetActive(false);
  Button& start = Ui::AddPrimaryButton(
      canvas, "Button", Place::At(0, -316, 360, 64), "TextKeys.Choice.SetOff",
      [&game] { game.ShowGameViewWithDelay(); }, "icons/right");
  // A second handler on the same button: in a local game a tap disables it, so the delayed start
  // cannot be asked for twice; in an online game it stays usable. It is added afterwards because
  // it needs the button itself.
  start.onClick.Add([&start] { start.interactable = GameManager::gm->onlineGame; });
  row.SetActive(false);
}

// It lies over the title, and is as wide on every screen.
SceneObject& AddChooserBanner(SceneObject& frames) {
  SceneObject& feedback = Ui::EaseIn(Ui::AddGroup(frames, "YouChoose_Feedback"), Ui::Motion::FromTop);
  Ui::AddBanner(feedback, "Image", Place::At(0, 318, 640, 64), "", Palette::kPlum);
  feedback.SetActive(false);
  return feedback;
}

void AddScreenLayer(SceneObject& root, UIManager& ui) {
  SceneObject& canvas = Ui::AddScreenCanvas(root, "CanvasSceneChoixPersonnage", Stage::kCanvasOrder);
  // The panel is looked up at the tap, so it may be assigned after this scene is built.
  Ui::AddIconButton(canvas, "Home_Button", Place::TopLeft(16, 14, 56, 56), "icons/home",
                    [&ui] { ui.quitApplicationPanel->SetActive(true); });
  SceneObject& veil =
      Ui::AddImage(canvas, "TransitionChoixPersonnage_Layer", Place::Fill(), "", Palette::kPaper).Object();
  Ui::ShowWhile(veil, "isTransition", veil, Ui::Motion::Fade, true);
}

}  // namespace

void BuildTravellerChoice(MatchScene& scene) {
  SceneObject& root = Stage::AddRoot(scene.root, "SceneChoixPersonnage", Panels::kChoice);
  Stage::AddCamera(root, "CameraSceneChoixPersonnage", "backdrops/choice").Get<Camera>()->SetEnabled(true);
  // The order matches kSides, and the loop below pairs stand and side by index.
  const std::array<Ref<SceneObject>, 2> stands{AddStand(root, kSides[0]), AddStand(root, kSides[1])};
  root.AddChild("ChoixIA").SetActive(false);

  SceneObject& frames = Stage::AddBoard(root.AddChild("fond"), "SelectionWorldCanvas",
                                        Stage::At(0, 0, kBoardDepth - 0.1f), {960, 720});
  for (size_t i = 0; i < stands.size(); ++i) AddControls(frames, scene.ui, *stands[i], kSides[i]);
  Ui::AddGroup(frames, "SelectionIA").SetActive(false);
  // Added after the controls, so that it comes later among the children than the title it has to
  // cover.
  scene.ui.youChoose_feedback = AddChooserBanner(frames);

  AddWaitingRow(root, scene.game);
  AddScreenLayer(root, scene.ui);
  scene.ui.sceneChoixPersonnage = root;
}
