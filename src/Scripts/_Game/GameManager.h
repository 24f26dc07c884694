#pragma once

#include <memory>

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
  static void DestroyObject(SceneObject& object) { object.Destroy(); }

  // Sound.
  void SetSoundEffectsAtStart();
  void MuteMusic(SceneObject& button);
  void MuteFX(SceneObject& button);
  void MuteAudioStationAmbiance();
  void StartAmbianceGeneraleSound();
  void StopAmbianceGeneraleSound();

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
  Ref<CardClass> FindCard(int id, const std::string& categoryName) const;
  Cards CardsNamed(const std::string& nom) const;
  void AddPanorama(int id, const std::string& nom);

  // Online: the room and the deal.
  void SetUpOnline();   // at the end of the set-up of an online match
  void UpdateOnline();  // each frame: the room entry screen and the reconnection watch
  void CreateNewGameTest();
  void CreateGame(const std::string& name, bool isPublic, int nb);
  void JoinWaitingRoom();
  void StartOnlineGame();
  void QuitWaitingRoom();
  void CreatePlayerPawnOnline(int id, const std::string& name);
  void ShowOnlineGameView();
  Routine ShowMapAndBoard();

  // Online: the relay.
  void UpdateCardsDecks();  // sends nothing offline
  void QuitLiveGame();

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

 private:
  void StartOfflineMatch(void (PlayerManager::*generatePlayers)(int, int));
  void LeaveFor(const std::string& sceneName);
};
