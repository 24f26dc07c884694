#pragma once

#include "Scripts/Class/CardClass.h"

// One traveller and his power.
class CharacterClass : public Component {
 public:
  enum class CharacterName {
    Pellardin,
    Ostrane,
    Vadrel,
    Tamberlo,
    Quillon,
    Brevanco,
    Lunedrix,
    Corvesti,
    Falbrin,
    Orlevant,
    Neutre,
    Drusk,
    Peyl,
    Morvath,
    Skellibrand,
    Ansefor,
    Tolvering
  };

  // Runs the power of p's traveller, when it needs nothing but the player.
  static void PouvoirCallMethod(const Ref<PlayerClass>& p);

  // A power's panel opens for a local human only; its effect applies in any case.
  static void Pouvoir_Pellardin(const Ref<PlayerClass>& p);
  static void Pouvoir_Ostrane(const Ref<PlayerClass>& p);
  static void Pouvoir_Vadrel(const Ref<PlayerClass>& p);
  static void Pouvoir_Tamberlo(const Ref<PlayerClass>& p);
  static void Pouvoir_Quillon(const Ref<PlayerClass>& p);
  static void Pouvoir_Brevanco(const Ref<PlayerClass>& p, const Ref<CardClass>& c);
  static void Pouvoir_Lunedrix(const Ref<PlayerClass>& p, Cards cards);
  static void Pouvoir_Corvesti(const Ref<PlayerClass>& p);
  static void Pouvoir_Falbrin(const Ref<PlayerClass>& p);
  static void Pouvoir_Orlevant(const Ref<PlayerClass>& p);
  static void Pouvoir_Drusk(const Ref<PlayerClass>& p, const Ref<CardClass>& c);
  static void Pouvoir_Peyl(const Ref<PlayerClass>& p);
  static void Pouvoir_Morvath(const Ref<PlayerClass>& p);
  static void Pouvoir_Skellibrand(const Ref<PlayerClass>& p);
  static void Pouvoir_Ansefor(const Ref<PlayerClass>& p);

  std::string Name() const;
  // What the players read on his plates: his name, but for the neutral traveller, who has none of his own.
  std::string ShownName() const;
  // Gives the sash and scarf of a traveller's model his player's colour.
  static void Dye(SceneObject& model, Color color);

  CharacterName nom = CharacterName::Pellardin;
  int pieces = 0;  // starting coins
  Picture image, portrait, collectionportrait;
  Prefab modele;
  std::string pouvoirDescription, pouvoirSummary;  // text keys: the power in full, and in a few words
  Picture pouvoirIcon;
};

using Travellers = std::vector<Ref<CharacterClass>>;

template <>
inline constexpr std::array kEnumNames<CharacterClass::CharacterName>{
    "Pellardin", "Ostrane", "Vadrel", "Tamberlo", "Quillon", "Brevanco",    "Lunedrix", "Corvesti", "Falbrin",
    "Orlevant",  "Neutre",  "Drusk",  "Peyl",     "Morvath", "Skellibrand", "Ansefor",  "Tolvering"};

inline std::string CharacterClass::Name() const {
  return NameOf(nom);
}
