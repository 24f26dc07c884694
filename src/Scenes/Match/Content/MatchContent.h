#pragma once

#include "Platform/Scene/Service.h"
#include "Scripts/Class/StationClass.h"

struct StationKind {
  const char* slug;  // in road.json, and in the ids of its pictures, sounds and models
  StationClass::Stations type;
  const char* name;
};

inline constexpr std::array<StationKind, 9> kStationKinds{{
    {"inn", StationClass::Stations::Relais, "Relais"},
    {"shop", StationClass::Stations::Echoppe, "Echoppe"},
    {"temple", StationClass::Stations::Temple, "Temple"},
    {"spring", StationClass::Stations::SourceChaude, "Source Chaude"},
    {"farm", StationClass::Stations::Ferme, "Ferme"},
    {"encounter", StationClass::Stations::Rencontre, "Rencontre"},
    {"riziere", StationClass::Stations::Panorama, "Panorama Riziere"},
    {"montagne", StationClass::Stations::Panorama, "Panorama Montagne"},
    {"mer", StationClass::Stations::Panorama, "Panorama Mer"},
}};

struct StationRecord {
  const StationKind* kind;
  bool isDouble;
};

// The printed side of one card.
struct CardRecord {
  int id = 0;
  CardClass::Categories category{};
  std::string name;
  std::string art;  // the slug of its picture and model
  std::string text;
  int price = 0;
  int points = 0;
  bool isLegendary = false;
  CardClass::Familles family{};
  CardClass::Rencontres encounter{};
  CardClass::Panorama landscape{};
  CardClass::Accomplissements achievement{};
  CardClass::Calligraphy calligraphy{};
  CardClass::Amulet amulet{};
};

struct TravellerRecord {
  CharacterClass::CharacterName name;
  int coins;
  std::string powerKey, summaryKey;
};

// The tables of content/tables, read and checked once a launch. A fault throws a StartupError.
class MatchContent : public WorldService {
 public:
  MatchContent();

  std::vector<StationRecord> road;
  std::vector<CardRecord> cards;
  std::vector<int> dieFaces;
  std::vector<TravellerRecord> travellers;  // in roster order, the neutral one among them

 private:
  void ReadRoad();
  void ReadCards();
  void ReadTravellers();
};
