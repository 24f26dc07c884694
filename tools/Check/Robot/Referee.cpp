/*
 * Hooks into a game's stepper so that every step is followed by Watch. Watch passes on logged
 * errors, feeds the sightings to the purses and rooms, checks the turn clock and the standstill
 * limit, and calls Audit when the turn has changed hands. The audits compare the cards, stations,
 * scores, purses and rooms with what they should be, and throw a PlayFailure at the first
 * mismatch. Watch adds a description of the turn to each such failure before throwing it on.
 */
#include "Check/Robot/Referee.h"

#include <fmt/format.h>

#include <algorithm>

#include "Check/Robot/Hand.h"
#include "Check/Robot/Recount.h"
#include "Platform/Scene/Time.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

bool BelongsToADrawPile(const CardClass& card) {
  using enum CardClass::Categories;
  const bool drawn = card.categorie == Relais || card.categorie == Echoppe || card.categorie == Rencontre ||
                     card.categorie == SourceChaude;
  return drawn && !card.isLegendary && card.callygraphy == CardClass::Calligraphy::Default;
}

// Each draw-pile card must lie in exactly one pile, on the meal table or in a collection: 0 places
// means it was lost, 2 that it was duplicated.
void AuditCards() {
  const GameManager& gm = *GameManager::gm;
  std::vector<const Cards*> places{&gm.repas, &gm.souvenirs, &gm.rencontres, &gm.sourceschaudes,
                                   &gm.savedRepas};
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players)
    places.push_back(&player->collection);
  for (const Ref<CardClass>& card : gm.allcards) {
    if (!BelongsToADrawPile(*card)) continue;
    std::ptrdiff_t found = 0;
    for (const Cards* place : places) found += std::ranges::count(*place, card);
    if (found != 1)
      throw PlayFailure(fmt::format("Card {} ({}) lies in {} places", card->id, card->nom, found));
  }
}

// Who may stand where is the rule book's; here every traveller stands where the stations say.
void AuditStations() {
  size_t standing = 0;
  for (const Ref<StationClass>& station : PlateauManager::pm->stations) {
    standing += station->occupants.size();
    const auto standsHere = [&](const Ref<PlayerClass>& player) {
      return player->stationActuelle == station;
    };
    // This catches a station listing someone who stands elsewhere; the total below catches a
    // traveller whom no station lists.
    if (!std::ranges::all_of(station->occupants, standsHere)) {
      throw PlayFailure(fmt::format("Station {} holds travellers it should not", station->id));
    }
  }
  if (standing != PlayerManager::pmscript->players.size()) {
    throw PlayFailure(fmt::format("The stations hold {} travellers", standing));
  }
}

void AuditScores() {
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    const int expected = RecountPoints(*player);
    // The neutral traveller's points are not judged.
    if (player->isNeutre || player->pointDeVictoire() == expected) continue;
    throw PlayFailure(fmt::format("Player {} ({}) has {} points, not {}", player->id,
                                  NameOf(player->personnage->nom), player->pointDeVictoire(), expected));
  }
}

std::string DescribeTurn() {
  // Also called when a failure comes before any match exists, so it must cope without a player
  // manager or an open turn.
  if (!PlayerManager::pmscript || !PlayerManager::pmscript->turn.IsOpen()) return "no turn is open";
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  const PlayerClass& mover = *turn.Mover();
  return fmt::format("turn {}: {} player {} ({}) is {} station {} ({})", turn.Number(),
                     mover.isIA ? "computer" : "human", mover.id,
                     mover.personnage ? NameOf(mover.personnage->nom) : "no traveller",
                     turn.IsChoosing()   ? "choosing at"
                     : turn.IsVisiting() ? "visiting"
                                         : "leaving",
                     mover.idStationOccupied, mover.stationActuelle->nom);
}

// Lets the static Audit reach the referee living on its own thread; games on other threads have
// theirs.
thread_local Referee* tReferee = nullptr;

}  // namespace

// Takes over the stepper the game had and puts a wrapper in its place. The wrapper holds this
// object's address, so the referee must stay where it is until the destructor gives the old
// stepper back.
Referee::Referee(Sandbox& game) : game_(game), stepper_(std::move(game.stepper)) {
  tReferee = this;
  if (PlayerManager::pmscript) purses_.JoinUnderWay();
  game.stepper = [this] {
    // Without an earlier stepper, the world is advanced by one frame here.
    stepper_ ? stepper_() : game_.GetWorld().Step(Sandbox::kFrame);
    Watch();
  };
}

Referee::~Referee() {
  game_.stepper = std::move(stepper_);
  if (tReferee == this) tReferee = nullptr;
}

void Referee::Audit() {
  AuditCards();
  AuditStations();
  AuditScores();
  // Rooms and purses are judged from what a referee has seen so far, so they are left out when
  // this thread has none.
  if (tReferee) {
    tReferee->rooms_.Audit();
    tReferee->purses_.Audit();
  }
  AuditWhatIsDrawn();
}

// Restarts the standstill count from the present moment.
void Referee::Excuse() {
  movedOnAt_ = Time::Now();
}

void Referee::Distrust() {
  purses_.Distrust();
  // A device that is cut off may see the clock end a turn, so that is allowed as well.
  clock_.Allow();
}

void Referee::Watch() {
  const auto fail = [](std::string_view why) {
    throw PlayFailure(fmt::format("{}; {}", why, DescribeTurn()));
  };
  // Logged errors go first, before checks that might fail merely as a result of them.
  if (!game_.errors.empty()) fail(game_.errors.front());
  try {
    if (sightings_.Look()) {
      // The accounts must take in this frame before the Audit further down compares them with the
      // purses.
      purses_.Observe(sightings_);
      rooms_.Observe(sightings_);
    }
    clock_.Observe();
  } catch (const PlayFailure& failure) {
    fail(failure.what());
  }
  const int turn = PlayerManager::pmscript ? PlayerManager::pmscript->turn.Number() : 0;
  const bool handedOver = std::exchange(turn_, turn) != turn;
  // A new turn, a new scene or a clock that has gone back restarts the count; with the last, the
  // time since movedOnAt_ would be negative and the limit would come late.
  if (handedOver || scene_ != World::Current().SceneName() || Time::Now() < movedOnAt_) {
    scene_ = World::Current().SceneName();
    movedOnAt_ = Time::Now();
  }
  if (Time::Now() - movedOnAt_ > patience) fail("Nothing moved on for minutes in " + scene_);
  try {
    eyes_.Look();
    // The first turn has no hand-over before it. Waiting for IsChoosing means the audit is made as
    // the next traveller is about to choose.
    if (handedOver && turn > 1 && PlayerManager::pmscript->turn.IsChoosing()) Audit();
  } catch (const PlayFailure& failure) {
    fail(failure.what());
  }
}
