#pragma once

#include <map>

#include "Platform/Net/NetworkIdentity.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/TurnRecord.h"

// The players of the match: seating, turn order, moves, bookkeeping, scoring and results.
class PlayerManager : public Component, public NetworkIdentity {
 public:
  static inline thread_local Ref<PlayerManager> pmscript;

  static constexpr int kMinTravellers = 3;  // fewer never fill an inn
  static constexpr int kMaxTravellers = 5;
  static constexpr int kLastDay = 4;
  static constexpr float kFastTimeScale = 3;

  void Awake() override;

  // Seating.
  void GeneratePlayers(int nb, int nbIA);
  void GeneratePlayersTutorial(int nb, int nbIA);
  // Lays the board out for day `idJourney` and takes the start and end inns of the road's direction.
  void LayOutRoad();
  Ref<PlayerClass> InitialiserJoueur(int nb);
  Ref<PlayerClass> AddVoyageurNeutre();
  void AddVoyageurNeutreOnline();
  void PlayerOrder();
  void PlayerOrderTutorial();
  void PlacePlayersOnStart();
  // Stands the pawn on the start inn's slot of his `ordre`.
  void SeatAtStart(const Ref<PlayerClass>& player);
  void RandomColorPlayer();
  void ChoseCharacterPlayer(const Ref<PlayerClass>& pclass, const std::string& n);
  Ref<CharacterClass> RandomCharacter();
  Ref<PlayerClass> FindPlayerWithId(int id) const;
  Ref<CharacterClass> FindCharacter(CharacterClass::CharacterName nom) const;
  bool AllPlayersHaveCharacter() const;
  std::vector<int> SavePlayerOrder() const;
  std::vector<Color> SavePlayerColor() const;
  void DeletePlayers();

  // Medallions.
  void AfficherInfosPlayer(const Ref<PlayerClass>& player);
  void AfficherInfosPlayerNeutre(const Ref<PlayerClass>& player);
  void ShowPortraitsOnMedallions();
  void SupprimerInfosPlayer();
  void CleanInfosPlayer();

  // Turn order. WhoIsFirst goes by positions, so once the mover has stepped it names the next player.
  Ref<PlayerClass> WhoIsFirst();
  Ref<PlayerClass> WhoIsFirstTwoPlayers();
  Ref<PlayerClass> WhoIsAheadOnTheRoad() const;
  Ref<PlayerClass> WhoIsCurrentlyFirst() const;
  void RefreshOrder();
  // Opens turn 1 for WhoIsFirst, and returns him.
  Ref<PlayerClass> OpenTurn();
  // Ends the visit and opens the next turn for WhoIsFirst. False, with nothing changed, when the mover has
  // not moved yet: the hand-over is then a repeat.
  bool AdvanceTurn();
  // Makes the turn record's mover the current player again, and returns him.
  Ref<PlayerClass> NameMover();
  void IndicateWhoIsFirst(const Ref<PlayerClass>& p, bool showYourTurn);
  void ShowYourTurn(const Ref<PlayerClass>& p);
  void ShowTurnToFirstPlayer(int id);

  // Moves, always of the turn record's mover and once a turn. False when nothing moved.
  bool DeplacerJoueurSurStation(const Ref<StationClass>& g);
  bool MovePlayer(Ref<PlayerClass> first, Ref<StationClass> station);
  bool DeplacerJoueurSurStation_Online(int g_station);
  // Whether the rules let a human go there, the day's limits aside; logs the reason when not.
  bool IsLegalMove(const PlayerClass& player, const StationClass& station) const;
  bool IsEndInnFull() const;

  // A player who has left, and a master who has.
  void ChangePlayerWithIA(int idplayer);
  // On a peer that has just become the master: takes a computer player's turn on from where it stands.
  void ContinueComputerTurn();

  // Bookkeeping: each change is shown and, online, sent to the other peers.
  void AddCardToCollection(const Ref<PlayerClass>& p, Ref<CardClass> c);
  // The same for a gain that every peer books by itself: nothing is sent.
  void AddCardOnThisPeer(const Ref<PlayerClass>& p, Ref<CardClass> c);
  int UpdateCollectionPoints(const Ref<PlayerClass>& p);
  void AddNonCollectionPoints(const Ref<PlayerClass>& p, int nb);
  void AddCoins(const Ref<PlayerClass>& p, int nb);
  void AddCoinsToTemple(const Ref<PlayerClass>& p, int nb);
  void AddRencontreCard();
  // Applies an encounter card to the player.
  void ApplyEncounter(const Ref<PlayerClass>& p, Ref<CardClass> card);
  // One step of a landscape ("Panorama Mer") that the player has chosen, on every peer.
  void PaintChosenPanorama(const Ref<PlayerClass>& p, const std::string& panoramaname);

  // The other peers' bookkeeping.
  void SendCardToPlayerCollection(int player_id, int card_id, const std::string& card_categorie);
  void SendPointsToPlayerCollection(int player_id, int nb);
  void SendCoinsToPlayerCollection(int player_id, int nb);
  void SendCoinsTempleToPlayerCollection(int player_id, int nb);
  void EffetRencontre_Online(int id, int cardid, const std::string& nom);
  void ForcedSetPlayerCoins(int id, int howmany);
  void EnvoyerPellardinPanorama(int playerid, const std::string& panoramaname);
  void ValiderFreeItemLunedrix(int playerid, const std::string& cardname);
  void ActivationTamberloPouvoir(int playerid);
  void PopFeedbackPoint(int playernum);
  void PopFeedbackCoin(int playernum);
  void IAPlayerArrivedAtStation_ForClients();
  Routine IAPlayerArrivedAtStation_Online();

  // Messages that this version understands but never sends.
  void DeplacerUnJoueur(int stationid);
  void ExecuterDeplacementSurStation(int stationid, const std::string& stationtype, int id,
                                     const std::string& cardname);
  void ExecuterDeplacementSurTemple(int stationid, int playerid);
  void EffacerRepas();
  void EnvoyerRepas(int stationid, const std::string& stationtype, int id, const std::string& cardname);
  void AfficherRepasRestant(int stationid, int id);
  void ValiderAchatEchoppe(int playerid, const std::string& cardname);
  void ValiderOffrandeTemple(int playerid, int offrande);
  void MoveToPathJourneyClients();
  void EnvoyerOstranePouvoir(int playerid, const std::string& cardname);
  void EnvoyerObjetShokunin(int playerid, const std::string& cardname);
  void ValiderRepasQuillon(int playerid, const std::string& cardname);
  void EnvoyerItemOrlevant(int playerid, const std::string& cardname);
  void EnvoyerRencontreTamberlo(int playerid, const std::string& cardname);
  void CleanStationAfterTurn();
  void RefreshWhoPlays();

  // Collection scoring.
  static int HowManyCollectionSouvenirPoints(const Ref<PlayerClass>& p);
  static int HowManyCollectionPanoramaPoints(const Ref<PlayerClass>& p);
  static int HowManyCollectionRepasPoints(const Ref<PlayerClass>& p);
  static int HowManyCollectionAccomplissementPoints(const Ref<PlayerClass>& p);
  static int HowManyCollectionSourceChaudePoints(const Ref<PlayerClass>& p);
  static int HowManyCollectionRencontrePoints(const Ref<PlayerClass>& p);
  static void SetSouvenirValeurSet(const Ref<PlayerClass>& p, const Ref<CardClass>& card);
  static Cards FindASouvenirSet(const Ref<PlayerClass>& p, int setID);
  void CalligraphyBonusPoints(const Ref<PlayerClass>& p, const std::string& calligraphyName);

  // Results. Only the interface's once-only final scoring calls the first three.
  void ResultatTemple();
  void DistributionDesAccomplissements();
  void ClassementFinal();
  void GameOver();
  void CalculateResultats();
  void ResultatSourceChaude();
  void ResultatSouvenirs();
  void ResultatRencontres();
  void ResultatPieceRepas();
  void ResultatCalligraphies();
  static Ref<PlayerClass> WhichPlayerIsFirstAtTemple(const Players& list);
  static Players WhichPlayerIsFirstAtAchievementSourcesChaudes(const Players& list);
  static Players WhichPlayerIsFirstAtAchievementSouvenirs(const Players& list);
  static Players WhichPlayerIsFirstAtAchievementRencontres(const Players& list);
  static Players WhichPlayerIsFirstAtAchievementRepas(const Players& list);
  static int HowManyAchievements(const Ref<PlayerClass>& p);
  static bool PlayerHaveAchievement(const Ref<PlayerClass>& p, const std::string& achievementname);

  // Rankings for display, best first.
  const Players& ClassementTemple();
  const Players& ClassementRiziere();
  const Players& ClassementMontagne();
  const Players& ClassementMer();
  const Players& ClassementRencontre();
  const Players& ClassementShop();
  const Players& ClassementSourceChaude();
  const Players& ClassementRelais();
  const Players& ClassementPointsDeVictoire();
  void RefreshHowManyCardTypeForPlayers();
  static Players& CleanResultFromNeutre(Players& results);

  // End scenes.
  Routine ShowAchievements();
  void LaunchAchievementScene();
  void InitializeAchievementScenes();
  void LaunchTempleDonations();
  void LaunchSceneFinale();

  // Fast play.
  void SetSkipAIAnims();

  // Scene values.
  Prefab newplayer;
  std::vector<Color> colorplayers;

  TurnRecord turn;
  Players players;
  int howManyPlayers = 0;  // the neutral traveller included
  int howManyIAPlayers = 0;
  std::map<int, std::string> pseudosplayers;  // by player id
  Ref<StationClass> startRelais, endRelais;
  int idJourney = 0;              // 1 to 4; 5 once the end inn is full
  bool allPlayersRelais = false;  // from the arrival that fills an inn until that inn is empty
  bool anyPlayerIsWalking = false;
  bool anyNeutrePlayer = false;
  bool isNewTurn = false;
  bool skipAnimAI = false;

  Players resultats;
  Players classementTemple, classementRiziere, classementMontagne, classementMer, classementRencontre;
  Players classementShop, classementSourceChaude, classementRelais, classementVictoire;
  std::vector<std::string> inventaireAchievement;

 private:
  void CreatePawns(int humans, int computers);
  void SeatPlayers();
  void DealPresetTravellers();
  void Name(const Ref<PlayerClass>& mover);
  bool Step(const Ref<PlayerClass>& mover, const Ref<StationClass>& station);
  void RecordInnArrival(const Ref<PlayerClass>& player, const StationClass& inn);
  void UsePowerAtInn(const Ref<PlayerClass>& player, const Ref<StationClass>& inn);
  void OfferForLeaver(const Ref<PlayerClass>& leaver);
  void FinishVisit(const Ref<PlayerClass>& visitor);
  Ref<PlayerClass> FindServedPlayer(int id);
};
