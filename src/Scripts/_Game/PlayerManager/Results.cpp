/*
 * Settles the match: it hands out the end achievements, scores the temple, ranks the players and
 * stores the local score. The Classement methods each rebuild one cached list through Ranked and
 * return a reference to it, so a later call of the same method replaces what an earlier caller
 * holds. The achievement methods all go through Leaders, which recounts the cards first, and
 * Award, which gives the card to each leader.
 */
#include <ranges>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Category = CardClass::Categories;
using Achievement = CardClass::Accomplissements;
using Counter = int PlayerClass::*;

// Indexed by shared rank, not by player. The fifth rank scores 0, and the length of the array also
// ends the loop in ResultatTemple.
constexpr std::array kTemplePointsByRank{10, 7, 4, 2, 0};

void Recount(PlayerClass& p) {
  // The neutral traveller is treated as owning no cards. His counters are therefore 0, and he can
  // never reach the minimum of 1 that Leaders asks for.
  const auto cardsOf = [&](Category category) { return p.isNeutre ? Cards() : p.CardsOf(category); };
  p.howmanySourcesChaudes = int(cardsOf(Category::SourceChaude).size());
  p.howmanySouvenirs = int(cardsOf(Category::Echoppe).size());
  p.howmanyRencontres = int(cardsOf(Category::Rencontre).size());
  p.howmanyCoinRepas = 0;
  // Adds up what the meals cost, not how many there are: meals of 1 and 3 coins count as 4.
  for (const Ref<CardClass>& meal : cardsOf(Category::Relais)) p.howmanyCoinRepas += meal->cout;
}

// Nobody leads with nothing.
Players Leaders(const Players& list, Counter counter) {
  // Starting at 1 means that counts of 0, 0 and 0 give an empty list, while 3, 3 and 1 give the
  // two players with 3.
  int best = 1;
  for (const Ref<PlayerClass>& player : list) {
    Recount(*player);
    best = std::max(best, (*player).*counter);
  }
  Players leaders = list;
  std::erase_if(leaders, [&](const Ref<PlayerClass>& player) { return (*player).*counter < best; });
  return leaders;
}

// The card stays in its pile, since tied leaders all receive it.
void Award(const Players& leaders, Achievement kind) {
  for (const Ref<PlayerClass>& leader : leaders) {
    for (const Ref<CardClass>& card : GameManager::gm->accomplissements) {
      if (card->accomplissement == kind) PlayerManager::pmscript->AddCardToCollection(leader, card);
    }
  }
}

// Highest first; ties keep the order of the list.
template <class Key>
Players Ranked(const Players& list, Key key) {
  Players ranking;
  for (const Ref<PlayerClass>& player : list) {
    // Inserting at the upper bound puts an equal key behind those already there: keys 4, 7, 4 for
    // players one, two and three give two, one, three.
    ranking.insert(std::ranges::upper_bound(ranking, std::invoke(key, player), std::greater(), key), player);
  }
  return ranking;
}

template <class Key>
Players RankedWithoutNeutral(const Players& list, Key key) {
  Players ranking = Ranked(list, key);
  // CleanResultFromNeutre returns a reference to the local list, so the result has to leave here
  // by value.
  return PlayerManager::CleanResultFromNeutre(ranking);
}

// Pairs compare their first member first: the higher landscape level wins, and on equal levels the
// holder of that landscape's achievement comes before the others. The kind must be one that
// FindLandscape knows, since its result is dereferenced at once.
Players RankedByLandscape(const Players& list, CardClass::Panorama kind) {
  const Landscape& landscape = *FindLandscape(kind);
  return RankedWithoutNeutral(list, [&](const Ref<PlayerClass>& player) {
    return std::pair(landscape.LevelOf(*player),
                     PlayerManager::PlayerHaveAchievement(player, landscape.achievementName));
  });
}

void StoreScore(const PlayerClass& human) {
  const int points = human.pointDeVictoire();
  const bool online = GameManager::gm->onlineGame;
  // This test has to come before the write below, which creates ScoreOffline. With 40 stored and
  // an offline game of 55, ScoreCurrentGame becomes 55 and ScoreOffline 95; in the first offline
  // game only ScoreOffline is written.
  if (online || Prefs::Has("ScoreOffline")) Prefs::SetInt("ScoreCurrentGame", points);
  if (!online) Prefs::SetInt("ScoreOffline", Prefs::GetInt("ScoreOffline") + points);
  if (const auto services = GooglePlayFonctionnalitesScript::gpf)
    services->UpdateCharactersAchievement(human.personnage->Name());
}

}  // namespace

// Ties share a rank without using up the next: offerings 5, 5 and 3 score 10, 10 and 7.
void PlayerManager::ResultatTemple() {
  Players donors = players;
  for (const int points : kTemplePointsByRank) {
    const Ref<PlayerClass> best = WhichPlayerIsFirstAtTemple(donors);
    // The list is sorted out rank by rank, so the first empty or zero result means nobody further
    // down has offered anything either.
    if (!best || best->offrandeTemple <= 0) return;

    const auto sharesTheRank = [&](const Ref<PlayerClass>& donor) {
      return donor->offrandeTemple == best->offrandeTemple;
    };
    for (const Ref<PlayerClass>& donor : donors | std::views::filter(sharesTheRank)) {
      donor->pointsTempleAtEOG = points;
      // Each peer records pointsTempleAtEOG for the donation scene, but only the one with
      // authority adds the points to the score.
      if (GameManager::gm->HasAuthority()) AddNonCollectionPoints(donor, points);
    }
    // Removing the whole tied group makes the next pass find the next lower offering.
    std::erase_if(donors, sharesTheRank);
  }
}

Ref<PlayerClass> PlayerManager::WhichPlayerIsFirstAtTemple(const Players& list) {
  return list.empty() ? nullptr : *std::ranges::max_element(list, {}, &PlayerClass::offrandeTemple);
}

void PlayerManager::DistributionDesAccomplissements() {
  Log::Debug("Distribution des achievements.");
  ResultatSourceChaude();
  ResultatSouvenirs();
  ResultatRencontres();
  ResultatPieceRepas();
  // Calligraphies come last because Perfection pays 2 points for each achievement card, and those
  // are handed out by the calls above.
  if (GameManager::HasExpansion()) ResultatCalligraphies();
}

void PlayerManager::ResultatSourceChaude() {
  Award(WhichPlayerIsFirstAtAchievementSourcesChaudes(players), Achievement::SourceChaude);
}

void PlayerManager::ResultatSouvenirs() {
  Award(WhichPlayerIsFirstAtAchievementSouvenirs(players), Achievement::Echoppe);
}

void PlayerManager::ResultatRencontres() {
  Award(WhichPlayerIsFirstAtAchievementRencontres(players), Achievement::Rencontre);
}

void PlayerManager::ResultatPieceRepas() {
  Award(WhichPlayerIsFirstAtAchievementRepas(players), Achievement::Repas);
}

void PlayerManager::ResultatCalligraphies() {
  for (const Ref<PlayerClass>& player : players) {
    for (const Ref<CardClass>& card : player->collection) {
      if (card->callygraphy != CardClass::Calligraphy::Default)
        CalligraphyBonusPoints(player, NameOf(card->callygraphy));
    }
  }
}

Players PlayerManager::WhichPlayerIsFirstAtAchievementSourcesChaudes(const Players& list) {
  return Leaders(list, &PlayerClass::howmanySourcesChaudes);
}

Players PlayerManager::WhichPlayerIsFirstAtAchievementSouvenirs(const Players& list) {
  return Leaders(list, &PlayerClass::howmanySouvenirs);
}

Players PlayerManager::WhichPlayerIsFirstAtAchievementRencontres(const Players& list) {
  return Leaders(list, &PlayerClass::howmanyRencontres);
}

Players PlayerManager::WhichPlayerIsFirstAtAchievementRepas(const Players& list) {
  return Leaders(list, &PlayerClass::howmanyCoinRepas);
}

void PlayerManager::ClassementFinal() {
  StartRoutine(ShowAchievements());
  GameManager::gm->PlayEndingMusic();
  // An offline match without computer players is shown but not stored. StoreScore reads the points
  // from the player, so it need not wait for resultats, which the routine fills only after its
  // pauses.
  if (!GameManager::gm->onlineGame && howManyIAPlayers == 0) return;
  for (const Ref<PlayerClass>& player : players) {
    if (player->IsLocalHuman()) StoreScore(*player);
  }
}

void PlayerManager::GameOver() {
  if (UIManager::uim->classement_Panel->IsActive()) return;
  GameManager::gm->isGameOver = true;
  UIManager::uim->RunFinalScoring();
}

void PlayerManager::CalculateResultats() {
  // Points decide first, then the number of achievements: 70 points with 3 cards rank above 70
  // with 1. Players equal in both still get different ranks, in the order of the players list.
  const auto merit = [](const Ref<PlayerClass>& p) {
    return std::pair(p->pointDeVictoire(), HowManyAchievements(p));
  };
  int rank = 0;
  for (const Ref<PlayerClass>& player : RankedWithoutNeutral(players, merit)) {
    // A player who already has a final rank is skipped, so a second call does not add him to
    // resultats twice.
    if (player->classementfinal != 0) continue;
    player->classementfinal = ++rank;
    resultats.push_back(player);
  }
}

int PlayerManager::HowManyAchievements(const Ref<PlayerClass>& p) {
  return int(p->CardsOf(Category::Accomplissements).size());
}

bool PlayerManager::PlayerHaveAchievement(const Ref<PlayerClass>& p, const std::string& achievementname) {
  return std::ranges::count(p->CardsOf(Category::Accomplissements), achievementname, &CardClass::nom) > 0;
}

// Keeps the neutral traveller, unlike the other rankings. The positions written here are all
// different, so offerings of 5, 5 and 3 give 1, 2 and 3, whereas TempleRankOf lets ties share a
// rank.
const Players& PlayerManager::ClassementTemple() {
  classementTemple = Ranked(players, &PlayerClass::offrandeTemple);
  int position = 0;
  for (const Ref<PlayerClass>& donor : classementTemple) donor->classementPlayerTemple = ++position;
  return classementTemple;
}

const Players& PlayerManager::ClassementRiziere() {
  return classementRiziere = RankedByLandscape(players, CardClass::Panorama::Riziere);
}

const Players& PlayerManager::ClassementMontagne() {
  return classementMontagne = RankedByLandscape(players, CardClass::Panorama::Montagne);
}

const Players& PlayerManager::ClassementMer() {
  return classementMer = RankedByLandscape(players, CardClass::Panorama::Mer);
}

// Reads the counter as it stands, without recounting; after a change of cards,
// RefreshHowManyCardTypeForPlayers has to run first. The same holds for the shop, hot spring and
// meal rankings below.
const Players& PlayerManager::ClassementRencontre() {
  return classementRencontre = RankedWithoutNeutral(players, &PlayerClass::howmanyRencontres);
}

const Players& PlayerManager::ClassementShop() {
  return classementShop = RankedWithoutNeutral(players, &PlayerClass::howmanySouvenirs);
}

const Players& PlayerManager::ClassementSourceChaude() {
  return classementSourceChaude = RankedWithoutNeutral(players, &PlayerClass::howmanySourcesChaudes);
}

const Players& PlayerManager::ClassementRelais() {
  return classementRelais = RankedWithoutNeutral(players, &PlayerClass::howmanyCoinRepas);
}

const Players& PlayerManager::ClassementPointsDeVictoire() {
  return classementVictoire = RankedWithoutNeutral(players, &PlayerClass::pointDeVictoire);
}

void PlayerManager::RefreshHowManyCardTypeForPlayers() {
  for (const Ref<PlayerClass>& player : players) Recount(*player);
}

Players& PlayerManager::CleanResultFromNeutre(Players& results) {
  std::erase_if(results, [](const Ref<PlayerClass>& player) { return player->isNeutre; });
  return results;
}

void PlayerManager::SetSkipAIAnims() {
  skipAnimAI = !skipAnimAI;
  Prefs::SetInt("isFastAI", skipAnimAI);
  const Ref<PlayerClass> mover = UIManager::uim->currentPlayer;
  // Only a computer's turn runs fast. Outside one, switching either way leaves the game at its own pace; once
  // the match is over the end scenes keep theirs, though the last mover may have been a computer.
  const bool computerIsPlaying =
      GameManager::gm->gameLaunched && !GameManager::gm->isGameOver && mover && mover->isIA;
  Time::SetScale(skipAnimAI && computerIsPlaying ? kFastTimeScale : 1);
}
