#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/RoomListener.h"
#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"

class Dropdown;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
struct SceneLoad;

// The controller of the scene "menu". It never starts a match itself: it writes the mode into the
// preferences and loads the match scene, which reads them.
class GameManagerMenuScript : public Component, public RoomListener {
 public:
  static inline thread_local Ref<GameManagerMenuScript> gm;

  // Every key that decides what the match scene starts.
  struct Mode {
    int humans = 0;
    int computers = 0;
    bool tutorial = false;
    bool online = false;
    bool joining = false;
    bool withFriend = false;
    std::string friendRoom;
  };

  // The publisher's list of shops. CreateFromJSON reads whatever is missing or malformed as empty.
  struct MyDistributor {
    static MyDistributor CreateFromJSON(std::string_view text);
    std::string language, country, name, url;
  };
  struct Game {
    static Game CreateFromJSON(std::string_view text);
    std::string title;
    std::vector<MyDistributor> distributors;
  };
  struct DistributorsFile {
    static DistributorsFile CreateFromJSON(std::string_view text);
    std::vector<Game> games;
  };

  void Awake() override;
  void Start() override;

  // Panels.
  void ShowHome();  // the main menu as it opens, from anywhere
  void ShowMainMenuPanel();
  void CloseAllPanel();
  void ShowLoginOnlinePanel();
  void ShowLoadingConnectionPanel() { ShowLoginOnlinePanel(); }
  void ShowErrorConnectionPanel();
  void ShowSucceedConnectionPanel();
  void ShowFriendList();
  void QuitApplication();
  void LaunchAssetPreviewScene();
  void CheckIfConnected() { ConnectToNetworkAndLobby(); }

  // Handlers that a scene may bind, with no effect.
  void CreerServeurLocal() {}
  void RejoindreServeurLocal() {}
  void ShowFeedbackForm() {}
  void MultiLocalButtonAction() {}
  void CheckLobbyStats() {}
  void PlayWithWendlecott() {}

  // Settings.
  void ShowSettingsMenuPanel();
  void ChangeLanguageGame(const Dropdown& liste);
  void ChangeLanguageGameByString(const std::string& lang);
  void MuteMusic(SceneObject& button);
  void MuteFX(SceneObject& button);
  void InitAdvancedGraphicsPanel();
  void SetAliasing(const Slider& slider);
  void SetFramerate(const Slider& slider);
  void SetEnhancedGraphics(const Toggle& toggle);
  void SetResolutionWindows();

  // Choosing a match. A mode's control begins with ChooseMode, so that nothing of an earlier choice is left.
  void ChooseMode(const Mode& mode);
  void OpenSoloMenu();
  void OpenPassAndPlayMenu();
  void OpenCreateMenu(bool forFriends);
  void InitPassAndPlayMenu();
  void InitMultiCreateMenu();
  void InitMultiFriendCreateMenu();
  void SelectTwoPlayers(SceneObject& button);
  void SelectThreePlayers(SceneObject& button);
  void SelectFourPlayers(SceneObject& button);
  void SelectFivePlayers(SceneObject& button);
  void SelectNumberButton(SceneObject& button);
  void InitTravelerSelection();
  void SelectTravelerSolo(SceneObject& button);
  void ConfirmTravelerChoice();
  void SelectTutorialMode();

  // Leaving for the match.
  void LaunchTutorialGame();
  void LaunchQuickGame();
  void LaunchSavedGame();
  void LaunchMultiLocalGame();
  void LaunchMultiOnlineGame();
  bool IsThereRoomAvailable();
  Routine StartAnotherScene(std::string sceneName);
  Routine WaitForAd(int tempo);
  void AllowSceneActivation();

  // The lobby.
  void ConnectToNetworkAndLobby();
  bool IsConnectToLobby();
  Routine Connect();
  bool IsConnectedToNetworkServer() const;
  int HowManyPlayersConnected() const;
  int HowManyRoomsRunning() const;
  void JoinNamedRoom(const std::string& name);

  // Links. One whose address is not set opens nothing.
  static std::string PrivacyPolicyAddress();
  static std::string ChatAddress();
  static std::string GamePageAddress();
  void ShowPrivacyPolicy();
  void OnDiscordButtonClicked();
  void MoreAboutBoardGameButton();
  Routine FindDistributorLink();
  // True when the address was added to the list.
  bool SaveTextInFile(const InputField& textelement);

  std::string _gameversion;
  bool isChina = false;
  std::string currentLanguage;
  bool musicMuted = false;
  bool fxMuted = false;
  int currentRoom = 0;
  std::shared_ptr<SceneLoad> async;

  // The home screen.
  Ref<SceneObject> titlePanel, dioramaPanel;
  Ref<SceneObject> mainMenuPanel, gameModesPanel, settingsWide, loginPanel;
  Ref<SceneObject> varneloClassicButton, tutorialButton;
  Ref<SceneObject> quitApplicationPanel, damagedSavePanel;
  Ref<SceneObject> loadingPanel, loadingBar;
  std::vector<Ref<SceneObject>> GBtoDestroy;

  // The settings.
  Ref<SceneObject> settingsMenuPanel;
  Ref<Toggle> enhancedToggle;
  Ref<Slider> aliasingSlider, framerateSlider;

  // The solo traveller choice: entry k of each list belongs to the portrait named k + 1.
  Ref<SceneObject> chooseTravelerPanel, travelerCursor;
  std::vector<Picture> travelerSprites;
  std::vector<std::string> travelerNames, travelerAbilities, travelerCoins;
  Ref<Image> travelerSprite;
  Ref<Text> travelerNameText, travelerAbilityText, travelerCoin;
  std::string travelerChoice;

  // Online play and the account.
  Ref<SceneObject> loginOfflinePanel, connexionOnlinePanel, modifyAvatarPanel;
  Ref<SceneObject> succeedConnexionOfflinePanel, errorConnexionOfflinePanel;
  Ref<SceneObject> matchmakingOnlinePanel, loadingNetworkPanel, friendListPanel;
  Ref<SceneObject> noServerPanel, roomGonePanel;
  std::vector<Ref<SceneObject>> errorpanels;  // joining offline, no room to join, creating offline
  std::vector<std::string> friendListNames;
  std::vector<int> friendListAvatars;
  std::vector<Picture> offlineGamesAchievements, onlineGamesAchievements;
  std::vector<Picture> offlineWinsAchievements, onlineWinsAchievements;

  std::vector<Picture> adsTextures;
  std::vector<std::string> adsUrls;

 private:
  void SetGameStatus();
  void SetInterface();
  void SetSoundEffectsAtStart();
  void ShowFirstGameButton(bool tutorial);
  void InitCountPanel(std::string_view name, int fewestComputers);
  void OfferComputers(SceneObject& panel, int fewest, int most);
  void ShowTraveler(SceneObject& button, size_t index);
  void DestroyMenuObjects();
  void LeaveForMatch();
  void OpenLobby();
  void HideConnectionPanels();
  void ShowConnectionFailure();

  RoutineHandle connecting_;
};
