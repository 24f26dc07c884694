/*
 * Lists the messages that a peer accepts in an online game, and ties each to its handler. A
 * registration gives the message's name, the method to run, an authority that judges sender,
 * target and moment, and often a check of the arguments. The authorities are small predicates that
 * wrap one another, and they read the live game, table and room for each message. RegisterMessages
 * attaches both receivers and the turn source, then fills the tables group by group. A handler
 * with a new signature needs its check and its argument positions changed to match.
 */
#include "Scripts/_Game/Online/MessageTable.h"

#include <set>

#include "Platform/Net/Limits.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Time.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/Online/PlayerRecord.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

using Authority = NetworkIdentity::Authority;
using Stage = GameManager::Stage;
using Ids = std::vector<int>;
using Names = std::vector<std::string>;
using Name = const std::string&;

constexpr std::uint8_t kGameManager = 1;
constexpr std::uint8_t kPlayerManager = 2;

constexpr int kLargestChange = 20;  // of coins or points, at one go
constexpr int kLargestOffering = 3;
constexpr int kLargestTotal = 999;
constexpr int kLargestCollection = 200;  // far beyond any journey; five such still fit in a packet
// An upper bound on turns, given that a move goes at least one station forward: with 4 travellers
// and a last station of 50 it would be 4 * 50 + 1 = 201.
constexpr int kLastTurn = PlayerManager::kMaxTravellers * PlateauManager::kLastStation + 1;
constexpr float kLongestDelay = 60;
constexpr float kFarthestCoordinate = 1000;

GameManager& Game() {
  return *GameManager::gm;
}

PlayerManager& Table() {
  return *PlayerManager::pmscript;
}

// Who may send.

bool FromMaster(const Message& m) {
  // Looked up for each message, so a change of master takes effect at once.
  return m.sender == Service<RoomClient>().MasterClientId();
}

bool ToMaster(const Message& m) {
  return m.target == To::Master && Game().IsMasterClient();
}

// The master decides. His answers count only on a peer that is taking over his state.
bool Master(const Message& m) {
  // A recipient of 0 means that the message was not addressed to one peer alone.
  return FromMaster(m) && (m.recipient == 0 || Game().TakesMasterState());
}

bool Answer(const Message& m) {
  return FromMaster(m) && m.recipient != 0 && Game().TakesMasterState();
}

// Unlike Answer, this asks the room client whether the peer is catching up. The room state and the
// turn state use it.
bool AwaitedAnswer(const Message& m) {
  return FromMaster(m) && m.recipient != 0 && Service<RoomClient>().IsCatchingUp();
}

// A change that only some peers hear would set their copies apart.
bool ToEveryone(const Message& m) {
  return m.target != To::Master && m.recipient == 0;
}

// The turn number is compared first, so a late message is dropped before the mover is looked at.
// Computers are excluded because no peer plays them under its own id; their changes have to pass
// as the master's.
bool FromMover(const Message& m) {
  const TurnRecord& turn = Table().turn;
  return turn.IsCurrent(m.turn) && turn.Mover()->id == m.sender && !turn.Mover()->isIA &&
         !Game().HasTurnEnded();
}

// What belongs to a visit comes from its visitor, once he has moved.
bool Visitor(const Message& m) {
  // The master skips the other conditions. For a visitor the size limit stops a collection from
  // growing without end: at 199 cards he may still send, at 200 no longer.
  const TurnRecord& turn = Table().turn;
  return Master(m) || (FromMover(m) && ToEveryone(m) && turn.HasMoved() &&
                       std::ssize(turn.Mover()->collection) < kLargestCollection);
}

// The move and the end of a turn count for the turn they were sent in, and for no later one.
bool ThisTurn(const Message& m) {
  // The master is held to the turn number here, which Master alone does not ask. Otherwise a
  // delayed end of turn of his could end the following one.
  return m.recipient == 0 && (FromMover(m) || (FromMaster(m) && Table().turn.IsCurrent(m.turn)));
}

bool ThisMove(const Message& m) {
  return ThisTurn(m) && ToEveryone(m);
}

// The position must be that of an int in the handler's arguments, counted from 0; keep it in step
// with the signature.
bool NamesSender(const Message& m, std::size_t position) {
  return std::get<int>(m.arguments[position]) == m.sender;
}

// A change to the player whose id is that argument.
Authority VisitorHimself(std::size_t position = 0) {
  // The master may name any player, for instance a computer. Anyone else must be the visitor and
  // name himself: with position 2, the third argument has to be his own id.
  return [position](const Message& m) { return Master(m) || (Visitor(m) && NamesSender(m, position)); };
}

// Needs no turn, since travellers are chosen and nicknames sent outside a visit.
bool Himself(const Message& m) {
  return Master(m) || (NamesSender(m, 0) && ToEveryone(m));
}

Authority During(Stage stage, Authority authority) {
  // The stage is read when a message arrives, not when the table is built.
  return [stage, authority](const Message& m) { return Game().OnlineStage() == stage && authority(m); };
}

Authority BeforeTheBoard(Authority authority) {
  // The answer to a returning peer passes even after the launch, because he needs the same facts
  // that the others got before it.
  return [authority](const Message& m) { return Answer(m) || (!Game().gameLaunched && authority(m)); };
}

Authority InPlay(Authority authority) {
  return During(Stage::Playing, std::move(authority));
}

// For a message that makes its receiver send more than it got: a peer could have him expelled for flooding.
Authority Sparingly(Authority authority) {
  // An allowance per sender that refills with time. With 3 repeats of 2 seconds, three messages at
  // time 0 push his mark to 2, 4 and 6; a fourth is refused, since 6 is more than 4 ahead. At time
  // 2 the lead is 4 again and one more passes.
  return [authority, spentUntil = std::map<int, double>()](const Message& m) mutable {
    // Tested first, so that a message without authority uses up none of the allowance.
    if (!authority(m)) return false;
    const double now = Time::RealNow();
    double& spent = spentUntil[m.sender];
    if (spent - now > (NetLimits::kRepeats - 1) * NetLimits::kRepeatSeconds) return false;
    spent = std::max(spent, now) + NetLimits::kRepeatSeconds;
    return true;
  };
}

// What may be sent.

template <class T>
bool Within(T value, T low, T high) {
  return low <= value && value <= high;
}

// Taken from the size of the room and not from who is present, so the split between human and
// computer ids holds when somebody drops out.
int Humans() {
  return Service<RoomClient>().CurrentRoom().maxPlayers;
}

bool IsSeat(int id) {
  return Within(id, 1, Table().howManyPlayers);
}

bool IsTraveller(Name name) {
  return std::ranges::any_of(Game().allvoyageurs,
                             [&](const auto& traveller) { return traveller->Name() == name; });
}

// With room for 5 travellers and 2 humans, 0 to 3 computers are accepted.
bool IsComputerCount(int count) {
  return Within(count, 0, PlayerManager::kMaxTravellers - Humans());
}

bool IsStation(int id) {
  return Within(id, 0, PlateauManager::kLastStation);
}

bool IsTotal(int value) {
  return Within(value, 0, kLargestTotal);
}

bool IsChange(int /*player*/, int amount) {
  return Within(amount, -kLargestChange, kLargestChange);
}

bool IsOffering(int /*player*/, int coins) {
  return Within(coins, 0, kLargestOffering);
}

// One more than the largest number of travellers, so 6 ids when 5 can play.
bool IsTableOfMeals(const Ids& ids) {
  return std::ssize(ids) <= PlayerManager::kMaxTravellers + 1;
}

auto IsPileOf(CardClass::Categories category) {
  return [category](const Ids& ids, Name name) {
    // The name must match the pile that the message is for, and no id may occur twice: 4, 7, 4
    // makes a set of 2 out of 3 and is refused.
    return name == NameOf(category) && std::set(ids.begin(), ids.end()).size() == ids.size();
  };
}

bool IsLegalReplay(int stationId) {
  const Ref<StationClass> station = PlateauManager::pm->FindStationByID(stationId);
  // Comes before the mover is read; a move counts only while one is being chosen.
  if (!station || !Table().turn.IsChoosing()) return false;
  const PlayerClass& mover = *Table().turn.Mover();
  // The station must belong to the current day. A computer need only go forward, so from station
  // 12 it may reach 13 but not 12; a human's move has to pass the full rule.
  return MyExtensions::Contains(PlateauManager::pm->StationsOfDay(Table().idJourney), station) &&
         (mover.isIA ? stationId > mover.idStationOccupied : Table().IsLegalMove(mover, *station));
}

// Judged by the receiver's own table, so the end of the game is refused until his copy shows the
// last inn full.
bool IsJourneyOver() {
  return Table().IsEndInnFull();
}

// Two offers per human are expected, 6 for 3 humans, and none at stage 0. Computer ids may start
// at 1, so one may hold a human's seat; they are bounded by the count in this message and not by
// the table.
bool IsRoomState(int stage, int turn, bool, int nbIA, const Names& offers, const Ids& computers) {
  return Within(stage, 0, int(Stage::Scored)) && Within(turn, 0, kLastTurn) && IsComputerCount(nbIA) &&
         std::ssize(offers) == (stage == 0 ? 0 : 2 * Humans()) && std::ranges::all_of(offers, IsTraveller) &&
         std::ranges::all_of(computers, [&](int id) { return Within(id, 1, Humans() + nbIA); });
}

bool IsTurnState(int stage, int number, int mover, int phase, bool, bool, bool) {
  if (!Within(stage, 0, int(Stage::Scored))) return false;
  const bool everyoneIsOnTheRoad =
      std::ssize(Table().players) == Table().howManyPlayers &&
      std::ranges::all_of(Table().players, [](const auto& p) { return p->ordre > 0 && p->personnage; });
  // From Seated on, the players must already be complete here, with order, character and starting
  // inn. The turn state therefore has to come after the answers that restore them.
  if (stage >= int(Stage::Seated) && !(everyoneIsOnTheRoad && Table().startRelais)) return false;
  // Before Playing there is no turn yet, so number, mover and phase go unchecked.
  return stage < int(Stage::Playing) || (Within(number, 1, kLastTurn) && Table().FindPlayerWithId(mover) &&
                                         Within(phase, 1, int(TurnRecord::Phase::Leaving)));
}

// The tables.

void RegisterStart(GameManager& g) {
  using G = GameManager;
  const Authority waitingMaster = During(Stage::Waiting, Master);
  g.Receive("SendHowManyAIToClients", &G::SendHowManyAIToClients, waitingMaster, IsComputerCount);
  g.Receive("EndGameBeforeItStarts", &G::EndGameBeforeItStarts, waitingMaster);
  g.Receive("SetParcoursSens_Online", &G::SetParcoursSens_Online, waitingMaster);
  g.Receive("SendCharacterToPlayer", &G::SendCharacterToPlayer, BeforeTheBoard(Master),
            [](int id, Name one, Name two) {
              // Offers must arrive in order of id. With 4 names in voyageursToAvoid, 4 / 2 = 2, so
              // only id 3 is accepted.
              return id <= Humans() && id - 1 == std::ssize(Game().voyageursToAvoid) / 2 &&
                     IsTraveller(one) && IsTraveller(two);
            });
  g.Receive("SendCharacterIAToPlayers", &G::SendCharacterIAToPlayers, During(Stage::Choosing, Master),
            [](int seat, Name name) {
              // Seats count from 0 here, unlike the ids of IsSeat: with 3 humans among 5 players,
              // seats 3 and 4 are the computers'.
              return Within(seat, Humans(), Table().howManyPlayers - 1) && IsTraveller(name);
            });
  g.Receive("ChoseCharacter", &G::ChoseCharacter, During(Stage::Choosing, Himself),
            [](int id, Name name) { return Game().WasOffered(id, name) && !Table().FindPlayerWithId(id); });
  g.Receive("SendNicknameToOthers", &G::SendNicknameToOthers, Himself,
            [](int id, Name) { return IsSeat(id); });
  g.Receive("SendMasterClientIDToPlayers", &G::SendMasterClientIDToPlayers, Master, IsSeat);
  g.Receive("SetOrderPlayersOnline", &G::SetOrderPlayersOnline, BeforeTheBoard(Master));
  g.Receive("SetColorPlayersOnline", &G::SetColorPlayersOnline, BeforeTheBoard(Master));
  g.Receive("SendPlayerOrder", &G::SendPlayerOrder, BeforeTheBoard(Master),
            [](int, int order) { return IsSeat(order); });
  g.Receive("SendPlayerColor", &G::SendPlayerColor, BeforeTheBoard(Master),
            [](int, auto... channels) { return (Within(channels, 0.f, 1.f) && ...); });
  g.Receive("PlacerPlayersOnline", &G::PlacerPlayersOnline, During(Stage::Choosing, Master));
  g.Receive("ShowMiniMap", &G::ShowMiniMap, During(Stage::Seated, Master));
}

void RegisterRelay(GameManager& g) {
  using G = GameManager;
  // Uses ThisTurn and not ThisMove, because the end of a turn may be sent to the master alone.
  g.Receive("SendFinDeTourToPlayers", &G::SendFinDeTourToPlayers, InPlay(ThisTurn));
  g.Receive("AnnounceTurn", &G::AnnounceTurn, InPlay(Master), [](int number, int mover) {
    // Only the very next turn is accepted: at turn 7 that is 8, so a repeated or skipped
    // announcement is dropped.
    return number == Table().turn.Number() + 1 && Table().FindPlayerWithId(mover);
  });
  g.Receive("SendSetTimer", &G::SendSetTimer, InPlay(Master));
  g.Receive("RefreshFirstPlayerForAll", &G::RefreshFirstPlayerForAll, InPlay(Master));
  g.Receive("SendFinDeTourIAonRelais", &G::SendFinDeTourIAonRelais, InPlay(Master));
  g.Receive("SendGameOverToOthers", &G::SendGameOverToOthers, InPlay(Master), IsJourneyOver);
  g.Receive("SendFinDuGameToPlayers", &G::SendFinDuGameToPlayers, InPlay(Master), IsJourneyOver);
  g.Receive("EndGameTwoPlayers", &G::EndGameTwoPlayers, Master);
  g.Receive("IfPlayerConnectionFailed", &G::IfPlayerConnectionFailed, Master);
  g.Receive("IfPlayerReconnectedInTime", &G::IfPlayerReconnectedInTime, Master);
  g.Receive("AddPanorama", &G::AddPanorama, InPlay(VisitorHimself()),
            [](int, Name name) { return FindLandscape(name) != nullptr; });
}

void RegisterCards(GameManager& g) {
  using G = GameManager;
  using enum CardClass::Categories;
  // These ask for no stage, so that the master's answers can also restore the piles of a returning
  // peer.
  g.Receive("UpdateRepasCards", &G::UpdateRepasCards, Visitor, IsTableOfMeals);
  g.Receive("UpdateSouvenirsCards", &G::UpdateSouvenirsCards, Visitor, IsTableOfMeals);
  g.Receive("RemoveRepasCards", &G::RemoveRepasCards, Visitor, IsTableOfMeals);
  g.Receive("ResetSavedRepasCards", &G::ResetSavedRepasCards, Visitor);
  g.Receive("SendShuffledRepasCardsToClients", &G::SendShuffledRepasCardsToClients, Visitor,
            IsPileOf(Relais));
  g.Receive("SendShuffledSouvenirCardsToClients", &G::SendShuffledSouvenirCardsToClients, Visitor,
            IsPileOf(Echoppe));
  g.Receive("SendShuffledRencontreCardsToClients", &G::SendShuffledRencontreCardsToClients, Visitor,
            IsPileOf(Rencontre));
  g.Receive("SendShuffledSourceChaudeCardsToClients", &G::SendShuffledSourceChaudeCardsToClients, Visitor,
            IsPileOf(SourceChaude));
  g.Receive("SendAccomplissementCardsToClients", &G::SendAccomplissementCardsToClients, Visitor,
            IsPileOf(Accomplissements));
}

void RegisterReturn(GameManager& g) {
  using G = GameManager;
  const Authority request = Sparingly(ToMaster);
  // Answers are tried first and so do not use up the allowance, which a run of them, one per
  // player, could exhaust.
  const Authority ownTraveller = [own = Sparingly(BeforeTheBoard(Himself))](const Message& m) {
    return Answer(m) || own(m);
  };
  g.Receive("SynchronisationAvecMasterClient", &G::SynchroniserLesCollections, Master,
            [](float delay) { return Within(delay, 0.f, kLongestDelay); });
  g.Receive("AskForRoomState", &G::AskForRoomState, request);
  g.Receive("AskForPlayersCharacters", &G::AskForPlayersCharacters, request);
  // The name in the message and the method differ here: the request runs the answering method, not
  // UpdateCardsDecks itself.
  g.Receive("UpdateCardsDecks", &G::AnswerWithCardsDecks, request);
  g.Receive("UpdateCollectionsClients", &G::UpdateCollectionsClients, request);
  g.Receive("UpdatePlayersPosition", &G::UpdatePlayersPosition, request);
  g.Receive("AskForTurnState", &G::AskForTurnState, request);

  g.Receive("SendRoomStateToClients", &G::SendRoomStateToClients, AwaitedAnswer, IsRoomState);
  g.Receive("AddPlayersCharacter", &G::AddPlayersCharacter, ownTraveller, [](int id, Name name) {
    // Ids above the humans' belong to computers, which may have any known traveller; a human must
    // have one that he was offered.
    return id > Humans() ? IsSeat(id) && IsTraveller(name) : Game().WasOffered(id, name);
  });
  g.Receive("CleanCollectionBeforeUpdate", &G::CleanCollectionBeforeUpdate, Answer);
  g.Receive("SendCollectionToClients", &G::SendCollectionToClients, Answer,
            [](const Ids& ids, const Names& categories, int) { return ids.size() == categories.size(); });
  g.Receive("SendDonationsAndCoinsToClients", &G::SendDonationsAndCoinsToClients, Answer,
            [](int donation, int coins, int) { return IsTotal(donation) && IsTotal(coins); });
  g.Receive("SendPanoramaToClients", &G::SendPanoramaToClients, Answer, [](int riz, int mont, int mer, int) {
    // The order riz, mont, mer must be that of kLandscapes, as each level is held against the
    // parts of the landscape in the same place. A different number of landscapes would refuse
    // everything.
    return std::ranges::equal(
        std::array{riz, mont, mer}, kLandscapes,
        [](int level, const Landscape& landscape) { return Within(level, 0, landscape.parts); });
  });
  g.Receive("RefreshMedaillonsPlayers", &G::RefreshMedaillonsPlayers, InPlay(Answer));
  g.Receive("SendPlateauJourneyToClients", &G::SendPlateauJourneyToClients, Answer,
            [](int day) { return Within(day, 1, PlayerManager::kLastDay + 1); });
  g.Receive("SendPlayerPositionToClients", &G::SendPlayerPositionToClients, Answer,
            [](float x, float y, float z, int, int station) {
              // The comparison also refuses coordinates that are not numbers, since it is false
              // for them.
              return IsStation(station) && glm::length(Vec3(x, y, z)) < kFarthestCoordinate;
            });
  g.Receive("SendPlayerRecordToClients", &G::SendPlayerRecordToClients, Answer,
            [](int, const Ids& values, bool) { return PlayerRecord::IsValid(values); });
  g.Receive("SendTurnStateToClients", &G::SendTurnStateToClients, AwaitedAnswer, IsTurnState);
}

void RegisterPlay(PlayerManager& p) {
  using P = PlayerManager;
  const Authority own = InPlay(VisitorHimself());
  p.Receive("DeplacerJoueurSurStation_Online", &P::DeplacerJoueurSurStation_Online, InPlay(ThisMove),
            IsLegalReplay);
  // Anyone may send this, because the id has to be that of the mover whom the receiver already
  // knows.
  p.Receive("ShowTurnToFirstPlayer", &P::ShowTurnToFirstPlayer, InPlay([](const Message&) { return true; }),
            [](int id) { return id == Table().turn.Mover()->id; });
  p.Receive("ChangePlayerWithIA", &P::ChangePlayerWithIA, Master);
  p.Receive("IAPlayerArrivedAtStation_ForClients", &P::IAPlayerArrivedAtStation_ForClients, InPlay(Master));
  p.Receive("SendCardToPlayerCollection", &P::SendCardToPlayerCollection, own);
  p.Receive("SendPointsToPlayerCollection", &P::SendPointsToPlayerCollection, own, IsChange);
  p.Receive("SendCoinsToPlayerCollection", &P::SendCoinsToPlayerCollection, own, IsChange);
  p.Receive("SendCoinsTempleToPlayerCollection", &P::SendCoinsTempleToPlayerCollection, own, IsOffering);
  p.Receive("ForcedSetPlayerCoins", &P::ForcedSetPlayerCoins, own, [](int id, int coins) {
    const Ref<PlayerClass> player = Table().FindPlayerWithId(id);
    // A total is limited by the change it makes: a player with 5 coins may be set to 25, a change
    // of 20, but not to 26. An unknown player is refused before his coins are read.
    return player && IsTotal(coins) && IsChange(id, coins - player->piece());
  });
  p.Receive("EffetRencontre_Online", &P::EffetRencontre_Online, own);
  p.Receive("EnvoyerPellardinPanorama", &P::EnvoyerPellardinPanorama, own);
  p.Receive("ValiderFreeItemLunedrix", &P::ValiderFreeItemLunedrix, own);
  p.Receive("ActivationTamberloPouvoir", &P::ActivationTamberloPouvoir, own);
  p.Receive("PopFeedbackPoint", &P::PopFeedbackPoint, own);
  p.Receive("PopFeedbackCoin", &P::PopFeedbackCoin, own);
}

// No peer of this version sends these.
void RegisterSpares(PlayerManager& p) {
  using P = PlayerManager;
  const Authority master = InPlay(Master);
  const Authority own = Sparingly(InPlay(VisitorHimself()));
  p.Receive("AddVoyageurNeutreOnline", &P::AddVoyageurNeutreOnline, During(Stage::Choosing, Master),
            [] { return Table().howManyPlayers == 2 && !Table().anyNeutrePlayer; });
  p.Receive("DeplacerUnJoueur", &P::DeplacerUnJoueur, InPlay(ThisMove), IsLegalReplay);
  p.Receive("ExecuterDeplacementSurStation", &P::ExecuterDeplacementSurStation,
            Sparingly(InPlay(VisitorHimself(2))));
  p.Receive("ExecuterDeplacementSurTemple", &P::ExecuterDeplacementSurTemple, InPlay(VisitorHimself(1)));
  p.Receive("EffacerRepas", &P::EffacerRepas, InPlay(Visitor));
  p.Receive("EnvoyerRepas", &P::EnvoyerRepas, InPlay(VisitorHimself(2)),
            [](const auto&...) { return std::ssize(Game().savedRepas) <= PlayerManager::kMaxTravellers; });
  p.Receive("AfficherRepasRestant", &P::AfficherRepasRestant, InPlay(VisitorHimself(1)));
  p.Receive("ValiderAchatEchoppe", &P::ValiderAchatEchoppe, own);
  p.Receive("ValiderOffrandeTemple", &P::ValiderOffrandeTemple, own, IsOffering);
  p.Receive("MoveToPathJourneyClients", &P::MoveToPathJourneyClients, master);
  p.Receive("EnvoyerOstranePouvoir", &P::EnvoyerOstranePouvoir, own);
  p.Receive("EnvoyerObjetShokunin", &P::EnvoyerObjetShokunin, own);
  p.Receive("ValiderRepasQuillon", &P::ValiderRepasQuillon, own);
  p.Receive("EnvoyerItemOrlevant", &P::EnvoyerItemOrlevant, own);
  p.Receive("EnvoyerRencontreTamberlo", &P::EnvoyerRencontreTamberlo, own);
  p.Receive("CleanStationAfterTurn", &P::CleanStationAfterTurn, InPlay(Visitor));
  p.Receive("RefreshWhoPlays", &P::RefreshWhoPlays, master);
  p.Receive("GameOver", &P::GameOver, master, IsJourneyOver);
}

}  // namespace

void RegisterMessages(RoomClient& client, GameManager& game, PlayerManager& players) {
  game.Attach(client, kGameManager);
  players.Attach(client, kPlayerManager);
  // Read at each request and not copied now, so that the number follows the game; it is 0 once the
  // table is gone.
  client.SetTurnSource([table = Ref(players)] { return table ? table->turn.Number() : 0; });
  RegisterStart(game);
  RegisterRelay(game);
  RegisterCards(game);
  RegisterReturn(game);
  RegisterPlay(players);
  RegisterSpares(players);
}
