/*
 * Compares what the interface draws with the state of the match and with recounts from the cards,
 * and throws a PlayFailure at the first difference. Eyes::Look keeps what it saw on its last call
 * and so decides what is worth reading now: the board after a change, a view once it is open and
 * drawn, the end scenes and the traveller choice when they are new or a while has passed.
 * AuditWhatIsDrawn reads the board, the end scenes and the choice without such memory. The checks
 * share a Reading, one snapshot of the drawn elements, and let an undrawn element pass unless they
 * are told that it must show.
 */
#include "Check/Robot/Eyes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "Check/Robot/Drawn.h"
#include "Check/Robot/Hand.h"
#include "Check/Robot/Ranks.h"
#include "Check/Robot/Recount.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;

constexpr double kSettling = 1;  // seconds between two readings of the same sight

// A player has no traveller until one is chosen, and failures can be reported before that.
std::string Who(const PlayerClass& player) {
  return fmt::format("player {} ({})", player.id,
                     player.personnage ? player.personnage->Name() : "no traveller");
}

[[noreturn]] void Fail(const SceneObject& element, std::string_view shows, std::string_view expected) {
  throw PlayFailure(fmt::format("\"{}\" shows \"{}\", not {}", element.Path(), shows, expected));
}

[[noreturn]] void FailUnseen(const SceneObject& element, std::string_view expected) {
  throw PlayFailure(fmt::format("\"{}\" is not drawn, though it should show {}", element.Path(), expected));
}

// Empty words are no number, and neither is one with a sign or a space: "12" passes, "-3" does
// not.
bool IsNumber(std::string_view words) {
  return !words.empty() && std::ranges::all_of(words, [](unsigned char c) { return std::isdigit(c); });
}

// The parameters are unsigned because std::tolower is undefined for negative values, which the
// bytes of accented letters can be as plain char.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A name as the game keeps it, not as a player reads it. Every traveller but the neutral one is called by it.
bool IsInternalName(std::string_view words) {
  return std::ranges::any_of(kEnumNames<Traveller>,
                             [&](const char* name) { return SameLetters(words, name); });
}

// Finds the word only where no letter touches it on either side: "Mer" is found in "la Mer." but
// not in "Merci". After a near miss the search goes on one character further, so a later whole
// word is still found.
bool HasWord(std::string_view words, std::string_view word) {
  for (size_t at = words.find(word); at != words.npos; at = words.find(word, at + 1)) {
    const size_t end = at + word.size();
    const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(words[at - 1]));
    if (starts && (end == words.size() || !std::isalpha(static_cast<unsigned char>(words[end])))) return true;
  }
  return false;
}

// A traveller's name in another case than his own, or the neutral traveller's, which no player reads.
bool IsMisspeltName(std::string_view words) {
  // The neutral traveller's internal name is refused anywhere in a text. The other names are
  // judged only when they make up the whole text, so a sentence that contains one passes.
  if (HasWord(words, NameOf(Traveller::Neutre))) return true;
  return std::ranges::any_of(kEnumNames<Traveller>, [&](std::string_view name) {
    return SameLetters(words, name) && words != name;
  });
}

bool NamesTraveller(std::string_view words, const CharacterClass& traveller) {
  if (words.empty() || words.find("TextKeys.") != words.npos || IsNumber(words)) return false;
  // The neutral traveller is called by his name in the language shown, which no other label may stand for.
  if (traveller.nom == Traveller::Neutre)
    return !IsInternalName(words) && words == Translate("TextKeys.Traveller.Neutre");
  // The comparison is exact, so the right name in another case fails here too.
  return words == traveller.Name();
}

// What belongs on his plate, and whose traveller he is.
std::string NameOfTraveller(const CharacterClass& traveller) {
  std::string name =
      fmt::format("\"{}\"", traveller.nom == Traveller::Neutre ? Translate("TextKeys.Traveller.Neutre")
                                                               : traveller.Name());
  // Players are matched by the identity of their traveller object, not by its name. Nothing is
  // added when no player has this traveller, as for one still on offer at the choice.
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (player->personnage.Pointer() != &traveller) continue;
    const char* kind = player->isNeutre ? "the neutral" : player->isIA ? "computer" : "human";
    name += fmt::format(", for {} player {}", kind, player->id);
  }
  return name;
}

// The snapshot is taken when a Reading is built and does not change afterwards, though the match
// objects it is compared with are read live. Build a new one for each look, and do not let the
// game run in between.
struct Reading {
  const Drawn drawn;

  // A null root gives null, so lookups can be chained and the checks decide at the end whether a
  // missing element matters.
  Ref<SceneObject> Under(const Ref<SceneObject>& root, std::string_view path) const {
    return root ? root->TryFind(path) : nullptr;
  }

  // A missing or undrawn element is a failure only with mustShow. A drawn one must name the
  // traveller in either case.
  void Name(const Ref<SceneObject>& element, const CharacterClass& traveller, bool mustShow = false) const {
    if (!element && mustShow) throw PlayFailure("Nothing is there to show " + NameOfTraveller(traveller));
    if (!element) return;
    const std::optional<std::string> shown = drawn.TextOf(*element);
    if (!shown) {
      if (mustShow) FailUnseen(*element, NameOfTraveller(traveller));
      return;
    }
    if (!NamesTraveller(*shown, traveller)) Fail(*element, *shown, NameOfTraveller(traveller));
  }

  // Compares the words, not their value: for 7 only "7" passes, while "07", "7 " and "+7" fail. As
  // with Name, mustShow decides whether an element that is missing or not drawn is a failure.
  void Number(const Ref<SceneObject>& element, int expected, std::string_view what,
              bool mustShow = false) const {
    if (!element && mustShow)
      throw PlayFailure(fmt::format("Nothing is there to show {}, {}", expected, what));
    if (!element) return;
    const std::optional<std::string> shown = drawn.TextOf(*element);
    if (!shown) {
      if (mustShow) FailUnseen(*element, fmt::format("{}, {}", expected, what));
      return;
    }
    if (*shown != std::to_string(expected)) Fail(*element, *shown, fmt::format("{}, {}", expected, what));
  }

  // There is no mustShow here: a picture that is missing or not drawn passes, and only a wrong one
  // fails.
  void Picture(const Ref<SceneObject>& element, const ::Picture& expected, std::string_view what) const {
    const std::optional<::Picture> shown = element ? drawn.PictureOf(*element) : std::nullopt;
    if (shown && *shown != expected) Fail(*element, shown->id, fmt::format("\"{}\", {}", expected.id, what));
  }

  // Anywhere on screen: no text key, and no traveller called as the game keeps him.
  void NoKeys() const {
    drawn.ForEachText([](const SceneObject& element, const Text& text) {
      if (text.text.find("TextKeys.") != std::string::npos) Fail(element, text.text, "the text of that key");
      if (IsMisspeltName(text.text)) Fail(element, text.text, "a traveller's name as a player reads it");
    });
  }
};

// A points counter must agree with the match and with the recount from the cards.
void Points(const Reading& eyes, const Ref<SceneObject>& element, const PlayerClass& player,
            bool mustShow = false) {
  // The two comparisons catch different mistakes: the first a counter that lags behind the match,
  // the second a match whose own total disagrees with the cards. The neutral player gets only the
  // first.
  eyes.Number(element, player.pointDeVictoire(), "the points of " + Who(player), mustShow);
  if (!player.isNeutre)
    eyes.Number(element, RecountPoints(player), "the recount of " + Who(player), mustShow);
}

// The board

// Whose portrait the screen shows: one's own online; on a shared device the mover's; else the one human's.
const PlayerClass* PortraitOwner() {
  // Null means that nobody in particular is expected on the portrait, and Board then leaves it
  // unchecked.
  const PlayerManager& match = *PlayerManager::pmscript;
  const auto found = [&](const auto& matches) -> const PlayerClass* {
    const auto player = std::ranges::find_if(match.players, matches);
    return player == match.players.end() ? nullptr : player->Pointer();
  };
  if (GameManager::gm->onlineGame) {
    return found([](const auto& player) { return player->id == GameManager::gm->yourPlayerIdOnNetwork; });
  }
  const auto seats = std::ranges::count_if(match.players, [](const auto& player) { return !player->isIA; });
  // With two or more seats that no computer plays, the portrait follows the turn. Between turns
  // there is no mover to compare it with, hence null.
  if (seats > 1) return match.turn.IsOpen() ? match.turn.Mover().Pointer() : nullptr;
  return found([](const auto& player) { return !player->isIA; });
}

// While the neutral traveller is on turn, his inset shows a human who stands furthest ahead.
void NeutralInset(const Reading& eyes, const Ref<SceneObject>& portrait, const PlayerClass& owner) {
  const Ref<SceneObject> inset = eyes.Under(portrait, "PlayerNeutreInfos_Panel/Portrait");
  const std::optional<Picture> shown = inset ? eyes.drawn.PictureOf(*inset) : std::nullopt;
  if (!shown) return;
  // The inset belongs to the neutral's turn, so seeing it beside any other owner is a failure in
  // itself, whatever it shows.
  if (!owner.isNeutre) Fail(*inset, shown->id, "nothing while " + Who(owner) + " is on the portrait");
  int furthest = -1;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (!player->isNeutre) furthest = std::max(furthest, player->idStationOccupied);
  }
  // Several players can share the furthest station, and the face of any of them is accepted. With
  // players at 4, 7 and 7, both of those at 7 pass and the one at 4 fails.
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    const bool leads = !player->isNeutre && player->idStationOccupied == furthest;
    if (leads && player->personnage && player->personnage->portrait == *shown) return;
  }
  Fail(*inset, shown->id, "the portrait of the human furthest ahead");
}

void Portrait(const Reading& eyes, const PlayerClass& owner) {
  // Before the choice there is no traveller to compare with, and the lines below would follow a
  // null reference.
  if (!owner.personnage) return;
  const Ref<SceneObject> panel = UIManager::uim->portraitJoueur_Panel;
  const Ref<SceneObject> portrait = eyes.Under(panel, "Portrait");
  // The large portrait uses collectionportrait, while medallions and the inset use portrait; the
  // two are separate pictures of one traveller.
  eyes.Picture(portrait, owner.personnage->collectionportrait, "the portrait of " + Who(owner));
  eyes.Number(eyes.Under(portrait, "Infos_Panel/Coin_Text"), owner.piece(), "the coins of " + Who(owner));
  Points(eyes, eyes.Under(portrait, "Infos_Panel/Baluchon_Text"), owner);
  eyes.Number(eyes.Under(portrait, "Infos_Panel/Offrande_Text"), owner.offrandeTemple,
              "the offerings of " + Who(owner));
  eyes.Name(eyes.Under(panel, "PouvoirInfos_Panel/Name_Text"), *owner.personnage);
  NeutralInset(eyes, portrait, owner);
}

void Medallion(const Reading& eyes, const Ref<PlayerClass>& seat) {
  const Ref<SceneObject> medallion = UIManager::uim->MedallionOf(seat);
  const PlayerClass& player = *seat;
  // A player may have no medallion or no traveller yet; neither is a failure here.
  if (!medallion || !player.personnage) return;
  eyes.Picture(medallion->TryFind("Medaillon"), player.personnage->portrait,
               "the portrait of " + Who(player));
  // The neutral's medallion is checked for its face only.
  if (!player.isNeutre) Points(eyes, medallion->TryFind("Score/MedaillonScore_Text"), player);
}

// Once the match is over the board's interface is left as it was: the last inn's meal and the final scoring
// change the points behind it.
void Board(const Reading& eyes) {
  const GameManager& game = *GameManager::gm;
  // canvas_UI is tested through the whole tree, because a hidden parent hides the board as well.
  if (!game.gameLaunched || game.isGameOver || !UIManager::uim->canvas_UI->IsActiveInTree()) return;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) Medallion(eyes, player);
  if (const PlayerClass* owner = PortraitOwner()) Portrait(eyes, *owner);
}

// The views a player opens: a collection and the objectives

int CountOf(const PlayerClass& player, CardClass::Categories category) {
  return int(
      std::ranges::count(player.collection, category, [](const auto& card) { return card->categorie; }));
}

// Adds up the cost on the meal cards in the collection, not the coins that left the purse. Two
// meals of cost 1 and 3 give 4.
int SpentOnMeals(const PlayerClass& player) {
  int coins = 0;
  for (const Ref<CardClass>& card : player.CardsOf(CardClass::Categories::Relais)) coins += card->cout;
  return coins;
}

// The player whose face this picture is, by his portrait or his collection's portrait.
const PlayerClass* Pictured(const Reading& eyes, const Ref<SceneObject>& element,
                            Picture CharacterClass::* face) {
  // A face that is not drawn gives null, and the callers skip that row or view. A face that is
  // drawn but belongs to no player throws instead, so null never stands for a wrong picture.
  const std::optional<Picture> shown = element ? eyes.drawn.PictureOf(*element) : std::nullopt;
  if (!shown) return nullptr;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (player->personnage && (*player->personnage).*face == *shown) return player.Pointer();
  }
  Fail(*element, shown->id, "the face of a traveller on the road");
}

void CollectionView(const Reading& eyes) {
  const Ref<SceneObject> left = eyes.Under(UIManager::uim->collection_Panel, "Background_Image/Left_Panel");
  // The owner is taken from the face on the view and not from the turn, since a player may look at
  // another's collection. The name and the figures must then all agree with that face.
  const PlayerClass* owner =
      Pictured(eyes, eyes.Under(left, "Voyageur_Image"), &CharacterClass::collectionportrait);
  if (!owner) return;
  eyes.Name(eyes.Under(left, "Voyageur_Image/Text"), *owner->personnage);
  eyes.Number(eyes.Under(left, "Coin_Image/Text"), owner->piece(), "the coins of " + Who(*owner));
  eyes.Number(eyes.Under(left, "Temple_Image/Text"), owner->offrandeTemple,
              "the offerings of " + Who(*owner));
  Points(eyes, eyes.Under(left, "Point_Image/Text"), *owner);
}

// The standings by points, best first, each with the match's and the recount's points and coins.
void Standings(const Reading& eyes, const Ref<SceneObject>& top) {
  // The largest int lets the first row hold any score. Rows without a drawn face are skipped and
  // leave this bound as it was.
  int above = std::numeric_limits<int>::max();
  for (int k = 1; k <= PlayerManager::kMaxTravellers; ++k) {
    const Ref<SceneObject> row = eyes.Under(top, fmt::format("Player{}_Panel", k));
    const PlayerClass* player = Pictured(eyes, eyes.Under(row, "Medaillon"), &CharacterClass::portrait);
    if (!player) continue;
    if (player->isNeutre) Fail(*row, Who(*player), "a traveller who plays for points");
    // Once a row shows a face, its points must show too. Its coins are compared only if they are
    // drawn.
    Points(eyes, eyes.Under(row, "Points/Text"), *player, true);
    eyes.Number(eyes.Under(row, "Pieces/Text"), player->piece(), "the coins of " + Who(*player));
    const int points = RecountPoints(*player);
    // Equal points may follow each other: 41, 41, 38 passes, while 38, 41 fails at the second row.
    // The order is judged by the recount, so it does not rest on the match's own totals.
    if (points > above)
      Fail(*row, std::to_string(points), fmt::format("at most {}, the points above", above));
    above = points;
  }
}

// The name is both part of the path of the contest's panel and the word used in failures, so it
// has to match the scene. The score function takes no state but the player.
struct Contest {
  const char* name;
  int (*score)(const PlayerClass& player);
};

// A contest that is not in this table is not checked. The functions capture nothing, which lets
// them convert to plain function pointers.
const Contest kContests[]{
    {"Temple", [](const PlayerClass& p) { return p.offrandeTemple; }},
    {"Riziere", [](const PlayerClass& p) { return p.niveauPanoramaRiziere; }},
    {"Montagne", [](const PlayerClass& p) { return p.niveauPanoramaMontagne; }},
    {"Mer", [](const PlayerClass& p) { return p.niveauPanoramaMer; }},
    {"Rencontre", [](const PlayerClass& p) { return CountOf(p, CardClass::Categories::Rencontre); }},
    {"Shop", [](const PlayerClass& p) { return CountOf(p, CardClass::Categories::Echoppe); }},
    {"SourceChaude", [](const PlayerClass& p) { return CountOf(p, CardClass::Categories::SourceChaude); }},
    {"Relais", SpentOnMeals},
};

// Each contest's leaders, best first, with what the cards give each of them.
void Contests(const Reading& eyes, const Ref<SceneObject>& content) {
  // The bound starts afresh for each contest, since scores of different contests have nothing to
  // do with each other.
  for (const Contest& contest : kContests) {
    int above = std::numeric_limits<int>::max();
    for (int k = 1; k <= PlayerManager::kMaxTravellers; ++k) {
      const Ref<SceneObject> row =
          eyes.Under(content, fmt::format("Objectif_{}_Panel/Player{}_Classement_Panel", contest.name, k));
      const PlayerClass* player = Pictured(eyes, eyes.Under(row, "Medaillon"), &CharacterClass::portrait);
      if (!player) continue;
      const int score = contest.score(*player);
      // The score must be drawn wherever a leader's face is, and it is recomputed from the player,
      // not taken from a ranking that the match keeps.
      eyes.Number(eyes.Under(row, "Score/Text"), score,
                  fmt::format("the score of {} in {}", Who(*player), contest.name), true);
      // A player with nothing in a contest may not be listed as a leader. Scores of 3, 3, 1 pass,
      // while 3, 0 and 1, 3 both fail at the second row.
      if (score <= 0 || score > above)
        Fail(*row, std::to_string(score), fmt::format("more than 0 and at most {}, the score above", above));
      above = score;
    }
  }
}

void ObjectivesView(const Reading& eyes) {
  const Ref<SceneObject> card = eyes.Under(UIManager::uim->achievements_Panel, "Background_Image");
  Standings(eyes, eyes.Under(card, "Top_Panel"));
  Contests(eyes, eyes.Under(card, "Content_Panel"));
}

// The end scenes

// The player whose traveller stands among these models.
const PlayerClass* OnStage(const Ref<SceneObject>& models) {
  if (!models) return nullptr;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    // The models are named after the traveller's name as the game keeps it, with "Mesh_" in front.
    const Ref<SceneObject> model =
        player->personnage ? models->TryFind("Mesh_" + player->personnage->Name()) : nullptr;
    // A model may be there but switched off, so finding it is not enough. With several switched
    // on, the first in the order of the players is returned.
    if (model && model->IsActive()) return player.Pointer();
  }
  return nullptr;
}

// For scenes that must have somebody on stage: where OnStage would answer null, this throws, so
// callers can use the result without a test.
const PlayerClass& Cast(const Ref<SceneObject>& models) {
  const PlayerClass* player = OnStage(models);
  if (!player) throw PlayFailure(fmt::format("\"{}\" shows none of the players", models->Path()));
  return *player;
}

// The scene is a pointer to a member of UIManager, so the table can be built without a manager,
// and the scene is looked up in the current one when it is needed.
struct Award {
  Ref<SceneObject> UIManager::* scene;
  const char* card;
  int (*count)(const PlayerClass& player);
};

// The card names are compared letter by letter with those of the winner's cards, so they must stay
// exactly as the cards spell them.
const Award kAwards[]{
    {&UIManager::sceneCollector, "Le Plus de Souvenirs",
     [](const PlayerClass& p) { return CountOf(p, CardClass::Categories::Echoppe); }},
    {&UIManager::sceneGourmet, "Le Plus de valeur Repas", SpentOnMeals},
    {&UIManager::sceneChatterbox, "Le Plus de Rencontres",
     [](const PlayerClass& p) { return CountOf(p, CardClass::Categories::Rencontre); }},
    {&UIManager::sceneBather, "Le Plus de Sources",
     [](const PlayerClass& p) { return CountOf(p, CardClass::Categories::SourceChaude); }},
};

void AwardScene(const Reading& eyes, const Award& award, const Ref<SceneObject>& scene) {
  const PlayerClass& winner = Cast(scene->TryFind("Personnage_Mesh"));
  eyes.Name(scene->TryFind("Winner/Name_Text"), *winner.personnage, true);
  int most = 0;
  // The neutral player is left out of the maximum, so he cannot raise the mark that a winner has
  // to reach.
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (!player->isNeutre) most = std::max(most, award.count(*player));
  }
  const bool holds =
      std::ranges::any_of(winner.collection, [&](const auto& card) { return card->nom == award.card; });
  // The winner must hold the award's card, the award needs a count above zero, and nobody may have
  // more. On a tie, say 4, 4 and 2, either of the two with 4 passes as long as the card is his.
  if (!holds || most == 0 || award.count(winner) != most) {
    throw PlayFailure(fmt::format("\"{}\" honours {} with {} of {} at most, holding the card: {}",
                                  scene->Path(), Who(winner), award.count(winner), most, holds));
  }
}

void Donor(const Reading& eyes, const Ref<SceneObject>& row, const Ranks& ranks) {
  const PlayerClass& donor = Cast(row->TryFind("Personnage_Mesh"));
  const Ref<SceneObject> infos = row->TryFind("Canvas_TempleScore/Infos_Panel");
  // Rank 0 stands for a donor who offered nothing, which is why the medal below is treated in two
  // ways.
  const int rank = ranks.at(&donor);
  eyes.Name(eyes.Under(infos, "Name_Text"), *donor.personnage, true);
  eyes.Number(eyes.Under(infos, "Cartouche_Achievement/Bonus_PV"), donor.offrandeTemple,
              "the offerings of " + Who(donor), true);
  const Ref<SceneObject> points = eyes.Under(infos, "Cartouche/Bonus_PV");
  eyes.Number(points, donor.pointsTempleAtEOG, "the temple points of " + Who(donor), true);
  // The same text is held against a second figure, what the recounted rank pays, so a wrong total
  // in the match cannot pass by being drawn faithfully. It needs no mustShow, because the line
  // before has already thrown if the text is not drawn.
  eyes.Number(points, TemplePointsOfRank(rank),
              fmt::format("what temple rank {} of {} pays", rank, Who(donor)));
  const Ref<SceneObject> medal = row->TryFind("Canvas_TempleScore/Rank_Text");
  // A ranked donor is done here. What follows applies to rank 0, where the medal may be missing or
  // hidden but must not show any words.
  if (rank > 0) return eyes.Number(medal, rank, "the temple rank of " + Who(donor), true);
  if (const std::optional<std::string> shown = medal ? eyes.drawn.TextOf(*medal) : std::nullopt) {
    Fail(*medal, *shown, "no rank for " + Who(donor) + ", who offered nothing");
  }
}

void DonorsScene(const Reading& eyes, const Ref<SceneObject>& scene) {
  const Ranks ranks = RecountTempleRanks();
  std::vector<const PlayerClass*> shown;
  for (int k = 1; k <= PlayerManager::kMaxTravellers; ++k) {
    const Ref<SceneObject> row = scene->TryFind(fmt::format("Personnage{}", k));
    if (!row || !row->IsActive()) continue;
    Donor(eyes, row, ranks);
    // OnStage cannot give null here, since Donor has just found a player among the same models and
    // would have thrown otherwise.
    shown.push_back(OnStage(row->TryFind("Personnage_Mesh")));
  }
  const auto offered = [](const PlayerClass* player) { return player->offrandeTemple; };
  // Sorting a copy by address brings a player shown twice next to himself, where adjacent_find
  // sees it. The original keeps the order on screen for the test of the offerings.
  std::vector<const PlayerClass*> unique = shown;
  std::ranges::sort(unique);
  // Equal offerings may stand side by side: 6, 6, 2 is in order, 2, 6 is not. The count is held
  // against all players, the neutral included.
  if (!std::ranges::is_sorted(shown, std::greater(), offered) ||
      std::ranges::adjacent_find(unique) != unique.end() ||
      shown.size() != PlayerManager::pmscript->players.size()) {
    throw PlayFailure(
        fmt::format("\"{}\" shows {} donors out of order, twice, or not all of the {} travellers",
                    scene->Path(), shown.size(), PlayerManager::pmscript->players.size()));
  }
}

// A score board of the podium shows its rank by a number, or the first by a crown.
void ShownRank(const Reading& eyes, const SceneObject& board, int rank, const PlayerClass& player) {
  const std::string expected = fmt::format("rank {} of {}", rank, Who(player));
  const Ref<SceneObject> crown = board.TryFind("Crown");
  // A drawn crown settles the matter: it is right for rank 1 and wrong for any other, and the
  // number is then not read.
  if (crown && eyes.drawn.Shows(*crown)) {
    if (rank != 1) Fail(*crown, "a crown", expected);
    return;
  }
  const Ref<SceneObject> number = board.TryFind("Rank_Text");
  // Without a crown the number has to be drawn, even for rank 1. The failure names the whole
  // board, because the number itself may not exist.
  if (!number || !eyes.drawn.TextOf(*number)) FailUnseen(board, expected);
  eyes.Number(number, rank, "the rank of " + Who(player));
}

void Podium(const Reading& eyes, const Ref<SceneObject>& scene) {
  const Ranks ranks = RecountFinalRanks();
  size_t ranked = 0;
  for (int k = 1; k <= PlayerManager::kMaxTravellers; ++k) {
    const Ref<SceneObject> board = scene->TryFind(fmt::format("Score_{}", k));
    if (!board || !board->IsActive()) continue;
    // Board and traveller are paired by place: Score_2 has to describe whoever stands on
    // Personnage_2.
    const PlayerClass& player = Cast(scene->TryFind(fmt::format("Travelers/Personnage_{}", k)));
    ++ranked;
    eyes.Name(board->TryFind("Name_Text"), *player.personnage, true);
    Points(eyes, board->TryFind("Cartouche_PV/Score_text"), player, true);
    const int rank = ranks.at(&player);
    // This compares the match with the recount, not with the screen, so a wrong ranking is
    // reported as such before the drawn rank is looked at.
    if (player.classementfinal != rank) {
      throw PlayFailure(
          fmt::format("The match ranks {} {}, the rules {}", Who(player), player.classementfinal, rank));
    }
    ShownRank(eyes, *board, rank, player);
  }
  // Entries with rank 0 do not count as ranked. Comparing the totals catches a ranked traveller
  // whose board never came up, which the loop alone would pass over.
  const auto travellers = std::ranges::count_if(ranks, [](const auto& entry) { return entry.second > 0; });
  if (ranked != size_t(travellers)) {
    throw PlayFailure(fmt::format("\"{}\" ranks {} of the {} travellers", scene->Path(), ranked, travellers));
  }
}

void EndScenes(const Reading& eyes) {
  const UIManager& ui = *UIManager::uim;
  // Playing again takes the players away while the podium waits for the next match.
  if (PlayerManager::pmscript->players.empty() || PlayerManager::pmscript->resultats.empty()) return;
  for (const Award& award : kAwards) {
    // The member access binds tighter than .*, so this reads award.scene first and then applies
    // that member pointer to ui.
    if ((ui.*award.scene)->IsActiveInTree()) AwardScene(eyes, award, ui.*award.scene);
  }
  if (ui.sceneTempleDonation->IsActiveInTree()) DonorsScene(eyes, ui.sceneTempleDonation);
  if (ui.sceneFinal->IsActiveInTree()) Podium(eyes, ui.sceneFinal);
}

// The traveller choice

const CharacterClass* TravellerNamed(std::string_view name) {
  // Only an exact name matches; null tells the caller that the words name no traveller of the
  // list.
  for (const Ref<CharacterClass>& traveller : GameManager::gm->allvoyageurs) {
    if (traveller->Name() == name) return traveller.Pointer();
  }
  return nullptr;
}

const CharacterClass* TravellerPictured(const Picture& picture) {
  // A copy, so that adding the neutral traveller does not change the game's own list. He may be
  // null, hence the test in the loop.
  Travellers cast = GameManager::gm->allvoyageurs;
  cast.push_back(GameManager::gm->voyageurneutre);
  for (const Ref<CharacterClass>& traveller : cast) {
    if (traveller && traveller->image == picture) return traveller.Pointer();
  }
  return nullptr;
}

// On a shared device the humans choose in turn, and are called by the order in which they do.
void Prompt(const Reading& eyes) {
  const Ref<SceneObject> words = eyes.Under(UIManager::uim->youChoose_feedback, "Image/Text");
  const std::optional<std::string> shown = words ? eyes.drawn.TextOf(*words) : std::nullopt;
  // Online there is no such order among the humans on one device, so the prompt is not checked
  // there.
  if (!shown || GameManager::gm->onlineGame) return;
  int humans = 0;
  int waiting = 0;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (player->isIA || player->isNeutre) continue;
    ++humans;
    waiting += !player->personnage;
  }
  // Once every human has a traveller nobody is left to be called, and words still on screen are
  // not held against anyone.
  if (waiting == 0) return;
  std::string number;
  // Takes the digits out of the sentence, so the check works in any language that writes them as 0
  // to 9. All digits are joined, so a second number in the words would make it fail.
  std::ranges::copy_if(*shown, std::back_inserter(number), [](unsigned char c) { return std::isdigit(c); });
  // With 3 humans of whom 2 still have no traveller, 3 - 2 + 1 gives 2: the second human is
  // choosing.
  const int chooser = humans - waiting + 1;
  if (number != std::to_string(chooser)) {
    Fail(*words, *shown, fmt::format("a call to player {} of the {} humans", chooser, humans));
  }
}

void Stands(const Reading& eyes, const Ref<SceneObject>& scene) {
  for (const auto& [stand, coins] :
       {std::pair{"ChoixGauche", "Coins_L"}, std::pair{"ChoixDroite", "Coins_R"}}) {
    // The name comes first because it tells whose starting coins to expect. A stand without a
    // drawn name is skipped, coins and all.
    const Ref<SceneObject> name = eyes.Under(scene, fmt::format("{}/WorldCanvas/Personnage_Text", stand));
    const std::optional<std::string> shown = name ? eyes.drawn.TextOf(*name) : std::nullopt;
    if (!shown) continue;
    const CharacterClass* traveller = TravellerNamed(*shown);
    if (!traveller) Fail(*name, *shown, "the name of a traveller on offer");
    eyes.Number(eyes.Under(scene, fmt::format("{}/FondChoix/{}/WorldCanvasCoin/Coin_Text", stand, coins)),
                traveller->pieces, fmt::format("the starting coins of {}", traveller->Name()));
  }
}

void WaitingRow(const Reading& eyes, const Ref<SceneObject>& scene) {
  for (int k = 1; k <= PlayerManager::kMaxTravellers; ++k) {
    const Ref<SceneObject> image =
        scene->TryFind(fmt::format("WaitingChoix/Personnage_Images/Personnage_Image{}", k));
    // The faces of this row are sprites in the scene, not interface images, so Drawn does not hold
    // them. They are read from the component, whether or not they can be seen.
    const Ref<SpriteRenderer> sprite = image ? image->TryGet<SpriteRenderer>() : nullptr;
    if (!sprite || !sprite->picture) continue;
    const CharacterClass* traveller = TravellerPictured(sprite->picture);
    // A picture that belongs to no traveller is passed over, not reported.
    if (!traveller) continue;
    eyes.Name(scene->TryFind(fmt::format(
                  "WaitingChoix/Personnage_Meshs/Personnage_Mesh{}/shadow/Canvas/PlayerName_Text", k)),
              *traveller);
  }
}

// The waiting row is read only when the caller says that it has settled; the prompt and the stands
// are compared at once.
void Choice(const Reading& eyes, bool rowSettled) {
  const Ref<SceneObject> scene = UIManager::uim->sceneChoixPersonnage;
  if (!scene->IsActiveInTree()) return;
  Prompt(eyes);
  Stands(eyes, scene);
  if (rowSettled) WaitingRow(eyes, scene);
}

// Every place of the waiting row has its traveller.
bool IsRowFull() {
  const Ref<SceneObject> scene = UIManager::uim->sceneChoixPersonnage;
  if (!scene->TryFind("WaitingChoix")->IsActive()) return false;
  // Counts the places that this match uses, up to the most there can be. With 3 players, places 4
  // and above may stay empty.
  for (int k = 1; k <= std::min(PlayerManager::pmscript->howManyPlayers, PlayerManager::kMaxTravellers);
       ++k) {
    const Ref<SceneObject> image =
        scene->TryFind(fmt::format("WaitingChoix/Personnage_Images/Personnage_Image{}", k));
    const Ref<SpriteRenderer> sprite = image ? image->TryGet<SpriteRenderer>() : nullptr;
    if (!sprite || !sprite->picture) return false;
  }
  return true;
}

// What is up, told apart well enough that a new sight is read at once.
std::string Sight() {
  const UIManager& ui = *UIManager::uim;
  std::string sight;
  const auto note = [&](const Ref<SceneObject>& scene, std::string_view models) {
    if (!scene->IsActiveInTree()) return;
    sight += scene->Name();
    // The id of whoever is on stage joins the scene's name, so the same scene with another player
    // counts as a new sight.
    if (const PlayerClass* player = OnStage(scene->TryFind(models))) sight += std::to_string(player->id);
  };
  for (const Award& award : kAwards) note(ui.*award.scene, "Personnage_Mesh");
  note(ui.sceneTempleDonation, "Personnage1/Personnage_Mesh");
  note(ui.sceneFinal, "Travelers/Personnage_1");
  if (ui.sceneChoixPersonnage->IsActiveInTree()) {
    // Adding the chooser makes the sight change when the next player's turn to choose comes; 0
    // stands for no chooser.
    const Ref<PlayerClass>& chooser = ui.currentPlayerVoyageurSelection;
    sight += fmt::format("choice{}", chooser ? chooser->id : 0);
  }
  // Empty when none of these scenes is up, which Look takes as nothing to read.
  return sight;
}

// Every purse, score and offering of the match, and whose portrait is up.
std::string Counters() {
  // The result is only compared with the previous one, so its wording is free, but any figure that
  // should trigger a reading of the board must be part of it.
  const PlayerClass* owner = PortraitOwner();
  std::string counters = fmt::format("portrait {};", owner ? owner->id : 0);
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    counters += fmt::format(" {}: {} {} {};", player->id, player->piece(), player->pointDeVictoire(),
                            player->offrandeTemple);
  }
  // With the interface's state included, the board is read again when it comes back, even if no
  // figure has changed meanwhile.
  return counters + fmt::format("interface {}", UIManager::uim->canvas_UI->IsActiveInTree());
}

// Whose collection is open, drawn or not; nothing when none is.
std::string OpenCollection() {
  const Ref<SceneObject>& view = UIManager::uim->collection_Panel;
  // Tests the panel's own switch, not the whole tree, so the view counts as open before it can be
  // seen. Look passes the visibility separately.
  if (!view->IsActive()) return {};
  // The picture tells the owners apart, so going from one collection straight to another counts as
  // opening a new view.
  return "collection of " + view->Find<Image>("Background_Image/Left_Panel/Voyageur_Image")->picture.id;
}

std::string OpenObjectives() {
  // One fixed word is enough, as this view has no owner; it is due again after it has been closed
  // and reopened.
  return UIManager::uim->achievements_Panel->IsActive() ? "objectives" : "";
}

}  // namespace

void AuditWhatIsDrawn(bool waitingRowSettled) {
  // These objects may not exist yet, as at the menu, and then there is nothing to compare.
  if (!UIManager::uim || !PlayerManager::pmscript || !GameManager::gm) return;
  const Reading eyes{Drawn()};
  // This covers every drawn text, including those that none of the later checks look at, so it
  // holds outside a match scene too.
  eyes.NoKeys();
  Board(eyes);
  EndScenes(eyes);
  Choice(eyes, waitingRowSettled);
}

bool Eyes::View::IsDue(std::string open, bool hasChanged, bool isDrawn) {
  // Another view, or none, starts over: the other members go back to their defaults. Closing gives
  // an empty name, so opening the same view again counts as new.
  if (open != opened) *this = {.opened = std::move(open)};
  // Stays set for as long as this view is open. Once the match has moved on behind it, the view is
  // not compared any more, even if it had not been read yet.
  isOutdated = isOutdated || hasChanged;
  // A view opened but not yet drawn is not due. When it is drawn on a later call it is due once,
  // and isRead then keeps it from being due again until it is reopened.
  const bool isDue = !opened.empty() && !isRead && !isOutdated && isDrawn;
  isRead = isRead || isDue;
  return isDue;
}

void Eyes::Look() {
  if (!UIManager::uim || !PlayerManager::pmscript || !GameManager::gm) return;
  // Taken on every call, so a change is noticed on the first look after it.
  std::string counters = Counters();
  const bool hasCounted = counters != counters_;
  // Stored before anything is read, so the same change does not make the board due twice.
  counters_ = std::move(counters);
  // Each change that a visit makes is read off the interface in the frame after it; a view once, when drawn.
  const bool isBeingScored = GameManager::gm->isGameOver && PlayerManager::pmscript->resultats.empty();
  // IsDue keeps track of opening and closing, so it must be called for both views on every look,
  // not just when something else is due. Folding the calls into the condition below would skip
  // some of them.
  const bool readsCollection = collection_.IsDue(OpenCollection(), hasCounted || isBeingScored,
                                                 UIManager::uim->collection_Panel->IsActiveInTree());
  const bool readsObjectives = objectives_.IsDue(OpenObjectives(), hasCounted || isBeingScored,
                                                 UIManager::uim->achievements_Panel->IsActiveInTree());
  // Walking the whole interface costs time, so a snapshot is taken only when there is something to
  // read from it.
  if (hasCounted || readsCollection || readsObjectives) {
    const Reading eyes{Drawn()};
    if (hasCounted) Board(eyes);
    if (readsCollection) CollectionView(eyes);
    if (readsObjectives) ObjectivesView(eyes);
  }
  const std::string sight = Sight();
  const bool rowFull = UIManager::uim->sceneChoixPersonnage->IsActiveInTree() && IsRowFull();
  // Any empty place resets the wait to -1. Otherwise the time of the first full look is kept, not
  // moved forward, or the row would never count as settled.
  if (!rowFull)
    rowFullSince_ = -1;
  else if (rowFullSince_ < 0)
    rowFullSince_ = Time::Now();
  // Online the others' names come a moment after their travellers.
  const bool settled = rowFull && (!GameManager::gm->onlineGame || Time::Now() - rowFullSince_ >= kSettling);
  // An unchanged sight is read again after kSettling: one read at 10.0 is skipped until 11.0,
  // while a different sight is read at once.
  if (sight.empty() || (sight == lastSight_ && Time::Now() < nextLookAt_)) return;
  lastSight_ = sight;
  nextLookAt_ = Time::Now() + kSettling;
  // This takes a snapshot of its own and reads the board again as well, besides the scenes that
  // made the look due.
  AuditWhatIsDrawn(settled);
}
