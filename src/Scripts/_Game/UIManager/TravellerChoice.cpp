/*
 * Runs the scene in which players get their travellers. Offline, ShowVoyageurPanel_New offers a
 * pair to one human, SelectVoyageur takes the choice, and SelectVoyageurAction records it and
 * calls ShowVoyageurPanel_New again until no human is waiting. Computer players are then dealt
 * travellers at random, and the waiting row shows everyone. Online, the pair arrives by name
 * through SetVoyageurPanel_Online and the choice is sent to the other players. saveCharacter holds
 * the travellers currently offered or dealt, which RetireOfferedTravellers takes out of the pool
 * at the next step.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

using Traveller = CharacterClass::CharacterName;

struct Stand {
  const char* name;
  const char* model;
  const char* coins;
};

constexpr Stand kLeftStand{"ChoixGauche", "MeshChoix1", "FondChoix/Coins_L/WorldCanvasCoin/Coin_Text"};
constexpr Stand kRightStand{"ChoixDroite", "MeshChoix2", "FondChoix/Coins_R/WorldCanvasCoin/Coin_Text"};
constexpr const char* kPowerText = "WorldCanvas/PersonnagePouvoir_Text";

void ShowFrames(const SceneObject& scene, std::initializer_list<const char*> frames, bool shown) {
  for (const char* frame : frames) scene.Find("fond/SelectionWorldCanvas")->Find(frame)->SetActive(shown);
}

// SelectionIA is hidden in both cases, whatever the value of shown.
void ShowStandFrames(const SceneObject& scene, bool shown) {
  ShowFrames(scene,
             {"SelectionGauche", "SelectionDroite", "SelectionPouvoirGauche", "SelectionPouvoirDroite"},
             shown);
  ShowFrames(scene, {"SelectionIA"}, false);
}

void PlaceModel(const CharacterClass& traveller, SceneObject& parent, const std::string& name, float yaw) {
  // The new model gets the same name below, so the next call finds it here and replaces it instead
  // of adding a second one.
  if (const Ref<SceneObject> previous = parent.TryFind(name)) {
    previous->SetActive(false);
    previous->Destroy();
  }
  const Ref<SceneObject> model = Instantiate(traveller.modele, parent);
  model->SetName(name);
  model->SetLocalPosition({});
  model->SetLocalRotation(Euler(0, yaw, 0));
}

// The full text and the pair of icon and summary exclude each other, so one flag switches all
// three.
void ShowPowerAsText(const SceneObject& stand, bool asText) {
  stand.Find<Text>(kPowerText)->SetEnabled(asText);
  stand.Find<SpriteRenderer>("Pouvoir_Image")->SetEnabled(!asText);
  stand.Find("WorldCanvas/Summary")->SetActive(!asText);
}

void LayOutStand(const SceneObject& scene, const Stand& side, const CharacterClass& traveller) {
  const Ref<SceneObject> stand = scene.Find(side.name);
  stand->SetActive(true);
  PlaceModel(traveller, *stand->Find("Personnage_Mesh"), side.model, 140);
  stand->Find<SpriteRenderer>("Personnage_Image")->picture = traveller.image;
  stand->Find<SpriteRenderer>("Pouvoir_Image")->picture = traveller.pouvoirIcon;
  stand->Find<Text>(side.coins)->text = std::to_string(traveller.pieces);
  stand->Find<Text>("WorldCanvas/Personnage_Text")->text = traveller.Name();
  stand->Find<ChangeTextDynamicScript>(kPowerText)->Show(traveller.pouvoirDescription);
  stand->Find<ChangeTextDynamicScript>("WorldCanvas/Summary/Text")->Show(traveller.pouvoirSummary);
  // A stand may still show the full text from an earlier offer, so each new one starts with the
  // icon and summary.
  ShowPowerAsText(*stand, false);
}

void Cheer(const SceneObject& scene, const std::string& traveller) {
  for (const Stand& side : {kLeftStand, kRightStand}) {
    for (const auto& animator : scene.Find(side.name)->Find("Personnage_Mesh")->GetAllInTree<Animator>()) {
      // Only the name is known, not the side, so both stands are searched. The text "Orlevant"
      // matches an animator whose controller is called "OrlevantController"; without a match
      // nobody poses.
      if (animator->controllerName == traveller + "Controller") animator->SetTrigger("WinPose");
    }
  }
}

// Keeps the order of the players list and returns a separate list, so travellers can be handed out
// while a caller walks through it.
Players WithoutTraveller(bool computers) {
  Players waiting;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (player->isIA == computers && !player->personnage) waiting.push_back(player);
  }
  return waiting;
}

// The humans count themselves 1, 2, ...: neither the computer players nor the neutral traveller choose.
int HumansAtTable() {
  return int(std::ranges::count_if(PlayerManager::pmscript->players, [](const Ref<PlayerClass>& player) {
    return !player->isIA && !player->isNeutre;
  }));
}

Ref<SpriteRenderer> WaitingPicture(const SceneObject& scene, int slot) {
  return scene.Find<SpriteRenderer>(fmt::format("WaitingChoix/Personnage_Images/Personnage_Image{}", slot));
}

void ShowTutorialHelp(UIManager& ui, const Stand& side) {
  if (!UIManager::InTutorial()) return;
  for (const char* name : {"ValidateCharacterChoiceDroite_Panel", "ValidateCharacterChoiceGauche_Panel"}) {
    if (const Ref<SceneObject> panel = TryFindObject(name)) panel->SetActive(false);
  }
  // Compares addresses, not contents, so callers must pass kLeftStand or kRightStand itself; a
  // copy of the left stand would count as the right one.
  const bool left = &side == &kLeftStand;
  ui.guideTravelersChoice_Panel->SetActive(false);
  (left ? ui.guideTravelerOrlevantChoice_Panel : ui.guideTravelerLunedrixChoice_Panel)->SetActive(true);
  ui.guideSpriteOrlevant->SetActive(left);
  ui.guideSpriteLunedrix->SetActive(!left);
  ui.sceneChoixPersonnage->Find(side.name)->Find(side.coins)->Find("Coin_Mask")->SetActive(true);
}

}  // namespace

// Called once to open the scene and again after each human's choice. The previous pair is retired
// before anything else, so it cannot be offered to the next player.
void UIManager::ShowVoyageurPanel_New() {
  if (!sceneChoixPersonnage->IsActive()) {
    OpenChoiceScene();
    SetVoyageurPanel_New();
    return;
  }
  RetireOfferedTravellers();
  // Computer players come last: they are dealt travellers only once no human is waiting.
  if (!WithoutTraveller(false).empty()) return SetVoyageurPanel_New();

  RefreshPlayersInfos();
  if (PlayerManager::pmscript->howManyIAPlayers > 0) return ShowVoyageurIAPanel_New();

  AnnounceAllTravellers();
  int slot = 0;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    // No human is waiting and there are no computer players at this point, so personnage is used
    // without a check.
    FillWaitingSlot(++slot, player->personnage, player->personnage->ShownName());
  }
}

void UIManager::OpenChoiceScene() {
  canvas_UI->SetActive(false);
  CameraNewControlsScript::ccs->DeactivateCamera(FindObject("Main Camera"));
  sceneChoixPersonnage->SetActive(true);
  sceneChoixPersonnage->Find<Animator>("CanvasSceneChoixPersonnage/TransitionChoixPersonnage_Layer")
      ->SetBool("isTransition", true);
}

// The traveller who was not chosen is gone for good too.
void UIManager::RetireOfferedTravellers() {
  // Both lists hold references to the same travellers, so the offered ones are erased from the
  // pool before saveCharacter is emptied.
  for (const Ref<CharacterClass>& traveller : saveCharacter)
    std::erase(GameManager::gm->voyageurs, traveller);
  saveCharacter.clear();
}

void UIManager::SetVoyageurPanel_New() {
  const Players waiting = WithoutTraveller(false);
  if (waiting.empty()) return;
  // Taken from the end of the list, so the last human without a traveller chooses first.
  currentPlayerVoyageurSelection = waiting.back();

  PlayerManager& players = *PlayerManager::pmscript;
  Travellers& pool = GameManager::gm->voyageurs;
  Travellers offered;
  // The tutorial offers a fixed pair in this order, which puts Orlevant on the left and Lunedrix
  // on the right, as ShowTutorialHelp expects.
  for (const Traveller taught : {Traveller::Orlevant, Traveller::Lunedrix}) {
    offered.push_back(Prefs::GetInt("isTutorial") ? players.FindCharacter(taught)
                                                  : players.RandomCharacter());
    // Leaves the pool before the next pick, so that a draw from the pool cannot give the same
    // traveller twice. Both return to it after the loop and stay there until
    // RetireOfferedTravellers runs.
    MyExtensions::RemoveFirst(pool, offered.back());
  }
  pool.insert(pool.end(), offered.begin(), offered.end());
  OfferOnStands(offered[0], offered[1]);

  if (GameManager::gm->onlineGame || Prefs::GetInt("nbJoueurs") <= 1) return;
  youChoose_feedback->SetActive(true);
  // Counts turns at choosing, not places in the players list: with three humans, three waiting
  // gives 3 - 3 + 1 = 1, and two waiting gives 2.
  youChoose_feedback->Find<Text>("Image/Text")->text =
      fmt::format("{}{}{}", Translate("TextKeys.Z.Player"), HumansAtTable() - std::ssize(waiting) + 1,
                  Translate("TextKeys.Z.HasToChoose"));
}

void UIManager::SetVoyageurPanel_Online(const std::string& charac1, const std::string& charac2) {
  const Ref<CharacterClass> left = FindVoyageurWithName(charac1);
  const Ref<CharacterClass> right = FindVoyageurWithName(charac2);
  // FindVoyageurWithName gives null for an unknown name. Unless both are found nothing is stored
  // or shown, since the stands need a pair.
  if (!left || !right) return;
  Travellers& memory = GameManager::gm->memoryCharactersToSelect;
  memory.insert(memory.end(), {left, right});
  OfferOnStands(left, right);
}

void UIManager::OfferOnStands(const Ref<CharacterClass>& left, const Ref<CharacterClass>& right) {
  saveCharacter.insert(saveCharacter.end(), {left, right});
  ShowStandFrames(*sceneChoixPersonnage, true);
  LayOutStand(*sceneChoixPersonnage, kLeftStand, *left);
  LayOutStand(*sceneChoixPersonnage, kRightStand, *right);
  // Opened last, once both stands are laid out; SelectVoyageur accepts a choice only while this is
  // set.
  isOfferOpen_ = true;
}

void UIManager::ShowPowerText(const Ref<SceneObject>& bloc) {
  // The current state is read from the text itself, so each call flips it. The bloc must be a
  // whole stand, because the paths are relative to it.
  ShowPowerAsText(*bloc, !bloc->Find<Text>(kPowerText)->IsEnabled());
}

void UIManager::SelectVoyageur(const Ref<SceneObject>& ch) {
  // Reads and closes the offer in one step, so a second press during the one-second wait cannot
  // start another choice.
  if (!std::exchange(isOfferOpen_, false)) return;
  ShowFrames(*sceneChoixPersonnage, {"SelectionGauche", "SelectionDroite"}, false);
  if (GameManager::gm->onlineGame) ShowStandFrames(*sceneChoixPersonnage, false);
  Cheer(*sceneChoixPersonnage, ch->Get<Text>()->text);
  StartRoutine(SelectVoyageurAction(ch));
}

Routine UIManager::SelectVoyageurAction(Ref<SceneObject> ch) {
  // Copied before the wait, so a later change to the label cannot alter the choice.
  const std::string name = ch->Get<Text>()->text;
  co_await Seconds(1);
  if (GameManager::gm->onlineGame) {
    SendOnlineChoice(name);
    co_return;
  }
  const Ref<PlayerClass> chooser = currentPlayerVoyageurSelection;
  youChoose_feedback->SetActive(false);
  // Must come before SetMeshCharacter, which builds the model from the player's personnage.
  PlayerManager::pmscript->ChoseCharacterPlayer(chooser, name);
  SetMeshCharacter(chooser);
  // Goes on to the next human, or to the computer players and the waiting row when none is left.
  if (!chooser->isIA) ShowVoyageurPanel_New();
}

void UIManager::SendOnlineChoice(const std::string& name) {
  GameManager& game = *GameManager::gm;
  game.isSelectingTraveler = false;
  Service<RoomClient>().SetPlayerName(name);
  // Sent to the others only, as this player's own pawn is made by the direct call below.
  game.Send("ChoseCharacter", To::Others, game.yourPlayerIdOnNetwork, name);
  ShowStandFrames(*sceneChoixPersonnage, false);
  game.CreatePlayerPawnOnline(game.yourPlayerIdOnNetwork, name);
  game.Send("SendNicknameToOthers", To::All, game.yourPlayerIdOnNetwork, name);
}

// Takes two steps in an open scene: the first call deals to the waiting computer players, and a
// later one finds none waiting and moves on to the game view.
void UIManager::ShowVoyageurIAPanel_New() {
  if (!sceneChoixPersonnage->IsActive()) {
    OpenChoiceScene();
    SetVoyageurIAPanel_New();
    return;
  }
  RetireOfferedTravellers();
  if (!WithoutTraveller(true).empty()) return SetVoyageurIAPanel_New();

  RefreshPlayersInfos();
  GameManager::gm->ShowOfflineGameView();
}

void UIManager::SetVoyageurIAPanel_New() {
  AnnounceAllTravellers();
  int slot = 0;
  // The humans fill the slots from 1 upward before any dealing, because DealTraveller looks for
  // the first empty one. With two humans, the first computer player lands in slot 3.
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (!player->isIA && player->personnage) {
      FillWaitingSlot(++slot, player->personnage, player->personnage->ShownName());
    }
  }
  for (const Ref<PlayerClass>& computer : WithoutTraveller(true)) DealTraveller(computer);
  Travellers& pool = GameManager::gm->voyageurs;
  // The dealt travellers were taken out one by one during the loop. They return here and leave for
  // good at the next call of RetireOfferedTravellers, as an offered pair does.
  pool.insert(pool.end(), saveCharacter.begin(), saveCharacter.end());
}

void UIManager::DealTraveller(const Ref<PlayerClass>& computer) {
  currentPlayerVoyageurSelection = computer;
  const Ref<CharacterClass> traveller = PlayerManager::pmscript->RandomCharacter();
  saveCharacter.push_back(traveller);
  MyExtensions::RemoveFirst(GameManager::gm->voyageurs, traveller);
  computer->Get<IAScript>()->DeterminerProfils(traveller->Object().Name());
  // The choice is recorded before the model and the slot are made: SetMeshCharacter needs the
  // personnage, and FillWaitingSlot finds the player's colour through it.
  PlayerManager::pmscript->ChoseCharacterPlayer(computer, traveller->Name());
  SetMeshCharacter(computer);
  // Slot numbers start at 1, so 0 means that none is free; the computer player then keeps its
  // traveller but is not shown in the row.
  if (const int slot = FirstFreeWaitingSlot(1)) FillWaitingSlot(slot, traveller, traveller->ShownName());
}

void UIManager::AnnounceAllTravellers() {
  ShowWaitingRow();
  if (InTutorial()) guideBeforeStartGame_Panel->SetActive(true);
  const Ref<SceneObject> notice = sceneChoixPersonnage->Find("WaitingChoix/WaitingWorldCanvas");
  // Online only the button is hidden, and both texts stay as they are.
  if (GameManager::gm->onlineGame) return notice->Find("Button")->SetActive(false);
  notice->Find<ChangeTextDynamicScript>("Waiting_Text")->Show("TextKeys.SceneChoixPersonnage.AllTravelers");
  notice->Find("Waiting_Text2")->SetActive(false);
}

void UIManager::ShowWaitingRow() {
  for (const char* stand : {kLeftStand.name, kRightStand.name, "ChoixIA"}) {
    sceneChoixPersonnage->Find(stand)->SetActive(false);
  }
  ShowStandFrames(*sceneChoixPersonnage, false);
  const Ref<SceneObject> row = sceneChoixPersonnage->Find("WaitingChoix");
  row->SetActive(true);
  if (PlayerManager::pmscript->howManyPlayers != 4) return;
  // The slots fill from the middle outward, so an even number of them is off centre by half a slot.
  for (const char* group : {"Personnage_Meshs", "Personnage_Images"}) {
    row->Find(group)->SetLocalPosition({0.77f, 0, 0});
  }
}

void UIManager::FillWaitingSlot(int slot, const Ref<CharacterClass>& traveller, const std::string& label) {
  // The picture also marks the slot as taken, since FirstFreeWaitingSlot looks for a slot without
  // one.
  WaitingPicture(*sceneChoixPersonnage, slot)->picture = traveller->image;
  const Ref<SceneObject> place =
      sceneChoixPersonnage->Find(fmt::format("WaitingChoix/Personnage_Meshs/Personnage_Mesh{}", slot));
  PlaceModel(*traveller, *place, "MeshJoueur", 150);
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    // Runs after PlaceModel so that the new model takes the colour. A traveller that no player
    // holds yet stays undyed.
    if (player->personnage == traveller) CharacterClass::Dye(*place, player->couleur);
  }
  place->Find("shadow")->SetActive(true);
  place->Find("shadow/Canvas")->SetActive(true);
  place->Find<Text>("shadow/Canvas/PlayerName_Text")->text = label;
}

int UIManager::FirstFreeWaitingSlot(int from) const {
  const int last = std::min(PlayerManager::pmscript->howManyPlayers, PlayerManager::kMaxTravellers);
  for (int slot = from; slot <= last; ++slot) {
    if (!WaitingPicture(*sceneChoixPersonnage, slot)->picture) return slot;
  }
  return 0;
}

// Can be called again for the same player, as the old mesh is destroyed first. The player must
// already have a personnage.
void UIManager::SetMeshCharacter(const Ref<PlayerClass>& p) {
  SceneObject& pawn = p->Object();
  const Ref<SceneObject> holder = pawn.Find("Mesh");
  if (p->mesh) p->mesh->Destroy();
  p->mesh = Instantiate(p->personnage->modele, holder->Position(), pawn.LocalRotation());
  p->mesh->SetParent(*holder);
  CharacterClass::Dye(*p->mesh, p->couleur);
  if (const Ref<SceneObject> medallion = MedallionOf(p)) {
    medallion->Find<Image>("Medaillon")->picture = p->personnage->portrait;
  }
  const GameManager& game = *GameManager::gm;
  // Online the marker is on for this device's own player only. Offline it is on for humans playing
  // against computer players, and off for everyone when all are human.
  p->ShowTurnMarker(game.onlineGame ? p->id == game.yourPlayerIdOnNetwork
                                    : PlayerManager::pmscript->howManyIAPlayers > 0 && !p->isIA);
}

// Searches allvoyageurs and not the shrinking pool, so a retired traveller is still found. If
// several share a name the last one wins, and null means no match.
Ref<CharacterClass> UIManager::FindVoyageurWithName(const std::string& name) const {
  Ref<CharacterClass> found;
  for (const Ref<CharacterClass>& traveller : GameManager::gm->allvoyageurs) {
    if (traveller->Name() == name) found = traveller;
  }
  return found;
}

void UIManager::ShowHelpSelectionPersoOrlevant() {
  ShowTutorialHelp(*this, kLeftStand);
}

void UIManager::ShowHelpSelectionPersoLunedrix() {
  ShowTutorialHelp(*this, kRightStand);
}
