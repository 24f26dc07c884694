/*
 * Gives the computer player its profiles and picks and carries out its move. SeDeplacer chooses a
 * target, then waits in a routine before moving, and the routine checks again that the move is
 * still allowed. The choice goes from the next free station, through a scored search of the
 * stations ahead, to a random draw and finally the nearest one that can be entered. Scores start
 * from a value by station type and profile and fall with distance.
 */
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Random.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

using Profile = IAScript::IAProfil;

constexpr int kRange = 7;
constexpr int kFarmRange = 5;
constexpr int kCostOfAStep = 10;
constexpr int kLeastValue = 30;

// Default for the two who draw theirs; nothing for the neutral traveller.
std::optional<Profile> ProfileOf(CharacterClass::CharacterName traveller) {
  using enum CharacterClass::CharacterName;
  static const std::map<CharacterClass::CharacterName, Profile> kProfiles{
      {Pellardin, Profile::CollectionPanorama},
      {Skellibrand, Profile::CollectionPanorama},
      {Lunedrix, Profile::CollectionSouvenir},
      {Orlevant, Profile::CollectionSouvenir},
      {Ostrane, Profile::CollectionRencontre},
      {Tamberlo, Profile::CollectionRencontre},
      {Falbrin, Profile::CollectionRencontre},
      {Peyl, Profile::CollectionRencontre},
      {Corvesti, Profile::OffrandeTemple},
      {Tolvering, Profile::OffrandeTemple},
      {Brevanco, Profile::CollectionSourceChaude},
      {Vadrel, Profile::CollectionRepas},
      {Quillon, Profile::CollectionRepas},
      {Drusk, Profile::CollectionRepas},
      {Morvath, Profile::Default},
      {Ansefor, Profile::Default}};
  const auto found = kProfiles.find(traveller);
  return found == kProfiles.end() ? std::nullopt : std::optional(found->second);
}

// Unlike AvoirListeStationLibre, this makes no exception for the friendship amulet: a full station
// is never worth entering here.
bool IsWorthEntering(const StationClass& station, const PlayerClass& player) {
  return !station.IsFull() && !station.IsCompletedBy(player) && !(station.TakesCoins() && player.piece() < 1);
}

}  // namespace

void IAScript::Awake() {
  myPlayerClass = Get<PlayerClass>();
}

void IAScript::DeterminerProfils(const std::string& travellerName) {
  const auto traveller = ParseEnum<CharacterClass::CharacterName>(travellerName);
  // An unknown name, or a traveller without an entry, leaves both profiles as they were; the
  // economy is still drawn.
  if (const auto profile = traveller ? ProfileOf(*traveller) : std::nullopt) {
    // The primary profile has to be set first, because RandomProfil compares the secondary draw
    // with it.
    primaryProfil = *profile == Profile::Default ? RandomProfil() : *profile;
    secondaryProfil = RandomProfil();
  }
  DeterminerEconomieIA();
}

IAScript::IAProfil IAScript::RandomProfil() const {
  // The draw starts at 1 to pass over Default. One that repeats the primary profile becomes
  // Default, so the same taste is not held twice.
  const auto drawn = Profile(Random::Range(1, int(kEnumNames<Profile>.size())));
  return drawn == primaryProfil ? Profile::Default : drawn;
}

void IAScript::DeterminerEconomieIA() {
  economyProfil = IAEconomie(Random::Range(0, int(kEnumNames<IAEconomie>.size())));
}

void IAScript::SeDeplacer() {
  const GameManager& game = *GameManager::gm;
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  // The pending move is tested too: during its wait the turn may still allow a move, and a second
  // call would start another routine.
  if (game.isGameOver || myPlayerClass->isNeutre || !turn.MayMove(myPlayerClass) || pendingMove_.IsRunning())
    return;

  const bool fast = !game.onlineGame && Prefs::GetInt("isFastAI") == 1;
  // The scale is set either way, so a fast pace left from an earlier move does not carry on into
  // one that should run at normal speed.
  Time::SetScale(fast ? PlayerManager::kFastTimeScale : 1);
  CameraNewControlsScript::ccs->MoveCameraToStation(myPlayerClass->stationActuelle);
  pendingMove_ = StartRoutine(MoveOn(1, ChooseTarget()));
}

Ref<StationClass> IAScript::ChooseTarget() {
  Ref<StationClass> target = ChoisirStation();
  if (!target) {
    Log::Debug("Pas de station trouver!");
    target = SelectionnerUneStationAuHasard(kRange);
  }
  if (!target) target = NearestLegalStation();
  // A full station can be chosen only by way of the friendship amulet, so the amulet is spent
  // here, before the move is tried.
  if (target && target->IsFull()) UsingFriendshipAmulet();
  return target;
}

Routine IAScript::MoveOn(float seconds, Ref<StationClass> station) {
  co_await Seconds(seconds);
  // The turn or this client's authority may have changed during the wait, so both are checked once
  // more.
  if (!PlayerManager::pmscript->turn.MayMove(myPlayerClass) || !GameManager::gm->HasAuthority()) co_return;

  Get<ShuffleFXAmbScript>()->isPlaying = false;
  // If the first station refuses the player, a target is chosen afresh from the board as it now
  // stands.
  if (!MoveTo(station) && !MoveTo(ChooseTarget())) Log::Error("{} has nowhere to go.", Object().Name());
}

bool IAScript::MoveTo(const Ref<StationClass>& station) {
  if (!station) return false;
  PlayerManager& manager = *PlayerManager::pmscript;
  if (!GameManager::gm->onlineGame) return manager.DeplacerJoueurSurStation(station);

  // Sending gives no answer about the move, so online the station is asked first; a refusal lets
  // MoveOn try another.
  if (!station->Admits(*myPlayerClass)) return false;
  manager.Send("DeplacerJoueurSurStation_Online", To::All, station->id);
  return true;
}

Ref<StationClass> IAScript::ChoisirStation() const {
  // A free next station is taken at once, without comparing values. Otherwise a player without
  // coins looks for a farm first, and if the search finds nothing a scored one follows with a
  // reach of 8 instead of 7.
  if (ProchaineStationEstLibre()) return NextStation();
  const Ref<StationClass> choice = myPlayerClass->piece() > 0
                                       ? SelectionnerLaMeileureStationLaPlusProche(kRange)
                                       : SelectionnerFermeQuandPlusDePieces();
  return choice ? choice : SelectionnerLaMeileureStationLaPlusProche(kRange + 1);
}

Ref<StationClass> IAScript::NextStation() const {
  return PlateauManager::pm->FindStationByID(myPlayerClass->idStationOccupied + 1);
}

bool IAScript::ProchaineStationEstLibre() const {
  const Ref<StationClass> next = NextStation();
  return next && !next->IsInn() && IsWorthEntering(*next, *myPlayerClass);
}

bool IAScript::PanoramaComplet(const std::string& panoramaName) const {
  const Landscape* landscape = FindLandscape(panoramaName);
  // A name with no landscape counts as complete, which keeps such a station from being valued.
  return !landscape || landscape->IsCompletedBy(*myPlayerClass);
}

std::vector<Ref<StationClass>> IAScript::AvoirListeStationLibre() const {
  const bool canSqueezeIn = GameManager::HasExpansion() && DoYouHaveThisAmulet(CardClass::Amulet::Friendship);
  std::vector<Ref<StationClass>> candidates =
      PlateauManager::pm->StationsOfDay(PlayerManager::pmscript->idJourney);
  std::erase_if(candidates, [&](const Ref<StationClass>& station) {
    // The amulet opens a full station only when a single traveller stands there; with two or more
    // it stays closed.
    const bool hasRoom = !station->IsFull() || (canSqueezeIn && station->occupants.size() == 1);
    return station->id <= myPlayerClass->idStationOccupied || !hasRoom;
  });
  return candidates;
}

std::vector<Ref<StationClass>> IAScript::SelectionnerLesStationsProches(int range) const {
  std::vector<Ref<StationClass>> candidates = AvoirListeStationLibre();
  std::erase_if(candidates, [&](const Ref<StationClass>& station) {
    // From station 10 with a range of 7, station 17 is still near and 18 is not.
    return station->id - myPlayerClass->idStationOccupied > range;
  });
  return candidates;
}

int IAScript::ValueByProfile(IAProfil profile, int asPrimary, int asSecondary, int otherwise) const {
  return primaryProfil == profile ? asPrimary : secondaryProfil == profile ? asSecondary : otherwise;
}

int IAScript::BaseValueOf(const StationClass& station) const {
  using enum StationClass::Stations;
  if (station.TakesCoins() && myPlayerClass->piece() < 1) return 0;
  switch (station.type) {
    case Panorama:
      // This also guards the lookup below, which would dereference null for an unknown landscape:
      // the last argument is evaluated whichever profile matches.
      if (PanoramaComplet(station.nom)) return 0;
      // With neither profile matching, a landscape gains worth as it grows: at level 2 it counts
      // 50 + 15 * 2 = 80.
      return ValueByProfile(Profile::CollectionPanorama, 100, 70,
                            50 + 15 * FindLandscape(station.nom)->LevelOf(*myPlayerClass));
    case SourceChaude:
      return ValueByProfile(Profile::CollectionSourceChaude, 69, 60, 50);
    case Temple:
      return ValueByProfile(Profile::OffrandeTemple, 100, 70, 50);
    case Echoppe:
      return ValueByProfile(Profile::CollectionSouvenir, 100, 70, 50);
    case Rencontre:
      return ValueByProfile(Profile::CollectionRencontre, 100, 70, 50);
    case Relais:
      return kLeastValue;
    case Ferme:
      return 50;
    case Default:
      return 0;
  }
}

int IAScript::CalculerValeurStation(const Ref<StationClass>& station) const {
  const int base = BaseValueOf(*station);
  // Zero means that the station is not to be chosen, so it must return before the floor below
  // could lift it to 30.
  if (base == 0) return 0;
  // A base of 100 three steps away gives 100 - 30 = 70; a base of 50 four steps away would give 10
  // and is raised to 30.
  return std::max(base - kCostOfAStep * (station->id - myPlayerClass->idStationOccupied), kLeastValue);
}

// Candidates come nearest first, and a further one pays for its extra distance a second time.
Ref<StationClass> IAScript::SelectionnerLaMeileureStationLaPlusProche(int range) const {
  Ref<StationClass> best;
  for (const Ref<StationClass>& station : SelectionnerLesStationsProches(range)) {
    const int value = CalculerValeurStation(station);
    if (value < 1) continue;
    // Say the best is one step away with a base of 50, so worth 40. A station three steps away
    // with a base of 100 is worth 70, less 20 for the two further steps, and 50 beats 40. With a
    // base of 70 it comes to 40 - 20 = 20 and loses. A tie keeps the nearer one.
    if (!best || value - kCostOfAStep * (station->id - best->id) > CalculerValeurStation(best))
      best = station;
  }
  return best;
}

Ref<StationClass> IAScript::SelectionnerFermeQuandPlusDePieces() const {
  Ref<StationClass> furthest;
  for (const Ref<StationClass>& station : SelectionnerLesStationsProches(kFarmRange)) {
    // The loop does not stop at the first farm, so the last one within range wins, which is the
    // furthest.
    if (station->type == StationClass::Stations::Ferme) furthest = station;
  }
  return furthest;
}

Ref<StationClass> IAScript::SelectionnerUneStationAuHasard(int range) const {
  const std::vector<Ref<StationClass>> candidates = SelectionnerLesStationsProches(range);
  const int rank = Random::Range(0, range);
  // The draw can miss: with three candidates, rank 2 gives the second, while 0 or 5 gives none and
  // leaves ChooseTarget to fall back on the nearest legal station.
  return rank >= 1 && rank <= int(candidates.size()) ? candidates[rank - 1] : nullptr;
}

Ref<StationClass> IAScript::NearestLegalStation() const {
  for (const Ref<StationClass>& station : AvoirListeStationLibre()) {
    if (IsWorthEntering(*station, *myPlayerClass)) return station;
  }
  return nullptr;
}
