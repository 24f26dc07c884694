/*
 * Runs the inn scene: it lays meals on plates, lets the guest choose one on the table or on the
 * list, and sells it. The choice is held in two fields, saveRepasToggle for the meal and
 * idpositionsaved for its plate, and both views follow them. A first tap chooses and a second tap
 * on the same plate buys; the list's button goes through that same second tap. After a purchase or
 * a confirmed exit, SettleTable deals with what remains before LeaveInn closes the scene.
 */
#include <fmt/format.h>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/PositionRepasScript.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

constexpr std::string_view kLeaveConfirmation = "CanvasSceneRelais/QuitRelais_Panel";
constexpr std::string_view kMealList = "CanvasSceneRelais/MealList_Panel";
constexpr std::string_view kMealRow = "Repas";
constexpr Color kWaivedCoin{1, 1, 1, 0.3f};

Ref<SceneObject> PlateRef(int number) {
  return UIManager::uim->sceneRelais->Find(fmt::format("CameraMenuRelais/Table/PositionRepas{}", number));
}

SceneObject& Plate(int number) {
  return *PlateRef(number);
}

SceneObject& MealList() {
  return *UIManager::uim->sceneRelais->Find(kMealList);
}

std::vector<Ref<Toggle>> MealRows() {
  return MealList().Find("Relais_Panel")->GetAllInTree<Toggle>(true);
}

// A row "Repas<k>" lists the meal on plate k.
int PlateOfRow(const SceneObject& row) {
  // Repas3 gives 3. A toggle under Relais_Panel with no number at that place in its name would
  // make stoi throw.
  return std::stoi(row.Name().substr(kMealRow.size()));
}

SceneObject& PointCounter() {
  return *UIManager::uim->sceneRelais->Find(CloseUpPaths::kCookSpeech)->Parent()->Find("PointCounter");
}

void CookSays(const char* key) {
  UIManager::uim->sceneRelais->Find<ChangeTextDynamicScript>(CloseUpPaths::kCookSpeech)->Show(key);
}

bool IsVadrel(const PlayerClass& player) {
  return player.Is(CharacterClass::CharacterName::Vadrel);
}

int PriceFor(const PlayerClass& player, const CardClass& meal) {
  // The amulet is tested first, so it brings the price to 0 for Vadrel too. Without it a meal of
  // cout 3 costs Vadrel 2 and another guest 3.
  if (player.isHospitalityAmuletActivated) return 0;
  return meal.cout - (IsVadrel(player) ? 1 : 0);
}

void ClearPlate(SceneObject& plate) {
  // The collider goes off together with the dishes, so that an empty plate takes no tap; Serve
  // turns it on again.
  plate.Get<BoxCollider>()->SetEnabled(false);
  for (const Ref<SceneObject>& dish : plate.Children()) dish->Destroy();
}

void Serve(SceneObject& plate, const Ref<CardClass>& meal, const PlayerClass& guest) {
  const Ref<SceneObject> dish = Instantiate(meal->modeleRepasMenuRelais, plate);
  plate.Get<BoxCollider>()->SetEnabled(true);
  plate.Get<PositionRepasScript>()->cardLinked = meal;
  if (IsVadrel(guest)) dish->Find<Image>("Prix/Panneauprix/Canvas/Coin1")->color = kWaivedCoin;
}

void Highlight(SceneObject& plate, const CardClass& meal) {
  // The dish is found by the name of the copy that Serve made, so modeleRepasMenuRelais must be
  // named exactly as meal.nom.
  const SceneObject& dish = *plate.Find(meal.nom + "(Clone)");
  dish.Find<Text>("CanvasNom/NomRepas")->text = meal.nom;
  dish.Find<Animator>("Repas")->SetBool("isSelected", true);
  plate.Get<RandomSoundScript>()->PlaySound();
}

void Eat(SceneObject& plate) {
  const SceneObject& audio = *GameManager::gm->audioManager;
  audio.Find<RandomSoundScript>("Sfx/RepasSticksSound")->PlaySound();
  audio.Find<RandomSoundScript>("Sfx/RepasMiamSound")->PlaySound();
  plate.Get<BoxCollider>()->SetEnabled(false);
  for (const Ref<SceneObject>& dish : plate.Children()) dish->SetActive(false);
  CookSays("TextKeys.MainScene.CuistotBye");
  PointCounter().SetActive(false);
}

void ShowMealRow(SceneObject& row, const CardClass& meal, const PlayerClass& guest) {
  row.Find<Image>("Icon")->picture = meal.iconCollection;
  row.Find<Text>("Label")->text = meal.nom;
  row.Find<Text>("Points/Text")->text = fmt::format("+{}", meal.valeurVictoire);
  for (int coin = 1; coin <= 3; ++coin) {
    Image& image = *row.Find<Image>(fmt::format("Price/Coin{}", coin));
    image.Object().SetActive(coin <= meal.cout);
    // The rows serve one guest after another, so the colour is set back to white for those who pay
    // the first coin. A meal of cout 2 shows coins 1 and 2, and for Vadrel coin 1 is faded.
    image.color = coin == 1 && IsVadrel(guest) ? kWaivedCoin : kWhite;
  }
}

// The list's rows and its button follow the meal chosen, on the list or on the table.
void ShowListChoice() {
  const UIManager& ui = *UIManager::uim;
  for (const Ref<Toggle>& row : MealRows()) {
    row->isOn = ui.saveRepasToggle && PlateOfRow(row->Object()) == ui.idpositionsaved;
    row->Object().Find<Text>("Label")->color = kWhite;  // its mark tells the chosen row
  }
  // After a refused purchase the meal is still set while idpositionsaved is 0, which is why the
  // button needs both tests.
  MealList().Find<Button>("Eat_Button")->interactable = ui.saveRepasToggle && ui.idpositionsaved > 0;
}

void ShowMealsOf(const PlayerClass& player, SceneObject& row) {
  row.Find<Image>("Background/Cadre/Portrait")->picture = player.personnage->portrait;
  int number = 0;
  for (const Ref<CardClass>& meal : player.CardsOf(CardClass::Categories::Relais)) {
    // Places are numbered from 1 in the order of the collection; meals beyond the row's last place
    // are not shown.
    const Ref<SceneObject> place = row.TryFind(fmt::format("Repas{}", ++number));
    if (!place) return;
    place->Get<Image>()->picture = meal->iconCollection;
    place->Get<Image>()->color = kWhite;
  }
}

}  // namespace

void UIManager::SetRelaisMenu(Cards cards) {
  // The list is taken by value, so an empty one can be replaced by the saved meals without
  // touching the caller's.
  if (cards.empty()) cards = GameManager::gm->savedRepas;
  for (int number = 1; number <= PositionRepasScript::kPlates; ++number) {
    ClearPlate(Plate(number));
    // cards[0] goes on plate 1. With three cards the plates from 4 on stay cleared, and cards
    // beyond kPlates are not laid.
    if (number <= std::ssize(cards)) Serve(Plate(number), cards[number - 1], *currentPlayer);
  }
  // No plate is chosen, so the first tap chooses even if saveRepasToggle still holds an earlier
  // meal.
  idpositionsaved = -1;
  PointCounter().SetActive(false);
  repasResumePanel->SetActive(false);
  sceneRelais->Find(kLeaveConfirmation)->SetActive(false);
  MealList().SetActive(false);
  sceneRelais->Find<ChangeTextDynamicScript>("CanvasSceneRelais/Hint/Text")
      ->Show(currentPlayer->isNeutre ? "TextKeys.Inn.HintNeutral" : "TextKeys.Inn.Hint");
}

void UIManager::SelectRepasRelais(const Ref<SceneObject>& gb) {
  if (!CameraNewControlsScript::ccs->isInStationEffect) return;
  const PositionRepasScript& plate = *gb->Get<PositionRepasScript>();
  // The meal is compared as well as the number, since another meal may have been laid on that
  // plate meanwhile.
  if (plate.position == idpositionsaved && plate.cardLinked == saveRepasToggle) {
    // Set before the purchase: if the cook refuses, the next tap on this plate chooses it again
    // instead of trying to pay at once.
    idpositionsaved = 0;
    if (!AcheterRepasRelais()) return ShowListChoice();
    Eat(*gb);
    saveRepasToggle = nullptr;
    return LeaveInn();
  }
  CleanRepasTable();
  saveRepasToggle = plate.cardLinked;
  ChoosePlate(*gb);
}

// saveRepasToggle must already hold this plate's meal, since it is dereferenced here without a
// test.
void UIManager::ChoosePlate(SceneObject& gb) {
  idpositionsaved = gb.Get<PositionRepasScript>()->position;
  Highlight(gb, *saveRepasToggle);
  CookSays(currentPlayer->isNeutre ? "TextKeys.Inn.CuistotNeutral" : "TextKeys.MainScene.CuistotAreYouSure");
  PointCounter().SetActive(!currentPlayer->isNeutre);
  PointCounter().Find<Text>("Text")->text = fmt::format("+{}", saveRepasToggle->valeurVictoire);
  ShowListChoice();
}

bool UIManager::AcheterRepasRelais() {
  const Ref<CardClass> meal = saveRepasToggle;
  if (!meal) return true;
  GameManager& game = *GameManager::gm;
  const Ref<PlayerClass> guest = currentPlayer;
  // A neutral guest is neither asked for coins nor checked for a repeated meal: his collection is
  // emptied and the meal goes back under the pile.
  if (guest->isNeutre) {
    guest->collection.clear();
    game.RemettreCarteEnDessousDeLaPioche(meal, game.repas);
  } else if (guest->Holds(meal->nom)) {
    CookSays("TextKeys.MainScene.CuistotCantEat");
    return false;
  } else if (guest->piece() < PriceFor(*guest, *meal)) {
    CookSays("TextKeys.MainScene.CuistotCantBuy");
    return false;
  }
  CardClass::EffetRepasRelais(guest, meal);
  // The meal must leave savedRepas before SettleTable sends that list, or the other clients would
  // still be told of it.
  MyExtensions::RemoveFirst(game.savedRepas, meal);
  SettleTable(*guest);
  return true;
}

void UIManager::CleanRepasTable() {
  idpositionsaved = -1;
  saveRepasToggle = nullptr;
  for (const Ref<SceneObject>& name : FindObjectsWithTag("NameRepasRelais")) name->Get<Text>()->text.clear();
  for (int number = 1; number <= PositionRepasScript::kPlates; ++number) {
    for (const Ref<SceneObject>& dish : Plate(number).Children()) {
      dish->Find<Animator>("Repas")->SetBool("isSelected", false);
    }
  }
  ShowListChoice();
}

void UIManager::ResetRepasTable() {
  CleanRepasTable();
  CookSays("TextKeys.MainScene.CuistotWelcome");
  PointCounter().SetActive(false);
}

void UIManager::QuitRelais(const Ref<SceneObject>& /*bouton*/) {
  if (!CameraNewControlsScript::ccs->isInStationEffect) return;
  SceneObject& confirmation = *sceneRelais->Find(kLeaveConfirmation);
  // The first press opens the confirmation and stops here; the second closes it and leaves the inn
  // without a meal.
  confirmation.SetActive(!confirmation.IsActive());
  if (confirmation.IsActive()) return;
  CleanRepasTable();
  SettleTable(*currentPlayer);
  LeaveInn();
}

// The others learn what is left on the table, and the last to arrive clears it.
void UIManager::SettleTable(const PlayerClass& guest) {
  GameManager& game = *GameManager::gm;
  if (!game.savedRepas.empty()) game.Send("UpdateRepasCards", To::Others, IdsOf(game.savedRepas));
  if (guest.isLastArrived) game.ReturnUnsoldMeals();
}

// Offline the way out of the scene ends the turn; online the others do not wait for it.
void UIManager::LeaveInn() {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  camera.StartRoutine(camera.HideRelais());
  if (!GameManager::gm->onlineGame) return;
  TimerScript::tm->ResetTurnTimer();
  MaskActionPanel();
  GameManager::gm->Send("SendFinDeTourToPlayers", To::Others);
}

// The rows are numbered as the plates are, whose meals are the ones laid out at the inn: the cards drawn for
// a shop or an encounter are never on the table.
void UIManager::SaveToggle(const Ref<SceneObject>& tog) {
  if (!tog->Get<Toggle>()->isOn) {
    tog->Find<Text>("Label")->color = kWhite;
    if (tog->Parent()->Name() == "Relais_Panel") saveRepasToggle = nullptr;
    return;
  }
  const Cards& meals = GameManager::gm->savedRepas;
  for (size_t i = 0; i < meals.size(); ++i) {
    // Row Repas2 takes meals[1]. A name that matches no laid meal leaves the earlier choice in
    // place.
    if (tog->Name() == fmt::format("Repas{}", i + 1)) saveRepasToggle = meals[i];
  }
}

void UIManager::InitMealsPanel() {
  const PlayerManager& players = *PlayerManager::pmscript;
  for (const Ref<SceneObject>& row : repasResumePanel->Find("Panel/Background_Wood")->Children()) {
    if (!row->IsActive()) continue;
    // Rows are named by player id: in a match of 4, row 5 is hidden. A row already hidden is
    // skipped, so this method does not bring it back.
    const int id = std::stoi(row->Name());
    if (id > players.howManyPlayers) {
      row->SetActive(false);
    } else if (const Ref<PlayerClass> player = players.FindPlayerWithId(id)) {
      ShowMealsOf(*player, *row);
    }
  }
}

void UIManager::ShowMealList() {
  if (!CameraNewControlsScript::ccs->isInStationEffect) return;
  const Cards& meals = GameManager::gm->savedRepas;
  for (const Ref<Toggle>& row : MealRows()) {
    const int plate = PlateOfRow(row->Object());
    row->Object().SetActive(plate <= std::ssize(meals));
    // A row is filled just when it is active, which keeps meals[plate - 1] within the list.
    if (row->Object().IsActive()) ShowMealRow(row->Object(), *meals[plate - 1], *currentPlayer);
  }
  ShowListChoice();
  MealList().SetActive(true);
}

void UIManager::ChooseMealFromList(const Ref<SceneObject>& tog) {
  if (!CameraNewControlsScript::ccs->isInStationEffect) return ShowListChoice();
  Toggle& row = *tog->Get<Toggle>();
  // CleanRepasTable calls ShowListChoice, which switches the rows off, so the state of the click
  // is kept here and put back for SaveToggle to read.
  const bool on = row.isOn;
  CleanRepasTable();
  row.isOn = on;
  SaveToggle(tog);
  if (!saveRepasToggle) return;
  ChoosePlate(*PlateRef(PlateOfRow(*tog)));
  // A second click on the row would put the meal back: the list's own button eats it.
  CookSays(currentPlayer->isNeutre ? "TextKeys.Inn.CuistotListNeutral" : "TextKeys.Inn.CuistotListChoice");
}

// As the second tap on the plate does.
void UIManager::EatMealFromList() {
  // Plate and meal are already the chosen ones, so SelectRepasRelais takes its buying branch at
  // once.
  if (saveRepasToggle && idpositionsaved > 0) SelectRepasRelais(PlateRef(idpositionsaved));
}
