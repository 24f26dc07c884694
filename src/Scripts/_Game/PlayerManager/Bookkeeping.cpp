/*
 * Books the players' cards, points, coins and temple offerings and keeps the peers in step. A
 * method that starts such a change books it here, shows it, then sends ids and amounts under a
 * message name; the receiving method looks the player up and books the change through the same
 * helper without sending it on. FindServedPlayer, used by the messages that can belong to a visit,
 * also tells the turn record that the mover has been served. Once the game is over points still
 * change, but they are no longer celebrated.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// The final scoring changes points behind the end scenes, without a sign on the board's interface.
bool IsUnderWay() {
  return !GameManager::gm->isGameOver;
}

void Pulse(std::initializer_list<const char*> counters) {
  const Ref<SceneObject> panel = UIManager::uim->portraitJoueur_Panel->Find("Portrait/Infos_Panel");
  for (const char* counter : counters) panel->Find<Animator>(counter)->SetTrigger("WinPoint");
}

void CelebratePoints(const PlayerClass& player, int points, std::initializer_list<const char*> counters) {
  if (!IsUnderWay() || !player.IsLocalHuman()) return;
  Pulse(counters);
  UIManager::uim->StartRoutine(UIManager::uim->ShowNotificationVictoryPoint(points));
}

// Returns the points that the card brought.
int Collect(const Ref<PlayerClass>& p, const Ref<CardClass>& c) {
  // The card goes in before the recount, and the gain is measured as a difference because a card
  // can also complete a set: a total going from 12 to 15 returns 3, whatever the card is worth
  // alone.
  p->collection.push_back(c);
  const int before = p->pointDeVictoire();
  PlayerManager::pmscript->UpdateCollectionPoints(p);
  return p->pointDeVictoire() - before;
}

void AnnounceCard(const Ref<PlayerClass>& p, const Ref<CardClass>& c, int points) {
  if (IsUnderWay() && !c->IsEndOfGameAchievement()) UIManager::uim->CreateCardNotification(p, c);
  CelebratePoints(*p, points, {"Baluchon", "Baluchon_FX", "Baluchon_Text"});
}

void BookPoints(PlayerClass& p, int points) {
  p.pointDeVictoireNonCollection += points;
  if (IsUnderWay()) UIManager::uim->RefreshPlayersInfos();
}

void BookCoins(PlayerClass& p, int coins) {
  p.SetPiece(p.piece() + coins);
  UIManager::uim->RefreshPlayersInfos();
}

void BookOffering(const Ref<PlayerClass>& p, int coins) {
  // One coin is one point: offering 3 with 10 coins and 20 points leaves 7 and 23. The points
  // change before BookCoins, so its refresh shows both.
  p->offrandeTemple += coins;
  p->pointDeVictoireNonCollection += coins;
  BookCoins(*p, -coins);
  UIManager::uim->CreateTempleNotification(p, coins);
}

}  // namespace

void PlayerManager::AddCardToCollection(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  Log::Debug("Debug MULTI: AddCardToCollection();........");
  GameManager& game = *GameManager::gm;
  const int points = Collect(p, c);
  if (game.onlineGame && points > 0) p->ShowPointCoinEffects(false, true);
  AnnounceCard(p, c, points);
  if (p->Is(CharacterClass::CharacterName::Brevanco)) CharacterClass::Pouvoir_Brevanco(p, c);
  if (!game.onlineGame) return;

  const std::string category = NameOf(c->categorie);
  game.UpdateCardsDecks();
  Log::Debug("Debug MULTI: Tentative d'envoie de 'SendCardToPlayerCollection' aux Clients...... | {}||{}||{}",
             p->id, c->id, category);
  // The text names the handler and the arguments follow its parameters in order, so a change to
  // that method has to be made here as well. The category goes along because FindCard needs it
  // beside the id.
  Send("SendCardToPlayerCollection", To::Others, p->id, c->id, category);
}

// Meant for code that runs on each peer: AddCardToCollection would send the card as well, and the
// others would book it twice.
void PlayerManager::AddCardOnThisPeer(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  const int points = Collect(p, c);
  if (GameManager::gm->onlineGame && points > 0) p->PopFeedback(p->iaScript->feedbackPoint);
  AnnounceCard(p, c, points);
}

int PlayerManager::UpdateCollectionPoints(const Ref<PlayerClass>& p) {
  Log::Debug("Calcul des points pour le joueur # {}", p->id);
  // A full recount of the collection, not an addition, so calling it again gives the same total.
  p->pointDeVictoireCollection = HowManyCollectionSouvenirPoints(p) + HowManyCollectionPanoramaPoints(p) +
                                 HowManyCollectionRepasPoints(p) + HowManyCollectionAccomplissementPoints(p);
  if (IsUnderWay()) UIManager::uim->RefreshPlayersInfos();
  return p->pointDeVictoireCollection;
}

void PlayerManager::AddNonCollectionPoints(const Ref<PlayerClass>& p, int nb) {
  BookPoints(*p, nb);
  if (nb > 0) CelebratePoints(*p, nb, {"Baluchon", "Baluchon_FX"});
  if (nb > 0 && GameManager::gm->onlineGame) p->ShowPointCoinEffects(false, true);
  Send("SendPointsToPlayerCollection", To::Others, p->id, nb);
}

void PlayerManager::AddCoins(const Ref<PlayerClass>& p, int nb) {
  // A negative nb is a payment: -3 takes a player from 10 coins to 7 here and on the other peers,
  // without the coin animation.
  BookCoins(*p, nb);
  if (nb > 0 && p->IsLocalHuman()) {
    Pulse({"Coin", "Coin_FX", "Coin_Text"});
    UIManager::uim->StartRoutine(UIManager::uim->ShowNotificationCoinPoint(nb));
  }
  if (nb > 0 && GameManager::gm->onlineGame) p->ShowPointCoinEffects(true, false);
  Send("SendCoinsToPlayerCollection", To::Others, p->id, nb);
}

void PlayerManager::AddCoinsToTemple(const Ref<PlayerClass>& p, int nb) {
  BookOffering(p, nb);
  if (nb > 0) {
    CelebratePoints(*p, nb,
                    {"Offrande", "Baluchon", "Offrande_FX", "Baluchon_FX", "Baluchon_Text", "Offrande_Text"});
  }
  Send("SendCoinsTempleToPlayerCollection", To::Others, p->id, nb);
}

void PlayerManager::AddRencontreCard() {
  GameManager& game = *GameManager::gm;
  if (game.selectedCards.empty()) return;
  // The list is reset only after the effect. The card is passed by value, so it stays referenced
  // even if the effect changes the list.
  ApplyEncounter(UIManager::uim->currentPlayer, game.selectedCards.front());
  game.ResetSelectedCards();
}

void PlayerManager::ApplyEncounter(const Ref<PlayerClass>& p, Ref<CardClass> card) {
  card->EffetRencontre(p, card->rencontreNom);
}

void PlayerManager::PaintChosenPanorama(const Ref<PlayerClass>& p, const std::string& panoramaname) {
  // Only the landscape's name travels: EnvoyerPellardinPanorama makes the same PiocherUnPanorama
  // call on the other peers.
  Send("EnvoyerPellardinPanorama", To::Others, p->id, panoramaname);
  GameManager::gm->PiocherUnPanorama(p, panoramaname);
}

// A new master must not serve a computer player whom the old one had already served.
Ref<PlayerClass> PlayerManager::FindServedPlayer(int id) {
  const Ref<PlayerClass> player = FindPlayerWithId(id);
  // HasMoved keeps a gain that arrives before the mover has stepped from counting as this turn's
  // visit; a gain of another player marks nothing.
  if (player && player == turn.Mover() && turn.HasMoved()) turn.MarkServed();
  return player;
}

void PlayerManager::SendCardToPlayerCollection(int player_id, int card_id,
                                               const std::string& card_categorie) {
  Log::Debug("Debug MULTI: Player ID: {}|Card ID: {}|Card Categorie: {}", player_id, card_id, card_categorie);
  // This lookup has a side effect: a mover who has stepped counts as served even when the card is
  // then not found and nothing is booked.
  const Ref<PlayerClass> player = FindServedPlayer(player_id);
  const Ref<CardClass> card = GameManager::gm->FindCard(card_id, card_categorie);
  if (!player || !card) return;

  Collect(player, card);
  SetSouvenirValeurSet(player, card);
  Log::Debug("Debug MULTI: Points non collection = {}", player->pointDeVictoireCollection);
  if (IsUnderWay() && !card->IsEndOfGameAchievement() && card->categorie != CardClass::Categories::Panorama) {
    UIManager::uim->CreateCardNotification(player, card);
  }
}

void PlayerManager::SendPointsToPlayerCollection(int player_id, int nb) {
  if (const Ref<PlayerClass> player = FindServedPlayer(player_id)) BookPoints(*player, nb);
}

void PlayerManager::SendCoinsToPlayerCollection(int player_id, int nb) {
  if (const Ref<PlayerClass> player = FindServedPlayer(player_id)) BookCoins(*player, nb);
}

void PlayerManager::SendCoinsTempleToPlayerCollection(int player_id, int nb) {
  const Ref<PlayerClass> player = FindServedPlayer(player_id);
  if (!player) return;
  player->currentOffrandeTemple += nb;
  BookOffering(player, nb);
}

void PlayerManager::EffetRencontre_Online(int id, int cardid, const std::string& nom) {
  const Ref<PlayerClass> player = FindServedPlayer(id);
  const Ref<CardClass> card = GameManager::gm->FindCard(cardid, NameOf(CardClass::Categories::Rencontre));
  // Id and name must agree on the encounter, otherwise the effect is not applied.
  if (player && card && NameOf(card->rencontreNom) == nom)
    card->EffetRencontreSpecialOnline(player, card->rencontreNom);
}

// Sets the amount outright where SendCoinsToPlayerCollection adds to it. The plain
// FindPlayerWithId is used, so the mover is not marked as served.
void PlayerManager::ForcedSetPlayerCoins(int id, int howmany) {
  if (const Ref<PlayerClass> player = FindPlayerWithId(id)) player->SetPiece(howmany);
}

void PlayerManager::EnvoyerPellardinPanorama(int playerid, const std::string& panoramaname) {
  if (const Ref<PlayerClass> player = FindServedPlayer(playerid))
    GameManager::gm->PiocherUnPanorama(player, panoramaname);
}

// A souvenir may have a twin of the same name, and only one of the two was given.
void PlayerManager::ValiderFreeItemLunedrix(int playerid, const std::string& cardname) {
  const Ref<PlayerClass> player = FindPlayerWithId(playerid);
  const Cards named = GameManager::gm->CardsNamed(cardname);
  if (player && !named.empty()) AddCardOnThisPeer(player, named.front());
}

void PlayerManager::ActivationTamberloPouvoir(int playerid) {
  // Of the peers that get the message, only the one playing this id opens the panel.
  if (playerid == GameManager::gm->yourPlayerIdOnNetwork) UIManager::uim->SetTamberloPanel();
}

void PlayerManager::PopFeedbackPoint(int playernum) {
  if (const Ref<PlayerClass> player = FindPlayerWithId(playernum))
    player->PopFeedback(player->iaScript->feedbackPoint);
}

void PlayerManager::PopFeedbackCoin(int playernum) {
  if (const Ref<PlayerClass> player = FindPlayerWithId(playernum))
    player->PopFeedback(player->iaScript->feedbackCoin);
}

void PlayerManager::IAPlayerArrivedAtStation_ForClients() {
  StartRoutine(IAPlayerArrivedAtStation_Online());
}

Routine PlayerManager::IAPlayerArrivedAtStation_Online() {
  // Taken before the first wait: if the turn goes from 12 to 13 during the three seconds, the
  // Until below is met at once. Read after them, it would wait for turn 14.
  const int visit = turn.Number();
  CameraNewControlsScript::ccs->ZoomAuto();
  co_await Seconds(3);
  if (!turn.IsOpen() || !IsUnderWay()) co_return;
  CameraNewControlsScript::ccs->BackToNormalZoom();
  // The next mover is the one the master names, and his word may come after the close view.
  co_await Until([this, visit] { return turn.Number() != visit || !IsUnderWay(); });
  // The end of the game also ends the wait, and then there is no next mover to show.
  if (!IsUnderWay()) co_return;
  const Ref<PlayerClass> next = NameMover();
  IndicateWhoIsFirst(next, false);
  if (!next->isIA) CameraNewControlsScript::ccs->MoveCameraToStation(next->stationActuelle);
}
