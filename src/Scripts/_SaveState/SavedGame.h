#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Scripts/_Game/IAScript.h"

class TagStore;

// Everything a saved match holds, apart from any scene.
struct SavedGame {
  struct Card {
    int id = 0;
    CardClass::Categories category{};
    int copies = 1;
    int shokuninItem = -1;  // the id of the souvenir that this craftsman gave
  };

  struct Computer {
    IAScript::Voyageur voyageur{};
    IAScript::IAProfil primaryProfil{}, secondaryProfil{};
    IAScript::IAEconomie economyProfil{};
    std::array<int, 5> indices{};  // in the order of kComputerIndices
  };

  struct Position {
    int idStationOccupied = 0;
    int stationId = 0;
    bool isLastArrived = false;
    Vec3 point;
    Quat rotation;
    Vec3 scale{1};
    int arrival = 0;  // his place among the station's occupants
  };

  struct Player {
    int id = 0;
    int seat = 0;  // his place in the list of players, which breaks ties
    CharacterClass::CharacterName traveller{};
    Color couleur;
    int pieces = 0;
    int ordreRelais = 0;
    std::array<int, 8> numbers{};  // in the order of kPlayerNumbers
    std::array<bool, 8> flags{};   // in the order of kPlayerFlags
    std::vector<Card> collection;
    bool isNeutre = false;
    std::optional<Computer> computer;
    Position position;
  };

  // What saving this thread's match now would write.
  static SavedGame OfRunningMatch();
  // None when a tag is missing or the tags do not make a match that can go on.
  static std::optional<SavedGame> Read(const TagStore& store);
  void Write(TagStore& store) const;

  int ComputerCount() const;
  int HumanCount() const;

  std::vector<Player> players;                            // by id, from 1
  std::array<std::optional<std::vector<int>>, 11> piles;  // card ids, top first, in the order of kSavedPiles
  int day = 1;
  bool reversed = false;
  bool expansion = false;
};
