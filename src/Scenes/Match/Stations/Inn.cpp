/*
 * Builds the inn: a tilted table with a row of plates, a cook with a speech bubble, and the screen
 * canvas for choosing a meal or leaving. Before that, each inn card is given a function that
 * builds its dish; it runs later, so it carries its own copies of what it needs from the card.
 * Meals can be chosen at the plates or from a list whose rows bear the same numbers, and the name
 * tags over the dishes go away while that list is open. The list and the dialogs start hidden, and
 * the buttons show them, hide them or call the UI manager.
 */
#include <fmt/format.h>

#include <set>
#include <string>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scenes/Models/Kit.h"
#include "Scenes/Models/Models.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/PositionRepasScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using namespace Palette;

// Between the centres of neighbouring plates. A tray is 1.18 wide at its rim, so a gap of 0.06 is
// left between two of them.
constexpr float kPlateSpacing = 1.24f;

void DrawTeaThings(MeshBuilder m) {
  const MeshBuilder pot = m.Ink(kPine);
  pot.Lathe({{0.16f, 0}, {0.3f, 0.14f}, {0.28f, 0.32f}, {0.12f, 0.42f}, {0, 0.46f}}, 12);
  pot.Tube({{-0.24f, 0.16f, 0}, {-0.4f, 0.26f, 0}, {-0.46f, 0.4f, 0}}, 0.06f, 0.035f);
  m.Ink(kStraw).Tube({{-0.2f, 0.36f, 0}, {-0.13f, 0.64f, 0}, {0.13f, 0.64f, 0}, {0.2f, 0.36f, 0}}, 0.025f,
                     0.025f);
  for (const MeshBuilder& cup : m.At(0.75f, 0, -0.05f).Row(2, 0.36f))
    cup.Ink(kSnow).Cone(0.09f, 0.13f, 0.2f, 10);
}

void DrawTable(MeshBuilder m) {
  // The board reaches from -0.22 to -0.02 and the cloth fills the last 0.02, so the surface of the
  // table lies at height 0. The plates and the tea things count on that, and the collider in
  // BuildInn has the same extent as the board.
  m.Up(-0.22f).Ink(kCedar, kPlank).Box(8.5f, 0.2f, 2.9f);
  m.At(0, -0.02f, 0.1f).Ink(kIndigo).Box(8.52f, 0.02f, 1.5f);
  m.At(0, -0.5f, -1.25f).Ink(kTimber).Box(7.9f, 0.3f, 0.12f);
  for (const MeshBuilder& side : m.BothSides()) side.At(3.7f, -2.2f, -1.2f).Ink(kTimber).Box(0.36f, 2, 0.36f);
  DrawTeaThings(m.At(2.9f, 0, 1.18f));
}

void DrawTray(MeshBuilder m) {
  m.Ink(kInk).Taper({1.06f, 1.06f}, {1.18f, 1.18f}, 0.06f);
  m.Ink(kVermilion).Box(1.06f, 0.07f, 1.06f);
}

Canvas& AddDishCanvas(SceneObject& dish, std::string_view name, Vec3 position, Vec2 size) {
  // The world width follows from the width in units, so one unit on a dish's canvas is as large as
  // one unit elsewhere at the table's depth.
  Canvas& canvas = Ui::AddWorldCanvas(dish, name, position, size, size.x * Stage::Unit(Stage::kTableDepth));
  canvas.facesCamera = canvas.alwaysOnTop = true;
  return canvas;
}

void AddPriceSign(SceneObject& dish, int price) {
  SceneObject& holder = dish.AddChild("Prix").AddChild("Panneauprix", {0, 0, -1.05f});
  SceneObject& sign = AddDishCanvas(holder, "Canvas", {}, {120, 48}).Object();
  // The ground grows with the price: 24 + 32 * 3 = 120 for three coins, which is the full width of
  // the canvas.
  Ui::AddPlate(sign, "Ground", Place::Size(24 + 32 * float(price), 46));
  for (int coin = 0; coin < price; ++coin) {
    // Centres the row of coins on the sign. A price of 3 puts them at -32, 0 and 32; a price of 2
    // at -16 and 16.
    const float x = 32 * (float(coin) - float(price - 1) / 2);
    Ui::AddIcon(sign, fmt::format("Coin{}", coin + 1), Place::At(x, 0, 34, 34), "icons/coin");
  }
}

// Shows a dish's name tag only while there is a name on it. The list of meals names them all itself, and
// would leave no more than the end of a tag in sight.
class NameTag : public Component {
 public:
  // Looks again each frame, after the ordinary updates, so a name set or cleared during the frame
  // shows at once and whoever writes the name need not know about the ground.
  void LateUpdate() override {
    Object().Find("Ground")->SetActive(!Object().Find<Text>("NomRepas")->text.empty());
    // The list is looked for rather than assumed, and the tag shows if it is not found. The canvas
    // alone is disabled and its object stays active.
    const Ref<SceneObject> list = UIManager::uim->sceneRelais->TryFind("CanvasSceneRelais/MealList_Panel");
    Get<Canvas>()->SetEnabled(!list || !list->IsActive());
  }
};

void AddNameTag(SceneObject& dish) {
  Canvas& canvas = AddDishCanvas(dish, "CanvasNom", {0, 1.75f, 0}, {232, 48});
  Stage::KeepOnScreen(canvas);  // over the dishes at the ends of the table on narrow screens
  SceneObject& tag = canvas.Object();
  // Hidden from the start, as the name is still empty; NameTag shows it once there is text.
  Ui::AddPlate(tag, "Ground", Place::Fill(), kIndigo).SetActive(false);
  Text& name = Ui::AddLabel(tag, "NomRepas", Place::Fill(12, 2, 12, 2), "");
  name.color = kPaper;
  name.face = Face::Bold;
  name.Object().tag = "NameRepasRelais";
  tag.Add<NameTag>();
}

void BuildDish(SceneObject& dish, const std::string& slug, int price, bool secondServing) {
  // The flag for a second serving goes to the mesh, so that two dishes of the same meal can be
  // told apart on one table.
  SceneObject& food = AddModel(dish, "Repas", Models::ItemMesh(slug, secondServing)).Object();
  food.Add<Animator>().Blend(
      "isSelected", 0.25f,
      [&food](float lifted) {
        // At rest the food sits 0.07 up, the height of the tray's middle. Selected, it rises to
        // 0.47 and grows to 1.3 times its size, going a little past both on the way because of the
        // ease.
        food.SetLocalPosition({0, 0.07f + 0.4f * lifted, 0});
        food.SetLocalScale(1 + 0.3f * lifted);
      },
      Ease::OutBack);
  AddNameTag(dish);
  AddPriceSign(dish, price);
}

// A meal may have more than one card in the pile, and one table may show two of them.
void GiveMealsTheirDishes(const Cards& cards) {
  // Names met so far in this pass. The set lives for one call, so the outcome depends on the order
  // of the cards.
  std::set<std::string> served;
  for (const Ref<CardClass>& card : cards) {
    if (card->categorie != CardClass::Categories::Relais) continue;
    const std::string& picture = card->iconCollection.id;
    // The insertion fails when the name is already there. Of two cards with the same name, the
    // first gets false and the second true; a third would get true as well.
    const bool second = !served.insert(card->nom).second;
    // The function outlives this loop, so slug, price and serving are captured by value. The slug
    // is what follows the first slash of the picture's id, "b" for "a/b"; without a slash, find
    // gives npos, adding 1 wraps to 0, and the whole id is kept.
    card->modeleRepasMenuRelais = {card->nom,
                                   [slug = picture.substr(picture.find('/') + 1), price = card->cout,
                                    second](SceneObject& dish) { BuildDish(dish, slug, price, second); }};
  }
}

void AddPlates(SceneObject& table, const SceneObject& top) {
  constexpr int kPlates = PositionRepasScript::kPlates;
  for (int number = 1; number <= kPlates; ++number) {
    // Numbers start at 1 and the row is centred on the table. With five plates, for instance,
    // number 1 would stand at 1.24 * (1 - 3) = -2.48 and number 3 at 0. Dividing by 2.f keeps the
    // half that an even count needs.
    const Vec3 onTop{kPlateSpacing * (float(number) - (kPlates + 1) / 2.f), 0, 0.1f};
    // The plates are siblings of the table top, not its children, so the offset has to be turned
    // by the top's rotation to lie on the tilted surface. The top must therefore be in place
    // before this runs.
    SceneObject& plate = Stage::AddTilted(table, fmt::format("PositionRepas{}", number),
                                          top.LocalPosition() + top.LocalRotation() * onTop);
    plate.tag = "PositionRepasRelais";
    plate.Add<MeshRenderer>(DrawnMesh("inn/tray", DrawTray));
    // The collider is taller and deeper than the tray, to take in the dish above it. It starts
    // disabled, so an empty plate does not catch taps.
    plate.Add<BoxCollider>(Vec3(1.2f, 1, 1.9f), Vec3(0, 0.5f, -0.35f)).SetEnabled(false);
    // The same number as in the object's name, counted from 1, and the one that the rows of the
    // meal list use.
    plate.Add<PositionRepasScript>().position = number;
    plate.Add<AudioSource>();
    plate.Add<RandomSoundScript>(AudioClip::Variants("fx/dish"));
  }
}

// While the points badge shows in the corner of the cook's bubble, his words keep clear of it.
class ClearsBadge : public Component {
 public:
  ClearsBadge(SceneObject& badge, float reach) : badge_(badge), reach_(reach) {}
  void LateUpdate() override {
    // The badge is checked for existence first, as the reference may be empty. With the badge in
    // sight the right margin is the reach; otherwise it is the bubble's usual 22.
    const float right = badge_ && badge_->IsActive() ? reach_ : kMargin.x;
    Get<RectTransform>()->Set(Place::Fill(kMargin.x, kMargin.y, right, kMargin.y));
  }

 private:
  static constexpr Vec2 kMargin{22, 14};  // a bubble's own

  Ref<SceneObject> badge_;
  float reach_;
};

void AddCook(SceneObject& table) {
  SceneObject& person = table.AddChild("Personnage_Rencontre");
  SceneObject& cook = Stage::AddHost(person.AddChild("Personnage_Cuistot"), "Cuistot SkeletonRenderer",
                                     "cook", {-250, -190}, 440);
  SceneObject& bubble = Stage::AddSpeech(person, cook, {130, 152});
  Stage::AddVoice(cook, "fx/murmur-low");
  constexpr float kBadgeWidth = 104;
  constexpr float kBadgeOut = 40;  // of the bubble, at its lower right corner
  // The negative offset pushes the badge 40 units past the bubble's right edge, so 64 of its 104
  // units lie over the bubble.
  SceneObject& points =
      Ui::AddPlate(bubble, "PointCounter", Place::BottomRight(-kBadgeOut, -8, kBadgeWidth, 52));
  Ui::AddIcon(points, "Icon", Place::Left(8, 0, 38, 38), "icons/point");
  Ui::AddNumber(points, "Text", Place::Right(8, 0, 48, 36), "");
  Ui::EaseIn(points).SetActive(false);
  // The reach is the part of the badge inside the bubble plus a gap: 104 - 40 + 8 = 72.
  bubble.Find("Text")->Add<ClearsBadge>(points, kBadgeWidth - kBadgeOut + 8);
}

void AddMealsRow(SceneObject& rows, int playerId) {
  // Rows are named by player number and icons by day, both from 1, so that they can be found by
  // name when the panel is filled in.
  SceneObject& row = Ui::AddWell(rows, std::to_string(playerId), Place::Size(512, 80));
  Ui::AddPortrait(row, "Background/Cadre", Place::Left(8, 0, 72, 72), "");
  for (int day = 1; day <= PlayerManager::kLastDay; ++day) {
    // Day 1 starts at 8 + 100 = 108, clear of the portrait, which ends at 80. The icons begin
    // faint, as no meal has been eaten yet.
    const Place place = Place::Left(8 + 100 * float(day), 0, 76, 76);
    Ui::AddIcon(row, fmt::format("Repas{}", day), place, "icons/meal").color = WithAlpha(kWhite, 0.15f);
  }
}

SceneObject& AddMealsSummary(SceneObject& canvas) {
  const Ui::Dialog summary =
      Ui::AddDialog(canvas, "RepasResume_Panel", {576, 576}, "TextKeys.Inn.MealsEaten", "Panel");
  SceneObject& rows = Ui::AddColumn(summary.card, "Background_Wood", Place::Fill(24, 56, 24, 72));
  rows.Get<LayoutRow>()->alignment = 0.5f;
  for (int id = 1; id <= PlayerManager::kMaxTravellers; ++id) AddMealsRow(rows, id);
  Ui::AddCaption(summary.card, "Rule", Place::BottomBand(20, 52, 32), "TextKeys.Inn.MealsRule");
  // The capture binds to the dialog's scene object, not to the local Dialog, which is gone by the
  // time the button is tapped.
  Ui::AddCloseButton(summary.card, [&root = summary.root] { root.SetActive(false); });
  summary.root.SetActive(false);
  return summary.root;
}

// Staying just hides the question, while confirming calls the same QuitRelais as the leave button
// in the footer.
void AddLeaveConfirmation(SceneObject& canvas, UIManager& ui) {
  const Ui::Dialog question =
      Ui::AddDialog(canvas, "QuitRelais_Panel", {608, 256}, "TextKeys.Inn.LeaveTitle");
  Ui::AddLabel(question.card, "Text", Place::Fill(32, 56, 32, 96), "TextKeys.Inn.LeaveQuestion");
  Ui::AddButton(question.card, "Stay_Button", Place::Bottom(-140, 28, 264, 56), "TextKeys.Inn.Stay",
                [&root = question.root] { root.SetActive(false); });
  Ui::AddPrimaryButton(question.card, "Confirm_Button", Place::Bottom(140, 28, 264, 56), "TextKeys.Inn.Leave",
                       [&ui] { ui.QuitRelais(nullptr); });
  question.root.SetActive(false);
}

// A row of the list of meals: a toggle that reads out what the plate of its number holds.
void AddMealRow(SceneObject& rows, int plate, UIManager& ui) {
  SceneObject& row = Ui::AddPlate(rows, fmt::format("Repas{}", plate), Place::Size(432, 52), kIndigo);
  Toggle& toggle = row.Add<Toggle>();
  Image& mark = Ui::AddImage(row, "Mark", Place::Fill(-6), "ui/chosen");
  mark.border = 24;
  toggle.mark = mark;
  toggle.sound = {"fx/tap"};
  Ui::AddIcon(row, "Icon", Place::Left(8, 0, 40, 40), "icons/meal");
  Text& name = Ui::AddLabel(row, "Label", Place::Fill(56, 2, 176, 2), "", Align::Left);
  name.color = kWhite;
  name.face = Face::Bold;
  SceneObject& price = Ui::AddRow(row, "Price", Place::Right(84, 0, 84, 28), 0);
  // Three coins are laid out in advance, numbered from 1 like those on a dish's price sign.
  for (int coin = 1; coin <= 3; ++coin)
    Ui::AddIcon(price, fmt::format("Coin{}", coin), Place::Size(28, 28), "icons/coin");
  SceneObject& points = Ui::AddPlate(row, "Points", Place::Right(6, 0, 76, 40));
  Ui::AddIcon(points, "Icon", Place::Left(4, 0, 30, 30), "icons/point");
  Ui::AddNumber(points, "Text", Place::Right(6, 0, 36, 26), "");
  // The value is ignored, so the UI manager hears of switching off as well as on and is told which
  // row it was. The callback is added last, when the row has all its children.
  toggle.onValueChanged.Add([&ui, &row](bool) { ui.ChooseMealFromList(row); });
}

// Beside the table, for whoever would rather choose from a list than tap the dishes. It leaves the cook and
// the way out in sight.
void AddMealList(SceneObject& canvas, UIManager& ui) {
  SceneObject& card = Ui::AddCard(canvas, "MealList_Panel", Place::TopLeft(16, 136, 480, 488));
  Ui::AddHeading(card, "Title", Place::TopBand(16, 36, 56), "TextKeys.Inn.ListTitle");
  SceneObject& rows = Ui::AddColumn(card, "Relais_Panel", Place::Fill(24, 64, 24, 96), 4);
  for (int plate = 1; plate <= PositionRepasScript::kPlates; ++plate) AddMealRow(rows, plate, ui);
  Ui::AddPrimaryButton(
      card, "Eat_Button", Place::Bottom(0, 24, 296, 56), "TextKeys.Inn.ListEat",
      [&ui] { ui.EatMealFromList(); }, "icons/meal");
  Ui::AddCloseButton(card, [&card] { card.SetActive(false); });
  Ui::EaseIn(card, Ui::Motion::FromLeft).SetActive(false);
}

SceneObject& AddInnCanvas(SceneObject& root, UIManager& ui) {
  SceneObject& canvas = Ui::AddScreenCanvas(root, "CanvasSceneRelais", Stage::kCanvasOrder);
  // The canvas component starts disabled while its object stays active, so its children can still
  // be found and set up.
  canvas.Get<Canvas>()->SetEnabled(false);
  Stage::AddHint(canvas, "TextKeys.Inn.Hint");
  // Eating is the main action here, so leaving is a plain button.
  Ui::AddButton(
      canvas, "Leave_Button", Stage::FooterRight(), "TextKeys.Inn.Leave", [&ui] { ui.QuitRelais(nullptr); },
      "icons/right");
  // The panel is switched on before it is filled. It is read from the UI manager at the tap, which
  // is why this may be written before repasResumePanel is assigned further down.
  const auto showMeals = [&ui] {
    ui.repasResumePanel->SetActive(true);
    ui.InitMealsPanel();
  };
  ui.repasAlreadyeatenButton = Ui::AddButton(canvas, "Meals_Button", Stage::FooterLeft(),
                                             "TextKeys.Inn.MealsEaten", showMeals, "icons/meal")
                                   .Object();
  Ui::AddButton(
      canvas, "MealList_Button", Place::Top(0, 16, 264, 56), "TextKeys.Inn.ListOpen",
      [&ui] { ui.ShowMealList(); }, "icons/meal");
  AddMealList(canvas, ui);
  ui.repasResumePanel = AddMealsSummary(canvas);
  AddLeaveConfirmation(canvas, ui);
  return canvas;
}

}  // namespace

void BuildInn(MatchScene& scene) {
  // The cards must already be in allcards; one added after this would have no dish.
  GiveMealsTheirDishes(scene.game.allcards);
  SceneObject& root = Stage::AddStationRoot(scene.root, "SceneRelais", 5);
  SceneObject& camera = Stage::AddCamera(root, "CameraMenuRelais", "backdrops/inn");
  // Table, plates and cook all hang under this object, which hangs under the camera, so they rise
  // into view together.
  SceneObject& table = Stage::AddRising(camera, "Table");
  SceneObject& top = Stage::AddTilted(table, "TableRepas", Stage::At(0, -150, Stage::kTableDepth));
  top.Add<MeshRenderer>(DrawnMesh("inn/table", DrawTable));
  top.Add<BoxCollider>(Vec3(8.5f, 0.2f, 2.9f), Vec3(0, -0.12f, 0));
  AddPlates(table, top);
  AddCook(table);

  scene.ui.sceneRelais = scene.camera->sceneRelais = root;
  scene.camera->cameraRelais = camera;
  scene.camera->canvasCameraRelais = {AddInnCanvas(root, scene.ui)};
}
