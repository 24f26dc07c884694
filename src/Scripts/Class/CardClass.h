#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/EnumNames.h"

class CardClass;
class PlayerClass;

using Cards = std::vector<Ref<CardClass>>;

// One card of any pile, and the effects that apply a card to a player.
class CardClass : public Component {
 public:
  enum class Categories {
    Default,
    Panorama,
    SourceChaude,
    Rencontre,
    Relais,
    Echoppe,
    Accomplissements,
    Temple
  };
  enum class Familles { Default, None, Nourriture, Vetement, Accessoire, Culture, Legendary };
  enum class Rencontres { Default, None, Samurai, Kuge, Miko, Shokunin, Annaibito };
  enum class Panorama { Default, None, Riziere, Montagne, Mer, Cerisier };
  enum class Accomplissements {
    Default,
    None,
    Rencontre,
    SourceChaude,
    Echoppe,
    Repas,
    PanoramaMer,
    PanoramaRiziere,
    PanoramaMontagne
  };
  enum class Calligraphy { Default, Contemplation, Foresight, Perfection, Patience, Nostalgia, Fasting };
  enum class Amulet { Default, Devotion, Hospitality, Vitality, Friendship, Fortune, Health };

  static constexpr int kSamuraiPoints = 3;

  // Encounters, called on the encounter card itself.
  void EffetRencontre(const Ref<PlayerClass>& p, Rencontres kind);
  void EffetRencontreSpecialOnline(const Ref<PlayerClass>& p, Rencontres kind);
  static void AddSamouraiCard(const Ref<PlayerClass>& p, Ref<CardClass> c);
  static void AddKugeCard(const Ref<PlayerClass>& p, Ref<CardClass> c);
  static void AddMikoCard(const Ref<PlayerClass>& p, Ref<CardClass> c);
  static void AddShokunin(const Ref<PlayerClass>& p, Ref<CardClass> c);
  static void AddAnnaibitoCard(const Ref<PlayerClass>& p, Ref<CardClass> c);

  // Every peer takes a panorama step by itself, so the step sends nothing. Whoever causes one tells the
  // others the cause: the move, "EffetRencontre_Online" or "EnvoyerPellardinPanorama".
  static void EffetPanorama(const Ref<PlayerClass>& p, Ref<CardClass> c);
  static void AchievementPanorama(const Ref<PlayerClass>& p, Ref<CardClass> c);

  // A souvenir or a meal stays in `selectedCards` or `savedRepas`: the caller takes it out.
  static void AcheterSouvenir(const Ref<PlayerClass>& p, Ref<CardClass> c);
  static bool CanIBuyIt(const Ref<PlayerClass>& p, const Ref<CardClass>& c);
  static void EffetSourceChaude(const Ref<PlayerClass>& p, Ref<CardClass> c);
  static void EffetRepasRelais(const Ref<PlayerClass>& p, Ref<CardClass> c);

  // One of the four achievements that are only awarded when the journey is over.
  bool IsEndOfGameAchievement() const;

  int id = 0;
  Categories categorie = Categories::Default;
  Familles echoppeFamille = Familles::Default;
  Rencontres rencontreNom = Rencontres::Default;
  Panorama panorama = Panorama::Default;
  Accomplissements accomplissement = Accomplissements::Default;
  Calligraphy callygraphy = Calligraphy::Default;
  Amulet amulet = Amulet::Default;
  std::string nom;
  int cout = 0;
  int valeurVictoire = 0;
  int valeurSet = 0;  // the k-th souvenir of a family in a collection belongs to set k
  bool isLegendary = false;
  bool isPurchasedThisTurn = false;
  Picture sprite, familleSprite, iconCollection, iconprix, rencontreGain;
  Prefab modele;                 // a souvenir on the stall
  Prefab modeleRepasMenuRelais;  // a meal on the table
  std::string description;       // a text key for an encounter, plain text for an expansion card
  Ref<CardClass> shokuninItem;   // the souvenir that this craftsman gave
};

// How a list of cards travels and is saved.
std::vector<int> IdsOf(const Cards& cards);

template <>
inline constexpr std::array kEnumNames<CardClass::Categories>{
    "Default", "Panorama", "SourceChaude", "Rencontre", "Relais", "Echoppe", "Accomplissements", "Temple"};
template <>
inline constexpr std::array kEnumNames<CardClass::Familles>{"Default",    "None",    "Nourriture", "Vetement",
                                                            "Accessoire", "Culture", "Legendary"};
template <>
inline constexpr std::array kEnumNames<CardClass::Rencontres>{"Default", "None",     "Samurai",  "Kuge",
                                                              "Miko",    "Shokunin", "Annaibito"};
template <>
inline constexpr std::array kEnumNames<CardClass::Panorama>{"Default",  "None", "Riziere",
                                                            "Montagne", "Mer",  "Cerisier"};
template <>
inline constexpr std::array kEnumNames<CardClass::Accomplissements>{
    "Default", "None",        "Rencontre",       "SourceChaude",    "Echoppe",
    "Repas",   "PanoramaMer", "PanoramaRiziere", "PanoramaMontagne"};
template <>
inline constexpr std::array kEnumNames<CardClass::Calligraphy>{
    "Default", "Contemplation", "Foresight", "Perfection", "Patience", "Nostalgia", "Fasting"};
template <>
inline constexpr std::array kEnumNames<CardClass::Amulet>{"Default",    "Devotion", "Hospitality", "Vitality",
                                                          "Friendship", "Fortune",  "Health"};
