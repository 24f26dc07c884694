#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"

class CardClass;
class CharacterClass;
class PlayerClass;
class StationClass;

// The interface of a match: it starts the match, hands each turn on, and fills the panels and close-ups.
// Each group below has its source file in UIManager/.
class UIManager : public Component {
 public:
  static inline thread_local Ref<UIManager> uim;

  void Awake() override;
  void Start() override;

  // Match start.
  void SetGameStatus();
  void CloseStartGamePanel();
  void ShowIntroductionPanel();
  void ShowHowManyPlayerInTheGame() {}
  void ServerStartGameOffline() {}

  Ref<SceneObject> startgame_Panel, kick_Panel, masterClientQuit_Panel;

  // Hand-over. A repeat for one turn only refreshes the display.
  void MaskActionPanel();
  void CloseActionPanel() { MaskActionPanel(); }
  void ShowActionPanel() {}
  void ResetToggles();
  // Every ending comes through here, and scores once.
  // Online that is the master's doing; the others run the scoring when he has.
  void IfGameOver();
  bool IsScored() const { return finalScoringDone_; }
  void RunFinalScoring();
  // Online, the display of the turn that the master has opened.
  void ShowAnnouncedTurn();

  Ref<PlayerClass> currentPlayer;  // written by PlayerManager::WhoIsFirst only

  // Settings and small controls.
  void ShowSettingsMenuPanel();
  void ShowHelpBox(const Ref<SceneObject>& helpBox);
  void SetSliderValue(const Ref<SceneObject>& label);
  void ShowAskNamePanel();
  void CloseAskNamePanel();
  void SetAskNamePanel(int id);
  void SavePseudoPlayer(int id);

  Ref<SceneObject> canvas_UI, menu_Panel, quitApplicationPanel, askName_Panel, SaveGameButton;
  Ref<SceneObject> restrictionsPanel, yourTurn_feedback;

  // Portrait and notifications.
  void RefreshPlayersInfos();
  void SetPortraitJoueur();
  void CreateCardNotification(const Ref<PlayerClass>& pclass, const Ref<CardClass>& cardclass);
  void CreateCoinNotification(const Ref<PlayerClass>& pclass, int num);
  void CreateTempleNotification(const Ref<PlayerClass>& pclass, int num);
  void ShowNotification(const Ref<SceneObject>& notif);
  void CloseNotification(const Ref<SceneObject>& notif);
  Routine HideNotification(Ref<SceneObject> notif);
  Routine HideInstantNotification(Ref<SceneObject> notif);
  Routine ShowNotificationVictoryPoint(int howmany);
  Routine ShowNotificationCoinPoint(int howmany);

  // The player whom the portrait shows, if any.
  Ref<PlayerClass> PortraitPlayer() const;

  Ref<SceneObject> notifications_Panel, portraitJoueur_Panel, playerinfos_Panel;

  // Journey map.
  void SetMedaillonMap();
  void SetJourneeMap();
  void MoveMedaillonOnMap(const Ref<StationClass>& station, int journeeid, const Ref<PlayerClass>& player);
  // With `resuming`, the player was on the station already and is not its latest arrival.
  void PlaceMedallion(const Ref<StationClass>& station, int journeeid, const Ref<PlayerClass>& player,
                      bool resuming);
  void LeaveMedaillonOnMap(const Ref<StationClass>& station, int journeeid, const Ref<PlayerClass>& player);
  void SetSizeMedaillonPlayer() {}
  // The player's "<pawn>_Infos" on the map, shown or not; empty before he is seated.
  Ref<SceneObject> MedallionOf(const Ref<PlayerClass>& player) const;

  Ref<SceneObject> map_Panel;
  std::vector<Ref<SceneObject>> medallions;  // the five of the scene; those of absent players are destroyed

  // The guide. `box` is a child of guideFirstInn_Panel, such as "DialogueBox_EndShop".
  // He says one thing at a time: showing a box hides the others.
  static bool InTutorial();
  void ShowGuideBox(std::string_view box);
  void HideGuideBox(std::string_view box);
  void TriggerGuide(std::string_view trigger);  // "Show" or "Hide"

  Ref<SceneObject> introduction_Panel, guideIntro_Panel, guideFirstInn_Panel, guideBeforeStartGame_Panel;
  Ref<SceneObject> guideTravelersChoice_Panel, guideTravelerOrlevantChoice_Panel,
      guideTravelerLunedrixChoice_Panel, guideSpriteOrlevant, guideSpriteLunedrix;
  Ref<SceneObject> helpTuto_Temple, helpTuto_Rencontre, helpTuto_Riziere, helpTuto_Montagne, helpTuto_Mer,
      helpTuto_Relais, helpTuto_SourceChaude, helpTuto_Ferme;
  Ref<SceneObject> tuto2playersAsking, tuto2players;
  bool firstNeutralTurn = false;
  bool firstNeutralMove = false;
  bool firstTutoPartFinished = false;

  // Traveller choice.
  void ShowVoyageurPanel_New();
  void SetVoyageurPanel_New();
  void ShowVoyageurIAPanel_New();
  void SetVoyageurIAPanel_New();
  void SetVoyageurPanel_Online(const std::string& charac1, const std::string& charac2);
  void SelectVoyageur(const Ref<SceneObject>& ch);
  Routine SelectVoyageurAction(Ref<SceneObject> ch);
  void SetMeshCharacter(const Ref<PlayerClass>& p);
  Ref<CharacterClass> FindVoyageurWithName(const std::string& name) const;
  void ShowPowerText(const Ref<SceneObject>& bloc);
  void ShowHelpSelectionPersoOrlevant();
  void ShowHelpSelectionPersoLunedrix();
  // The waiting row, which takes the place of the stands. Its slots count from 1.
  void ShowWaitingRow();
  void FillWaitingSlot(int slot, const Ref<CharacterClass>& traveller, const std::string& label);
  int FirstFreeWaitingSlot(int from) const;  // 0 when there is none

  Ref<SceneObject> sceneChoixPersonnage, youChoose_feedback;
  Ref<PlayerClass> currentPlayerVoyageurSelection;
  std::vector<Ref<CharacterClass>> saveCharacter;

  // Power panels.
  void SetPellardinPanel();
  void SetOstranePanel(const Ref<CardClass>& c);
  void SetVadrelPanel();
  void SetTamberloPanel();
  void SetQuillonPanel();
  void SetBrevancoPanel();
  void SetLunedrixPanel();
  void SetCorvestiPanel();
  void SetFalbrinPanel();
  void SetOrlevantPanel();
  void SetDruskPanel();
  void SetPeylPanel();
  void SetMorvathPanel();
  void SetSkellibrandPanel();
  void SetAnseforPanel();
  void CloseCharacterPouvoirPanel();
  void SelectPellardin(const std::string& panoramaname);
  void SelectYesQuillon();
  void SelectNoQuillon();
  void SelectRencontre1Tamberlo();
  void SelectRencontre2Tamberlo();
  void SelectYesAnsefor();
  void SelectItemOrlevant(int num);
  void SetAnnaibitoPanel(const Ref<PlayerClass>& p, const Ref<CardClass>& c);
  void SelectAnnaibitoPanorama(const std::string& panoramaname);
  void CloseAnnaibitoPanel();
  // For a player whose time is up: takes the first legal option of whichever panel is open. An open choice
  // holds the visit, so without it the time-out could never close the scene and the turn would stand still.
  void SettleOpenChoice();
  void SetCharacterPanel(const Ref<PlayerClass>& owner);

  Ref<SceneObject> characterPouvoir_Panel, annaibito_Panel;
  Ref<CardClass> cardClassSetCharacterPanel;  // the meal on offer
  std::vector<Ref<CardClass>> saveRencontreToggle;

  // Inn.
  void SetRelaisMenu(std::vector<Ref<CardClass>> cards);
  void SelectRepasRelais(const Ref<SceneObject>& gb);
  bool AcheterRepasRelais();
  void CleanRepasTable();
  // A tap on the table or an empty plate: no meal is selected and the cook gives his welcome again.
  void ResetRepasTable();
  void QuitRelais(const Ref<SceneObject>& bouton);
  void SaveToggle(const Ref<SceneObject>& tog);
  void InitMealsPanel();
  // The list of the meals on the table, beside the taps on the plates: "CanvasSceneRelais/MealList_Panel",
  // whose toggles "Relais_Panel/Repas<plate>" choose a meal and whose "Eat_Button" eats it.
  void ShowMealList();
  void ChooseMealFromList(const Ref<SceneObject>& tog);
  void EatMealFromList();

  Ref<SceneObject> sceneRelais, repasAlreadyeatenButton, repasResumePanel;
  Ref<CardClass> saveRepasToggle;
  int idpositionsaved = -1;

  // Temple.
  void SetTempleMenu();
  void SetTempleScore(const std::vector<Ref<PlayerClass>>& offrandeLeaderboard);
  Routine LaunchPieceToTemple(Ref<SceneObject> coin);
  void QuitTemple(const Ref<SceneObject>& bouton);
  void SelectOffrandeTemple(int num);
  // The offering buttons "CanvasSceneTemple/Offering_Panel/Buttons/Offer<coins>_Button", beside the coins to
  // throw.
  void ShowOfferingList();

  Ref<SceneObject> sceneTemple;
  int indexCoin = 0;

  // Encounter.
  void SetRencontreMenu(const std::vector<Ref<CardClass>>& cards);
  // The tap that takes the encounter's gift.
  void TakeRencontreReward();
  void QuitRencontre(const Ref<SceneObject>& bouton);

  Ref<SceneObject> sceneRencontre;

  // Shop.
  void SelectEchoppeItem(const Ref<SceneObject>& item);
  bool AcheterEchoppeItem(const Ref<CardClass>& c);
  void SetOtherItemsAnimators(const Ref<SceneObject>& currentitem);
  int SoldePieceLunedrixPouvoir();
  int CalculerCoutPanierLunedrixPouvoir(const Ref<CardClass>& c);
  int RembourserLeMoinCherLunedrixPouvoir();
  void CalculFamilyCollectionWhenEchoppe();
  void SetFamilyCollectionWhenEchoppe();
  void AddEchoppeItemToCollection();
  void SetItemsAnimators();
  void SetItemsAnimatorsEtablit();
  void QuitEchoppe(const Ref<SceneObject>& bouton);

  Ref<SceneObject> sceneShop;
  std::vector<Ref<CardClass>> saveEchoppeToggle;

  // Collection and objectives.
  void SetCollectionPanel(const std::string& id);
  void InitalizeCollectionPanel();
  void ShowCollectionPanel();
  void CloseCollectionPanel();
  void OpenCollection();
  void ZoomOnCollectionCard(const Ref<SceneObject>& gb);
  void CloseZoomCard();
  void ZoomOnAchievementsCard(const Ref<SceneObject>& gb);
  void CloseZoomAchievementsCard();
  void SelectCollectionCard(const Ref<SceneObject>& gb);
  void TapPouvoirCharacter(const Ref<SceneObject>& panel);
  void OpenLeaderboardAchievement();
  void SetLeaderboardAchievement();
  void CloseAchievementPanel();
  void CloseClassementPanel();
  Ref<PlayerClass> PlayerOfMedallion(std::string_view name) const;  // "Player2_Infos"

  Ref<SceneObject> collection_Panel, achievements_Panel, classement_Panel;

  // End-of-game scenes.
  Ref<SceneObject> sceneCollector, sceneGourmet, sceneChatterbox, sceneBather, sceneTempleDonation,
      sceneFinal;

  // The expansion's purchases.
  void InitCalligraphyPanel();
  void InitLegendaryShopPanel();
  void InitAmuletsPanel();
  void SelectCalligraphy(const std::string& name);
  void SelectLegendaryItem(const std::string& itemName);
  void SelectAmuletItem(const std::string& name);
  bool CheckIfCalligraphyAvailable(const std::string& name) const;
  bool CheckIfLegendaryItemAvailable(const std::string& name) const;
  bool CheckIfAmuletItemAvailable(const std::string& name) const;
  void BuyCalligraphy();
  bool BuyLegendaryItem();
  void BuyAmuletItem();

  Ref<SceneObject> sceneCalligraphy, sceneLegendaryShop, sceneAmulet;
  Ref<SceneObject> buyCalligraphyButton, buyLegendaryItemButton, buyAmuletButton;
  std::string selectedCalligraphy, selectedLegendaryItem, selectedAmulets;

  // Amulets.
  void UseAmulet();
  Ref<PlayerClass> WhoIsActivePlayer() const;
  void FortuneAmuletAction(const Ref<PlayerClass>& player);
  void DevotionAmuletAction(const Ref<PlayerClass>& player, const Ref<CardClass>& purchase);
  void HealthAmuletAction(const Ref<PlayerClass>& player);
  void VitalityAmuletAction(const Ref<PlayerClass>& player);
  void FriendshipAmuletAction(const Ref<PlayerClass>& player);
  void HospitalityAmuletAction(const Ref<PlayerClass>& player);
  void CanceledAmuletUse(const Ref<PlayerClass>& player);
  // AmuletPanelScript lays the player's amulets out and sets `amuletSelected`.
  void InitAmuletsPlayerPanel() {}
  void SelectAmulet(const Ref<SceneObject>& /*button*/) {}

  Ref<SceneObject> amuletPlayerButton;
  std::string amuletSelected;
  int fortuneFace = -1;  // of the last roll for the Fortune amulet, which its panel shows

 private:
  // Traveller choice.
  void OpenChoiceScene();
  void RetireOfferedTravellers();
  void OfferOnStands(const Ref<CharacterClass>& left, const Ref<CharacterClass>& right);
  void AnnounceAllTravellers();
  void DealTraveller(const Ref<PlayerClass>& computer);
  void SendOnlineChoice(const std::string& name);

  bool isOfferOpen_ = false;

  // Power panels.
  Ref<SceneObject> OpenPowerPanel(std::string_view traveller);
  bool IsPowerPanelOpen(std::string_view traveller) const;
  void KeepEncounter(size_t kept);

  bool mayConfirmPower_ = false;
  Ref<PlayerClass> guidedPlayer_;

  // Inn.
  static void SettleTable(const PlayerClass& guest);
  void ChoosePlate(SceneObject& gb);
  void LeaveInn();

  // Collection and objectives.
  Ref<SceneObject> ZoomImage() const;

  // Match start and hand-over.
  void EnterRoom();
  void HandOver();
  void LookAtNextPlayer() const;

  bool finalScoringDone_ = false;
};
