/*
 * Decides who moves next and makes that choice known. Furthest scans the players with IsBehind or
 * IsAhead; WhoIsFirst takes the one furthest back, unless an activated vitality amulet goes
 * before, and Name makes him the mover. OpenTurn and AdvanceTurn store the choice in turn, after
 * which NameMover repeats the recorded mover instead of judging by positions. IndicateWhoIsFirst
 * and ShowTurnToFirstPlayer then show him to the players.
 */
#include <ranges>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Image.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

bool ShareAnInn(const PlayerClass& a, const PlayerClass& b) {
  // Two players without a station compare equal too, so the pointer is tested before IsInn is
  // called on it.
  return a.stationActuelle == b.stationActuelle && a.stationActuelle && a.stationActuelle->IsInn();
}

// A match resumed while an inn was emptying has only the inn's arrival order to go by.
bool ShareAnInnAfterResuming(const PlayerClass& a, const PlayerClass& b) {
  return ShareAnInn(a, b) && Prefs::GetInt("isSavedGame") == 1;
}

// Of two players on one station, the later to arrive is the one behind.
bool IsBehind(const PlayerClass& player, const PlayerClass& other, bool gathered) {
  if (player.idStationOccupied != other.idStationOccupied)
    return player.idStationOccupied < other.idStationOccupied;
  // Once gathered is set, arrival flags no longer count: the higher ordre is behind. Players
  // sharing a station that is no inn tie, and Furthest keeps the one listed first.
  if (gathered) return ShareAnInn(player, other) && player.ordre > other.ordre;
  return player.isLastArrived ||
         (ShareAnInnAfterResuming(player, other) && player.ordreRelais < other.ordreRelais);
}

bool IsAhead(const PlayerClass& player, const PlayerClass& other, bool gathered) {
  if (player.idStationOccupied != other.idStationOccupied)
    return player.idStationOccupied > other.idStationOccupied;
  if (gathered) return ShareAnInn(player, other) && player.ordre < other.ordre;
  return !player.isLastArrived ||
         (ShareAnInnAfterResuming(player, other) && player.ordreRelais > other.ordreRelais);
}

// Ties keep the earlier player of the list.
Ref<PlayerClass> Furthest(const Players& players, decltype(IsAhead) beats, bool gathered) {
  Ref<PlayerClass> best;
  for (const Ref<PlayerClass>& player : players) {
    if (!best || beats(*player, *best, gathered)) best = player;
  }
  return best;
}

}  // namespace

Ref<PlayerClass> PlayerManager::WhoIsFirst() {
  const auto vital = std::ranges::find_if(players, &PlayerClass::isVitalityAmuletActivated);
  const Ref<PlayerClass> first =
      vital != players.end() ? *vital : Furthest(players, IsBehind, allPlayersRelais);
  if (first) Name(first);
  return first;
}

void PlayerManager::Name(const Ref<PlayerClass>& mover) {
  for (const Ref<PlayerClass>& player : players) player->isFirst = player == mover;
  UIManager::uim->currentPlayer = mover;

  const bool online = GameManager::gm->onlineGame;
  // The neutral traveller is moved by the player ahead on the road, whose id becomes his
  // online_id.
  if (online && mover->isNeutre) {
    const Ref<PlayerClass> guide = WhoIsFirstTwoPlayers();
    if (guide->isIA) Log::Debug("Le joueur qui doit déplacer le joueur neutre est une IA!");
    mover->online_id = guide->id;
  }
  if (!online && Prefs::GetInt("nbJoueurs") >= 2) {
    for (const Ref<PlayerClass>& player : players) player->ShowTurnMarker(player == mover);
  }
}

Ref<PlayerClass> PlayerManager::WhoIsFirstTwoPlayers() {
  // Overwrites isFirst on everyone; when Name calls, the mover is neutral and so keeps his flag.
  for (const Ref<PlayerClass>& player : players) player->isFirst = player->isNeutre;
  Players others = players;
  return Furthest(CleanResultFromNeutre(others), IsAhead, allPlayersRelais);
}

Ref<PlayerClass> PlayerManager::WhoIsAheadOnTheRoad() const {
  return Furthest(players, IsAhead, allPlayersRelais);
}

Ref<PlayerClass> PlayerManager::WhoIsCurrentlyFirst() const {
  for (const Ref<PlayerClass>& player : players | std::views::reverse) {
    if (player->isFirst) return player;
  }
  return nullptr;
}

void PlayerManager::RefreshOrder() {
  // Turns the inn's arrival order round: of 4 players, ordreRelais 1 becomes ordre 4 and 4 becomes
  // 1, so IsBehind picks the first to arrive.
  for (const Ref<PlayerClass>& player : players) player->ordre = howManyPlayers - player->ordreRelais + 1;
}

Ref<PlayerClass> PlayerManager::OpenTurn() {
  turn.Set(1, WhoIsFirst());
  return turn.Mover();
}

bool PlayerManager::AdvanceTurn() {
  // Set returns the phase to Choosing, so a second call for the same turn stops here and cannot
  // skip a player.
  if (!turn.HasMoved()) return false;
  const PlayerClass& visitor = *turn.Mover();
  // Comes before the next mover is chosen: it concerns the one whose turn ends, and only the last
  // to arrive sends meals back.
  if (visitor.stationActuelle->IsInn() && visitor.isLastArrived) GameManager::gm->ReturnUnsoldMeals();
  turn.Set(turn.Number() + 1, WhoIsFirst());
  return true;
}

Ref<PlayerClass> PlayerManager::NameMover() {
  if (!turn.IsOpen()) return WhoIsFirst();
  Name(turn.Mover());
  return turn.Mover();
}

void PlayerManager::IndicateWhoIsFirst(const Ref<PlayerClass>& p, bool /*showYourTurn*/) {
  for (const Ref<PlayerClass>& player : players) {
    const Ref<SceneObject> medallion = UIManager::uim->MedallionOf(player);
    if (!medallion) continue;
    medallion->Find<Image>("PremierJoueur")->SetEnabled(player == p);
    medallion->Get<Animator>()->SetBool("isFirst", player == p);
    if (player != p) continue;
    UIManager::uim->SetPortraitJoueur();
    // Online, the banner comes from ShowTurnToFirstPlayer instead.
    if (!GameManager::gm->onlineGame && !p->isIA) ShowYourTurn(p);
  }
}

void PlayerManager::ShowYourTurn(const Ref<PlayerClass>& p) {
  p->isNotMoveYet = true;
  SceneObject& banner = *UIManager::uim->yourTurn_feedback;
  banner.SetActive(false);
  banner.SetActive(true);
  if (p->personnage) banner.Find<Image>("Image/Portrait")->picture = p->personnage->portrait;
}

void PlayerManager::ShowTurnToFirstPlayer(int id) {
  const GameManager& game = *GameManager::gm;
  if (!game.onlineGame) return;
  for (const Ref<PlayerClass>& player : players) {
    const bool isHisTurn = player->id == id && !player->isIA;
    player->ShowThinkingIcon(isHisTurn && !player->IsLocalHuman());
    // The exchange stands last, so isNewTurn is used up only when the banner is shown; calling
    // again in the same turn does not show it twice.
    if (isHisTurn && player->IsLocalHuman() && !game.isGameOver && std::exchange(isNewTurn, false))
      ShowYourTurn(player);
  }
}
