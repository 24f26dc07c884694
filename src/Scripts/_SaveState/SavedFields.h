/*
 * Ties the tags of the save file to the members they belong to, so that writing, reading and
 * loading all walk the same tables. SavedGame holds the values by position: entry i of its
 * numbers, flags, indices or piles belongs to row i of the matching table. A tag is part of the
 * file format, so renaming one makes existing files lack that value.
 */
#pragma once

#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"

// The fields that are saved just as they are, with their tags. A tag that is not `required` came with the
// expansion, and a file may lack it.
template <class Owner, class T>
struct SavedField {
  // Appended to the player's prefix: "_ordre" of player 2 is stored as "PlayerID2_ordre".
  const char* tag;
  T Owner::* field;
  bool required = true;
};

// These are read as counts, so a negative value makes the file unreadable. A missing tag that is
// not required gives 0.
inline constexpr auto kPlayerNumbers = std::to_array<SavedField<PlayerClass, int>>({
    {"_ordre", &PlayerClass::ordre},
    {"_offrandeTemple", &PlayerClass::offrandeTemple},
    {"_pointDeVictoireNonCollection", &PlayerClass::pointDeVictoireNonCollection},
    {"_niveauPanoramaMer", &PlayerClass::niveauPanoramaMer},
    {"_niveauPanoramaMontagne", &PlayerClass::niveauPanoramaMontagne},
    {"_niveauPanoramaRiziere", &PlayerClass::niveauPanoramaRiziere},
    {"_niveauCerisier", &PlayerClass::niveauCerisier, false},
    {"_nbAmulets", &PlayerClass::nbAmulets, false},
});

// A missing flag that is not required gives false.
inline constexpr auto kPlayerFlags = std::to_array<SavedField<PlayerClass, bool>>({
    {"_isFirst", &PlayerClass::isFirst},
    {"_abilityUsedThisTurn", &PlayerClass::abilityUsedThisTurn, false},
    {"_isDevotionAmuletActivated", &PlayerClass::isDevotionAmuletActivated, false},
    {"_isHospitalityAmuletActivated", &PlayerClass::isHospitalityAmuletActivated, false},
    {"_isFriendshipAmuletActivated", &PlayerClass::isFriendshipAmuletActivated, false},
    {"_isHealthAmuletActivated", &PlayerClass::isHealthAmuletActivated, false},
    {"_isFortuneAmuletActivated", &PlayerClass::isFortuneAmuletActivated, false},
    {"_isVitalityAmuletActivated", &PlayerClass::isVitalityAmuletActivated, false},
});

// Unlike the numbers above, these are read without a range, and `required` is not consulted for
// them.
inline constexpr auto kComputerIndices = std::to_array<SavedField<IAScript, int>>({
    {"_indiceCollectionAccessoire", &IAScript::indiceCollectionAccessoire},
    {"_indiceCollectionComplete", &IAScript::indiceCollectionComplete},
    {"_indiceCollectionCulture", &IAScript::indiceCollectionCulture},
    {"_indiceCollectionNourriture", &IAScript::indiceCollectionNourriture},
    {"_indiceCollectionVetement", &IAScript::indiceCollectionVetement},
});

// The size is stored under countTag and the id of card i under indexTag followed by i: three meals
// give "repas_number" 3 and "repas_index0" to "repas_index2". `required` concerns countTag; once
// that is there, the ids are read for the whole count.
struct SavedPile {
  const char* countTag;
  const char* indexTag;
  Cards GameManager::* pile;
  bool required = true;
};

inline constexpr auto kSavedPiles = std::to_array<SavedPile>({
    {"rencontres_number", "rencontres_index", &GameManager::rencontres},
    {"sources_number", "sources_index", &GameManager::sourceschaudes},
    {"souvenirs_number", "souvenirs_index", &GameManager::souvenirs},
    {"repas_number", "repas_index", &GameManager::repas},
    {"accomplissements_number", "accomplissements_index", &GameManager::accomplissements},
    {"savedRepas_number", "savedrepas_index", &GameManager::savedRepas},
    {"calligraphies_number", "calligraphies_index", &GameManager::calligraphies, false},
    {"souvenirslegendaires_number", "souvenirslegendaires_index", &GameManager::souvenirslegendaires, false},
    {"amulets_number", "amulets_index", &GameManager::amulets, false},
    {"bathouses_number", "bathouses_index", &GameManager::bathouses, false},
    {"cerisier_number", "cerisier_index", &GameManager::cerisier, false},
});
