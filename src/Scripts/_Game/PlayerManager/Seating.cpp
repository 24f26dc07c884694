/*
 * Creates the players and brings them to the start of the journey, with turn order, place at the
 * inn, colour, medallion and traveller. GeneratePlayers and its tutorial twin run these steps in a
 * fixed order, since seats and medallions depend on ordre and medallions on colour. Without a
 * traveller choice the match starts at once; otherwise a panel opens and play waits for it.
 */
#include <fmt/format.h>

#include <ranges>

#include "Platform/Animation/Animator.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// InitialiserJoueur adds 1 to the index it is given, so AddVoyageurNeutre passes 2 to obtain this
// id. It is the next free one after two humans.
constexpr int kNeutralTravellerId = 3;
constexpr int kOnlineNeutralCoins = 99;

void LiftOpeningCurtain() {
  FindObject("OverlayCanvas")->Find<Animator>("TransitionResumeGame_Layer")->SetBool("isTransition", true);
}

}  // namespace

void PlayerManager::Awake() {
  pmscript = this;
  isNewTurn = true;
  howManyIAPlayers = Prefs::GetInt("nbIA");
}

void PlayerManager::GeneratePlayers(int nb, int nbIA) {
  CreatePawns(nb, nbIA);
  // Two humans without computers are joined by the neutral traveller. He is added before
  // PlayerOrder so that he is shuffled into the turn order and seated with the others.
  if (nbIA == 0 && howManyPlayers == 2) players.push_back(AddVoyageurNeutre());
  PlayerOrder();
  SeatPlayers();

  UIManager& ui = *UIManager::uim;
  // A lone human gets the choice only when the RandomCharacterChoice preference is 1; two or more
  // humans always do.
  const bool offersChoice = nb > 1 || (nb == 1 && Prefs::GetInt("RandomCharacterChoice") == 1);
  if (!offersChoice) {
    DealPresetTravellers();
    GameManager::gm->LeaveTravellerChoice();
    ui.SetMedaillonMap();
    GameManager::gm->LaunchBoard();
    GameManager::gm->StartAmbianceGeneraleSound();
    LiftOpeningCurtain();
  } else if (GameManager::gm->isTutorial) {
    ui.ShowIntroductionPanel();
  } else {
    ui.ShowVoyageurPanel_New();
    if (nb == 1) LiftOpeningCurtain();
  }
  CameraNewControlsScript::ccs->InitializeCamera();
}

// The traveller choice follows when the guide's introduction closes.
void PlayerManager::GeneratePlayersTutorial(int nb, int nbIA) {
  CreatePawns(nb, nbIA);
  PlayerOrderTutorial();
  SeatPlayers();

  UIManager& ui = *UIManager::uim;
  ui.ShowIntroductionPanel();
  ui.guideTravelersChoice_Panel->SetActive(true);
  ui.guideSpriteOrlevant->SetActive(true);
  CameraNewControlsScript::ccs->InitializeCamera();
}

void PlayerManager::LayOutRoad() {
  PlateauManager& board = *PlateauManager::pm;
  const bool reversed = GameManager::gm->isUlvoToTokyo;
  board.SetPlateau();
  startRelais = reversed ? board.startRelais_UlvoTokyo : board.startRelais;
  endRelais = reversed ? board.endRelais_UlvoTokyo : board.endRelais;
}

// Humans come first: 2 humans and 3 computers give ids 1 and 2 to the humans and 3 to 5 to the
// computers. The road has to be laid out before the loop, because InitialiserJoueur puts each pawn
// at startRelais.
void PlayerManager::CreatePawns(int humans, int computers) {
  idJourney = 1;
  LayOutRoad();
  for (int index = 0; index < humans + computers; ++index) {
    players.push_back(InitialiserJoueur(index));
    players.back()->isIA = index >= humans;
  }
}

void PlayerManager::SeatPlayers() {
  PlacePlayersOnStart();
  // Has to precede the medallions, which take their colour from the player.
  RandomColorPlayer();
  // Each medallion is stacked over those of the players who leave after him.
  Players stack = players;
  std::ranges::sort(stack, {}, &PlayerClass::ordre);
  for (const Ref<PlayerClass>& player : stack) AfficherInfosPlayer(player);
  // Only now, with every player's medallion on the map, can the remaining ones be destroyed.
  SupprimerInfosPlayer();
  UIManager::uim->SetMedaillonMap();
}

void PlayerManager::DealPresetTravellers() {
  const auto dress = [](const Ref<PlayerClass>& player) {
    MyExtensions::RemoveFirst(GameManager::gm->voyageurs, player->personnage);
    UIManager::uim->SetMeshCharacter(player);
  };
  // Humans are served before computers, and `dress` removes each traveller from the pool, so a
  // computer cannot draw the one a human asked for.
  for (const Ref<PlayerClass>& player : players) {
    if (player->isIA) continue;
    ChoseCharacterPlayer(player, Prefs::GetString("SoloTravelerChoice"));
    // ChoseCharacterPlayer leaves the traveller unset when the stored name is not in the roster; a
    // random one then takes its place.
    if (!player->personnage) ChoseCharacterPlayer(player, RandomCharacter()->Name());
    dress(player);
  }
  for (const Ref<PlayerClass>& player : players) {
    if (!player->isIA) continue;
    const Ref<CharacterClass> traveller = RandomCharacter();
    UIManager::uim->saveCharacter.push_back(traveller);
    player->iaScript->DeterminerProfils(traveller->Name());
    ChoseCharacterPlayer(player, traveller->Name());
    dress(player);
  }
}

Ref<PlayerClass> PlayerManager::InitialiserJoueur(int nb) {
  const Ref<PlayerClass> player = Instantiate(newplayer, Object())->Get<PlayerClass>();
  player->id = nb + 1;
  player->Object().SetName(fmt::format("Player{}", player->id));
  player->stationActuelle = startRelais;
  return player;
}

Ref<PlayerClass> PlayerManager::AddVoyageurNeutre() {
  const Ref<PlayerClass> neutral = InitialiserJoueur(kNeutralTravellerId - 1);
  neutral->isNeutre = true;
  neutral->personnage = GameManager::gm->voyageurneutre;
  neutral->couleur = kBlack;
  UIManager::uim->SetMeshCharacter(neutral);
  anyNeutrePlayer = true;
  // Counts him as a player, so the later test for a full table in SupprimerInfosPlayer includes
  // him.
  ++howManyPlayers;
  return neutral;
}

void PlayerManager::AddVoyageurNeutreOnline() {
  players.push_back(AddVoyageurNeutre());
  players.back()->SetPiece(kOnlineNeutralCoins);
}

void PlayerManager::PlayerOrder() {
  MyExtensions::Shuffle(players);
  int order = 0;
  for (const Ref<PlayerClass>& player : players) player->ordre = ++order;
}

void PlayerManager::PlayerOrderTutorial() {
  int order = 0;
  // Computers take 1, 2 and so on, while the human gets the last place, kMaxTravellers, even when
  // that leaves a gap between them.
  for (const Ref<PlayerClass>& player : players) player->ordre = player->isIA ? ++order : kMaxTravellers;
}

void PlayerManager::PlacePlayersOnStart() {
  for (const Ref<PlayerClass>& player : players) {
    if (player->ordre > 0) SeatAtStart(player);
  }
}

// Needs a valid ordre, which picks the standing point at the inn. The pawn joins occupants
// directly, without going through the Step that ordinary moves use.
void PlayerManager::SeatAtStart(const Ref<PlayerClass>& player) {
  player->stationActuelle = startRelais;
  player->StandOn(*startRelais->StandPoint(player->ordre));
  startRelais->occupants.push_back(player);
  if (startRelais->IsFull()) allPlayersRelais = true;
}

void PlayerManager::RandomColorPlayer() {
  std::vector<Color> unused = colorplayers;
  for (const Ref<PlayerClass>& player : players) {
    // The neutral traveller draws as well, but his colour is neither used nor removed, so another
    // player can still get it. For everyone else the removal prevents a second draw of the same
    // entry.
    const Color drawn = MyExtensions::PickOne(unused);
    player->couleur = player->isNeutre ? kBlack : drawn;
    if (!player->isNeutre) MyExtensions::RemoveFirst(unused, drawn);
    player->ShowThinkingIcon(false);
  }
}

void PlayerManager::ChoseCharacterPlayer(const Ref<PlayerClass>& pclass, const std::string& n) {
  // Searches the full roster and not the pool of free travellers, so a traveller already taken out
  // of the pool is still found.
  const Travellers& roster = GameManager::gm->allvoyageurs;
  const auto found = std::ranges::find(roster, n == "Orle-Vant" ? "Orlevant" : n, &CharacterClass::Name);
  if (found == roster.end() || pclass->isNeutre) return;

  pclass->personnage = *found;
  // Adds the traveller's coins to what the player has, so choosing twice for the same player would
  // add coins twice.
  pclass->SetPiece(pclass->piece() + pclass->personnage->pieces);
  UIManager::uim->RefreshPlayersInfos();
}

// Only draws: the traveller stays in the pool until the caller removes him, and the pool must not
// be empty.
Ref<CharacterClass> PlayerManager::RandomCharacter() {
  MyExtensions::Shuffle(GameManager::gm->voyageurs);
  return GameManager::gm->voyageurs.at(0);
}

Ref<PlayerClass> PlayerManager::FindPlayerWithId(int id) const {
  // Going backwards, the player added last wins if two share an id. Callers have to expect null,
  // as ChangePlayerWithIA does.
  for (const Ref<PlayerClass>& player : players | std::views::reverse) {
    if (player->id == id) return player;
  }
  return nullptr;
}

// Looks among the free travellers only, so one who has been taken out of the pool gives null.
Ref<CharacterClass> PlayerManager::FindCharacter(CharacterClass::CharacterName nom) const {
  const Travellers& pool = GameManager::gm->voyageurs;
  const auto found = std::ranges::find(pool, nom, &CharacterClass::nom);
  return found == pool.end() ? nullptr : *found;
}

bool PlayerManager::AllPlayersHaveCharacter() const {
  return std::ranges::all_of(players,
                             [](const Ref<PlayerClass>& p) { return p->isNeutre || bool(p->personnage); });
}

// Follows the order of the players list, as SavePlayerColor does, so the same index in both
// results means the same player.
std::vector<int> PlayerManager::SavePlayerOrder() const {
  std::vector<int> orders;
  for (const Ref<PlayerClass>& player : players) orders.push_back(player->ordre);
  return orders;
}

std::vector<Color> PlayerManager::SavePlayerColor() const {
  std::vector<Color> colors;
  for (const Ref<PlayerClass>& player : players) colors.push_back(player->couleur);
  return colors;
}

void PlayerManager::DeletePlayers() {
  // The pawns are destroyed while the list still holds them; clearing it first would leave nothing
  // to go through.
  for (const Ref<PlayerClass>& player : players) player->DestroyPlayer();
  players.clear();
  turn.Close();
  allPlayersRelais = anyNeutrePlayer = false;
}
