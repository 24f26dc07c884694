#pragma once

#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Support/WorldTest.h"

// The preferences that the menu would have written.
struct MatchSetup {
  int humans = 1;
  int computers = 2;
  std::string traveller = "Vadrel";  // the first human's; the others get travellers whose powers open nothing
  bool reversed = false;             // laid out as an online master's switch or an old saved game has it
  bool expansion = false;
};

// A test in the real scene "mainLocal".
class MatchTest : public WorldTest {
 public:
  using Traveller = CharacterClass::CharacterName;
  using Kind = StationClass::Stations;

  // Writes the preferences and loads the scene, which starts the match as it would for a player.
  void Load(const MatchSetup& setup);
  // Loads, skips any traveller choice and runs until the opening is over. Human 1 moves first.
  void Start(const MatchSetup& setup = {});

  static GameManager& Game() { return *GameManager::gm; }
  static PlayerManager& Manager() { return *PlayerManager::pmscript; }
  static UIManager& Interface() { return *UIManager::uim; }
  static TurnRecord& Turn() { return Manager().turn; }
  static Ref<PlayerClass> Player(int id) { return Manager().FindPlayerWithId(id); }
  static Ref<StationClass> Station(int id) { return PlateauManager::pm->FindStationByID(id); }
  // The first station called `nom` ("Temple", "Panorama Mer") beyond the station `after`.
  static Ref<StationClass> StationNamed(const std::string& nom, int after = 0);
  static Ref<CardClass> Card(const std::string& nom) { return Game().CardsNamed(nom).at(0); }

  // Arrangements, none of which runs an effect.
  static void Become(const Ref<PlayerClass>& player, Traveller traveller);
  static void Put(const Ref<PlayerClass>& player, const Ref<StationClass>& station);
  static void GiveTurnTo(const Ref<PlayerClass>& player);
  // Takes a card of that name out of its draw pile and into his collection.
  static Ref<CardClass> Give(const Ref<PlayerClass>& player, const std::string& nom);
  // Moves a card of that name to the top of its draw pile.
  static Ref<CardClass> Stack(const std::string& nom);

  // Gives him the turn and makes the move.
  static bool Move(const Ref<PlayerClass>& player, const Ref<StationClass>& station);
  // False when the turn is still the same after a minute.
  bool RunUntilNextTurn();
};
