#pragma once

#include <map>
#include <memory>
#include <optional>

#include "Platform/Net/NetworkIdentity.h"
#include "Platform/Net/RoomListener.h"
#include "Scripts/Class/PlayerClass.h"

class PlayerManager;
struct SceneLoad;

// The match controller: set-up, the start of each mode, the card piles, the room and the way out.
class GameManager : public Component, public NetworkIdentity, public RoomListener {
 public:
  static inline thread_local Ref<GameManager> gm;

  static constexpr size_t kBaseTravellers = 10;

  void Awake() override;
  void Start() override;
  void Update() override;

  // What kind of match this is.
  static bool HasExpansion();
  bool IsMasterClient() const;  // false offline
  // Offline, or the master client: chance and the computer players run here.
  bool HasAuthority() const { return !onlineGame || IsMasterClient(); }

  // Set-up and the offline starts. With fewer than three travellers a start goes back to the menu.
  void SetGameStatus();
  void StartGame();
  void StartTutorialGame();
  void StartSoloGame();
  void StartSavedGame();
  void ResetGame();
  void SetParcoursSens() { isUlvoToTokyo = !isUlvoToTokyo; }
  void SetTutorial() { isTutorial = !isTutorial; }
  void SetTutorial2Players();

  // Resuming the saved game.
  Routine StartSaveGame();

  // From the traveller choice to the board.
  void ShowGameViewWithDelay();
  void ShowGameView();
  void ShowOfflineGameView();
  // What every start ends with: swaps the traveller choice for the board camera and the interface...
  void LeaveTravellerChoice();
  // ...then shows the mover and the map, and sets the camera off. Opens the turn record if need be.
  Ref<PlayerClass> LaunchBoard();
  Routine WaitUntillaunchGame(float time);

  // Pause menu and leaving.
  void PauseGame();
  void ResumeGame();
  void AccelerateGame(int speed);
  void ChangeLanguageGame(const std::string& lang);
  void ChangeLanguageGame(int dropdownIndex);
  void CloseGame();
  void LaunchGame();
  void QuitApplication();
  Routine StartAnotherScene(std::string sceneName);
  void AllowSceneActivation();

  // Sound.
  void SetSoundEffectsAtStart();
  void MuteMusic(SceneObject& button);
  void MuteFX(SceneObject& button);
  void MuteAudioStationAmbiance();
  void StartAmbianceGeneraleSound();
  void StopAmbianceGeneraleSound();
  void PlayEndingMusic();

  // Piles. The top is index 0; a draw from an empty pile gives an empty Ref.
  void ShuffleAllCards();
  void ShuffleSouvenirsCards();
  void ShuffleRencontresCards();
  void ShuffleRepasCards();
  void ShuffleSourcesChaudesCards();
  Ref<CardClass> PiocherUneCarteAuDessus(Cards& paquet);
  Ref<CardClass> PiocherUnRepas(Cards& paquet);
  Cards PiocherSouvenirsEchoppe();  // three, or as many as are left
  void PiocherUnPanorama(const Ref<PlayerClass>& p, const std::string& nom);
  static void RemettreCarteEnDessousDeLaPioche(Ref<CardClass> c, Cards& pioche);
  void ResetSelectedCards() { selectedCards.clear(); }
  void ResetSavedRepas() { savedRepas.clear(); }
  void RemettreToutesLesCartesDansLesPaquets();
  // The first arriver's draw at an inn: one meal more than there are travellers, on every peer.
  Cards LayOutMeals();
  // The meals left on the table go under the pile, on every peer. PlayerManager::AdvanceTurn does this
  // when the last arriver's visit ends.
  void ReturnUnsoldMeals();
  // Null for a card that is not drawn from one of the four piles.
  Cards* DrawPileOf(const CardClass& card);
  // Cards that a vanished peer had drawn and not yet settled go under their piles, on every peer.
  void ReturnLooseCards();
  // The coins that one roll of the gaming room's die pays.
  int RollGamingRoomDie() const;
  int RollGamingRoomFace() const;
  static int CoinsForFace(int face);
  Ref<CardClass> FindCard(int id, const std::string& categoryName) const;
  Cards CardsNamed(const std::string& nom) const;
  void AddPanorama(int id, const std::string& nom);

  // Online: the room.
  void SetUpOnline();   // at the end of the set-up of an online match
  void UpdateOnline();  // each frame: the room entry screen and the reconnection watch
  void CreateNewGameTest();
  void CreateGame(const std::string& name, bool isPublic, int nb);
  void JoinWaitingRoom();
  void QuitWaitingRoom();
  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnRoomRefused(Refusal reason) override;
  void OnRemotePlayerConnected(const RoomPlayer& player) override;
  void SendHowManyAIToClients(int nbIA);
  void EndGameBeforeItStarts();

  // Online: the deal and the seating.
  enum class Stage { Waiting, Choosing, Seated, Playing, Scored };
  Stage OnlineStage() const;
  void StartOnlineGame();
  void SetParcoursSens_Online(bool etat);
  void SendCharacterToPlayer(int id, const std::string& character_one, const std::string& character_two);
  void SendCharacterIAToPlayers(int id, const std::string& character);
  bool WasOffered(int id, const std::string& traveller) const;
  void ChoseCharacter(int idplayer, const std::string& charactername);
  void CreatePlayerPawnOnline(int id, const std::string& name);
  void SendNicknameToOthers(int id, const std::string& nom);
  void NameInWaitingRow(const PlayerClass& pawn);
  void SendMasterClientIDToPlayers(int id) { masterClientID = id; }
  void ShowOnlineGameView();
  void SetOrderPlayersOnline();
  void SetColorPlayersOnline();
  void SendPlayerOrder(int id, int order);
  void SendPlayerColor(int id, float r, float g, float b);
  void PlacerPlayersOnline();
  Routine ShowMapAndBoard();
  void ShowMiniMap();

  // Online: the turn relay. Only the master advances the turn; the others follow "AnnounceTurn".
  void SendFinDeTourToPlayers();
  void AnnounceTurn(int number, int mover);
  void RefreshFirstPlayerForAll();
  void SendSetTimer();
  void SendFinDeTourIAonRelais();
  void SendGameOverToOthers() { isGameOver = true; }
  void SendFinDuGameToPlayers();
  // The mover has finished, whether or not the master has answered yet.
  bool HasTurnEnded() const;

  // Online: meals and piles.
  void UpdateRepasCards(const std::vector<int>& cards_id);
  void UpdateSouvenirsCards(const std::vector<int>& cards_id) { UpdateRepasCards(cards_id); }
  void RemoveRepasCards(const std::vector<int>& cards_id);
  void ResetSavedRepasCards();
  void UpdateCardsDecks();  // sends nothing offline
  void SendShuffledRepasCardsToClients(const std::vector<int>& cards_id, const std::string& categorie);
  void SendShuffledSouvenirCardsToClients(const std::vector<int>& cards_id, const std::string& categorie);
  void SendShuffledRencontreCardsToClients(const std::vector<int>& cards_id, const std::string& categorie);
  void SendShuffledSourceChaudeCardsToClients(const std::vector<int>& cards_id, const std::string& categorie);
  void SendAccomplissementCardsToClients(const std::vector<int>& cards_id, const std::string& categorie);

  // Online: leaving, leavers and lost connections.
  void QuitLiveGame() { CloseGame(); }
  void EndGameTwoPlayers();
  void OnLeftRoom() override;
  void OnRemotePlayerDisconnected(const RoomPlayer& player) override;
  void OnRemotePlayerAwayChanged(const RoomPlayer& player) override;
  void OnMasterClientSwitched() override;
  void OnConnectionFail(DisconnectCause cause) override;
  Routine WaitingToReconnect(float time);
  void IfPlayerConnectionFailed();
  void IfPlayerReconnectedInTime();
  // What the notices name. The seconds for which the room still keeps the place of one who lost his
  // connection, counted from when this peer heard of it; none while he is not away.
  std::optional<double> PlaceKeptFor(int id) const;
  std::vector<int> AwayPlayers() const;  // the first to run out first
  const std::vector<int>& Leavers() const { return leavers_; }
  const std::vector<int>& Returners() const { return returners_; }

  // Online: a returning peer's requests, which the master answers to him alone.
  void SynchroniserLesCollections(float delayTime);
  Routine SynchronisationAvecMasterClient(float delayTime);
  void AskForRoomState();
  void AskForPlayersCharacters();
  void AnswerWithCardsDecks();
  void UpdateCollectionsClients();
  void UpdatePlayersPosition();
  void AskForTurnState();

  // Online: the answers.
  bool TakesMasterState() const { return takesMasterState_; }
  void SendRoomStateToClients(int stage, int turnNumber, bool reversed, int nbIA,
                              const std::vector<std::string>& offers, const std::vector<int>& computers);
  void AddPlayersCharacter(int id, const std::string& nom);
  void CleanCollectionBeforeUpdate(int idplayer);
  void SendCollectionToClients(const std::vector<int>& cards_id,
                               const std::vector<std::string>& categoriecard_id, int idplayer);
  void SendDonationsAndCoinsToClients(int donation, int coins, int idplayer);
  void SendPanoramaToClients(int riz, int mont, int mer, int idplayer);
  void RefreshMedaillonsPlayers(int id);
  void SendPlateauJourneyToClients(int idjourney);
  void SendPlayerPositionToClients(float pX, float pY, float pZ, int idplayer, int idstation);
  void SendPlayerRecordToClients(int idplayer, const std::vector<int>& values, bool isLastArrived);
  void SendTurnStateToClients(int stage, int number, int mover, int phase, bool served, bool ended,
                              bool gathered);

  // The match.
  bool onlineGame = false;
  bool isUlvoToTokyo = false;  // the road is walked in reverse
  bool isTutorial = false;
  bool isGameOver = false;
  bool gameLaunched = false;  // the board view is live
  std::string currentLanguage;
  bool musicMuted = false;
  bool fxMuted = false;
  std::shared_ptr<SceneLoad> async;

  // The room.
  bool isSelectingTraveler = false;
  bool isKicked = false;
  int yourPlayerIdOnNetwork = 0;
  int masterClientID = 0;
  std::array<std::string, 6> networkPlayerID;  // nicknames by player id
  std::string roomName;
  Travellers memoryCharactersToSelect;
  std::vector<std::string> voyageursToAvoid;

  // Cards and travellers.
  Cards allcards;
  Cards rencontres, sourceschaudes, souvenirs, repas;
  Cards accomplissements;
  Cards panorama;  // the templates: sea, rice fields, mountain
  Cards calligraphies, bathouses, souvenirslegendaires, cerisier, amulets;
  Cards selectedCards;      // drawn for the current visit
  Cards savedRepas;         // laid out at the current inn
  Travellers allvoyageurs;  // the roster, without the neutral traveller; the first ten are the base game's
  Travellers voyageurs;     // still to be dealt
  Ref<CharacterClass> voyageurneutre;

  // Scene values.
  int minuteTimer = 1;
  int secondeTimer = 0;
  std::vector<int> gamingRoomDice;
  Ref<SceneObject> audioManager, audioAmbianceGenerale;
  Ref<SceneObject> loadingPanel, loadingBar;
  Ref<SceneObject> reconnectingToServerPanel, someoneIsDisconnected;
  Ref<SceneObject> someoneLeftNotice;  // a computer player has just taken a leaver's place
  Ref<SceneObject> someoneIsBackNotice;
  Ref<SceneObject> noRoomPanel;  // says why there is no room, or no longer one

 private:
  void StartOfflineMatch(void (PlayerManager::*generatePlayers)(int, int));
  void LeaveFor(const std::string& sceneName);

  void ShowRoomEntry();
  void ShowWaitingRowState();
  void ShowNoRoom(std::string_view reasonKey);
  bool WouldPlaceBeKept() const;
  void NameLocalPlayerById();
  void OpenTravellerChoice(const std::string& left, const std::string& right);
  void HandOverAsMaster();
  void NoteWhoMissesTheTurn();
  bool HasMissedTurn(int player, int number) const;
  void ShowNewTurn();
  void ReplaceLeavers();
  void StopComputerPlayers();
  void TakeOverAsMaster();
  void ShowWhoIsAway();
  void ShowLeaverReplaced(int leaver);
  void NoteAway(const RoomPlayer& player);
  void ShowReturned(int id);
  void ShowNaming(const Ref<SceneObject>& notice, std::vector<int>& named, int id, RoutineHandle& hiding,
                  float seconds);
  Routine HideNotice(Ref<SceneObject> notice, float seconds);
  void WatchReconnection();
  void CatchUpWithMaster();
  void ResendOwnDoings();
  void EndReconnection();
  bool CanTakeStateInPlace(Stage stage, int turnNumber, const std::vector<std::string>& offers) const;
  void ShowTakenState(Stage stage);
  void EndLostVisit();
  void RebuildScene();

  bool isLeavingScene_ = false;
  double lostAt_ = 0;  // in real time: when the service was last heard before the connection was lost
  int endedTurn_ = 0;
  // Turn by turn, who was away when it was told. The service keeps nothing for them, so such a one may
  // have played a turn of his own under that number.
  std::map<int, std::vector<int>> missedTurns_;
  bool hasAsked_ = false;
  std::vector<int> masterComputers_;
  bool wentOwnWay_ = false;  // it decided things as the master that the room never heard of
  bool hasNoState_ = false;  // the scene was loaded inside a room, and the master has not answered yet
  bool takesMasterState_ = false;
  std::map<int, double> awaySince_;  // in real time, by player id
  std::vector<int> leavers_, returners_;
  RoutineHandle boardStart_, giveUp_, leaverNotice_, backNotice_;
};
