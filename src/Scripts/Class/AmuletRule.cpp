/*
 * Decides when an amulet may be used from one constant table, whose rows tie a card name to a
 * PlayerClass flag, a test of the player and two refusal texts. All and Find hand out the rows
 * themselves, so their pointers stay good for the whole run. UsableCardOf then looks in a player's
 * collection for the card that a row stands for.
 */
#include "Scripts/Class/AmuletRule.h"

#include "Scripts/_Game/PlayerManager.h"

namespace {

// A player without a current station counts as not at an inn.
bool IsAtInn(const PlayerClass& player) {
  return player.stationActuelle && player.stationActuelle->IsInn();
}

bool IsAhead(const PlayerClass& player) {
  // Compares addresses, so a copy of the leading player would not count as ahead.
  return PlayerManager::pmscript->WhoIsAheadOnTheRoad().Pointer() == &player;
}

// All lists the rows in this order. Devotion and Fortune test isNotMoveYet in opposite ways, so at
// a given moment just one of the two is allowed.
constexpr AmuletRule kRules[]{
    {"Devotion", &PlayerClass::isDevotionAmuletActivated,
     [](const PlayerClass& p) { return !p.isNotMoveYet; },
     "Le joueur n'est pas à l'intérieur d'une station, il ne peut donc pas utiliser cette amulette pour le "
     "moment.",
     "TextKeys.Amulet.DevotionRefused"},
    {"Fortune", &PlayerClass::isFortuneAmuletActivated, [](const PlayerClass& p) { return p.isNotMoveYet; },
     "Le joueur s'est déjà déplacé ce tour et ne peut donc pas utiliser l'amulette Fortune.",
     "TextKeys.Amulet.FortuneRefused"},
    {"Friendship", &PlayerClass::isFriendshipAmuletActivated, [](const PlayerClass&) { return true; }, "",
     ""},
    {"Health", &PlayerClass::isHealthAmuletActivated,
     [](const PlayerClass& p) { return !p.isNotMoveYet && !IsAtInn(p); },
     "Le joueur est dans un Relais et ne peut dont pas utiliser l'amulette Santé.",
     "TextKeys.Amulet.HealthRefused"},
    {"Hospitality", &PlayerClass::isHospitalityAmuletActivated,
     [](const PlayerClass& p) { return p.isFirst && IsAtInn(p); },
     "Le joueur n'est pas dans un Relais, il ne peut donc pas utiliser l'amulette Hospitalité.",
     "TextKeys.Amulet.HospitalityRefused"},
    {"Vitality", &PlayerClass::isVitalityAmuletActivated,
     [](const PlayerClass& p) { return IsAhead(p) && !IsAtInn(p); },
     "Le joueur n'est pas en tête sur la route ou est présent sur une station Relais. L'amulette Vitalité ne "
     "peut donc pas être utilisée.",
     "TextKeys.Amulet.VitalityRefused"},
};

}  // namespace

std::span<const AmuletRule> AmuletRule::All() {
  return kRules;
}

const AmuletRule* AmuletRule::Find(std::string_view name) {
  // The match is exact, capitals included; an unknown name gives null.
  const auto* rule = std::ranges::find(kRules, name, &AmuletRule::name);
  return rule == std::end(kRules) ? nullptr : rule;
}

Ref<CardClass> AmuletRule::UsableCardOf(const PlayerClass& player) const {
  Ref<CardClass> usable;
  for (const Ref<CardClass>& card : player.collection) {
    // The loop goes on after a match, so a later card replaces an earlier one.
    if (card->nom == name && !card->isPurchasedThisTurn) usable = card;
  }
  return usable;
}
