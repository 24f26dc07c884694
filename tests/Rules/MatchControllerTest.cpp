/*
 * Tests what surrounds the play of a match: seating, the tutorial, leaving for the menu, playing
 * again, and the settings kept between scenes. A test stores preferences, loads or starts a match
 * from them, and then reads the managers, the interface or the stored keys. PlayerPrefsScript
 * holds mirrors of stored values, so several tests check the mirror and the store separately.
 */
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Support/MatchTest.h"

namespace {

class MatchControllerTest : public MatchTest {
 protected:
  // The menu is reduced to its preferences object, which is enough to see that a match returns
  // there and what is reset.
  void SetUp() override {
    GetWorld().RegisterScene("menu",
                             [](SceneObject& root) { root.AddChild("Prefs").Add<PlayerPrefsScript>(); });
  }

  bool ReachesMenu() {
    return RunUntil([this] { return GetWorld().SceneName() == "menu"; }, 10);
  }
};

TEST_F(MatchControllerTest, SeatsEveryoneWithHisOwnTravellerColourAndSlot) {
  Load({.computers = 4, .traveller = "Orle-Vant"});
  EXPECT_TRUE(Player(1)->Is(Traveller::Orlevant));
  // With five seated, the traveller in the last slot, 5, moves first.
  EXPECT_EQ(Turn().Mover()->ordre, 5);
  EXPECT_EQ(Game().voyageurs.size(), 5u);
  for (const Ref<PlayerClass>& player : Manager().players) {
    EXPECT_EQ(player->isIA, player->id > 1);
    EXPECT_EQ(player->piece(), player->personnage->pieces);
    EXPECT_EQ(player->Object().Position(), Station(0)->StandPoint(player->ordre)->Position());
    // The count includes the player himself, so 1 means that nobody shares his colour.
    EXPECT_EQ(std::ranges::count(Manager().players, player->couleur, &PlayerClass::couleur), 1);
    EXPECT_TRUE(Interface().MedallionOf(player));
  }
}

TEST_F(MatchControllerTest, AnUnknownPresetTravellerIsDrawnInstead) {
  Load({.traveller = "Nobody"});
  EXPECT_TRUE(Manager().AllPlayersHaveCharacter());
}

TEST_F(MatchControllerTest, TooFewOrTooManyTravellersGoBackToTheMenu) {
  // With the one human these make 2 and 6 travellers, just outside the accepted 3 to 5.
  for (const int computers : {1, 5}) {
    Load({.computers = computers});
    EXPECT_THAT(Manager().players, ::testing::IsEmpty());
    EXPECT_TRUE(ReachesMenu());
  }
}

// A key that an earlier version's menu stored turns no offline match around.
TEST_F(MatchControllerTest, EveryOfflineMatchStartsOnTheForwardRoad) {
  Prefs::SetInt("isReturnTrip", 1);
  for (const MatchSetup& setup : {MatchSetup{}, MatchSetup{.humans = 3, .computers = 0}}) {
    Load(setup);
    EXPECT_FALSE(Game().isUlvoToTokyo);
    EXPECT_EQ(Manager().startRelais, PlateauManager::pm->startRelais);
  }
}

TEST_F(MatchControllerTest, TheTutorialSeatsOneHumanAndFourComputersOnTheStandardRoad) {
  // The tutorial must override both the stored return trip and the seats asked for, which are zero
  // here.
  Prefs::SetInt("isTutorial", 1);
  Prefs::SetInt("isReturnTrip", 1);
  Load({.humans = 0, .computers = 0});
  EXPECT_EQ(Manager().howManyIAPlayers, 4);
  EXPECT_EQ(Interface().currentPlayer, Player(1));
  EXPECT_FALSE(Game().isUlvoToTokyo);
  EXPECT_TRUE(Interface().introduction_Panel->IsActiveInTree());
  EXPECT_FALSE(Interface().sceneChoixPersonnage->IsActive());
}

TEST_F(MatchControllerTest, TheBoardIsLaunchedOnce) {
  Start({.humans = 3, .computers = 0});
  ASSERT_TRUE(Move(Player(1), Station(1)));
  ASSERT_TRUE(RunUntil([] { return !FindObject("Main Camera")->Get<Camera>()->IsEnabled(); }, 5));
  // A second call after the board is shown must not switch the opening camera on again.
  Game().ShowGameView();
  EXPECT_FALSE(FindObject("Main Camera")->Get<Camera>()->IsEnabled());
}

TEST_F(MatchControllerTest, TheBackKeyAsksBeforeLeavingAndTheMenuForgetsTheMatch) {
  Prefs::SetInt("FirstGame", 0);
  Start({.reversed = true, .expansion = true});
  Service<Input>().Push({.type = InputEvent::Type::KeyDown, .key = Key::Back});
  Step();
  EXPECT_TRUE(Interface().quitApplicationPanel->IsActive());

  Game().CloseGame();
  ASSERT_TRUE(ReachesMenu());
  // The scene's name changes first; one more frame lets the menu's own script run before its
  // resets are checked.
  Step();
  EXPECT_EQ(Prefs::GetInt("FirstGame"), 1);
  for (const char* key : {"nbIA", "isReturnTrip", "PlayWithWendlecott"})
    EXPECT_EQ(Prefs::GetInt(key), 0) << key;
}

TEST_F(MatchControllerTest, PlayingAgainInMidWalkStartsAFreshMatch) {
  Start({.humans = 0, .computers = 3});
  // The mover has left his station but the turn is not over, so a walk is cut short by the new
  // match.
  ASSERT_TRUE(RunUntil([] { return Turn().Number() == 3 && Turn().HasMoved(); }));
  const Ref<GameManager> before = GameManager::gm;
  Game().LaunchGame();
  // The reference does not keep the old manager alive: it tests false once that manager is
  // destroyed, which shows that the old scene is gone.
  ASSERT_TRUE(RunUntil([&] { return !before; }, 10));
  Step();
  // Exactly three means that no traveller of the old match is still counted at the start.
  EXPECT_EQ(Station(0)->occupants.size(), 3u);
}

TEST_F(MatchControllerTest, SettingsOutliveTheScene) {
  Prefs::SetInt("EnhancedGraphics", 1);
  Start();
  EXPECT_EQ(PlayerPrefsScript::pps->_isHdGraphics, 0);
  PlayerPrefsScript::pps->Set_HDGraphics();
  Game().MuteMusic(*Interface().menu_Panel->Find("MusicSound"));
  Game().ChangeLanguageGame(2);

  // A new scene builds its objects afresh, so these values must come from what outlives it. The
  // volume of -80 is the muted level.
  Load({});
  EXPECT_EQ(PlayerPrefsScript::pps->_isHdGraphics, 1);
  EXPECT_EQ(Game().currentLanguage, "de");
  EXPECT_EQ(Service<AudioMixer>().Volume("MusicVol"), -80);
  // An index outside the list of languages falls back to English, and that is what gets stored.
  Game().ChangeLanguageGame(12);
  EXPECT_EQ(Prefs::GetString("Language"), "en");
}

TEST_F(MatchControllerTest, CredentialsStayOutOfThePreferences) {
  GetWorld().LoadScene("menu");
  PlayerPrefsScript::pps->Set_ProfilToken("secret");
  // The mirror and the protected store both hold the token; the plain preferences must not even
  // have the key.
  EXPECT_EQ(PlayerPrefsScript::pps->_profilToken, "secret");
  EXPECT_EQ(Service<ProtectedStore>().Read("ProfilToken"), "secret");
  EXPECT_FALSE(Prefs::Has("ProfilToken"));
}

// The resets that the menu's own flow leaves to its controls.
TEST_F(MatchControllerTest, EachResetClearsItsKeyAndTheDefaultsTouchOnlyTheMirrors) {
  GetWorld().LoadScene("menu");
  PlayerPrefsScript& prefs = *PlayerPrefsScript::pps;
  // Each setter is paired with its reset through member pointers. All are set to 3 before any
  // reset runs, so a key that is left alone still reads 3 and not the 0 of a missing one.
  const std::pair<void (PlayerPrefsScript::*)(int), void (PlayerPrefsScript::*)()> kResets[] = {
      {&PlayerPrefsScript::Set_isTutorial, &PlayerPrefsScript::Reset_isTutorial},
      {&PlayerPrefsScript::Set_nbJoueurs, &PlayerPrefsScript::Reset_nbJoueurs},
      {&PlayerPrefsScript::Set_nbIA, &PlayerPrefsScript::Reset_nbIA},
      {&PlayerPrefsScript::Set_isOnline, &PlayerPrefsScript::Reset_isOnline},
      {&PlayerPrefsScript::Set_isJoining, &PlayerPrefsScript::Reset_isJoining},
      {&PlayerPrefsScript::Set_isJoiningFriend, &PlayerPrefsScript::Reset_isJoiningFriend},
      {&PlayerPrefsScript::Set_isMute, &PlayerPrefsScript::Reset_isMute},
  };
  for (const auto& [set, reset] : kResets) (prefs.*set)(3);
  prefs.Set_FriendRoom("Ume's room");
  EXPECT_EQ(prefs._isMute, 3);
  for (const auto& [set, reset] : kResets) (prefs.*reset)();
  prefs.Reset_FriendRoom();
  for (const char* key :
       {"isTutorial", "nbJoueurs", "nbIA", "isOnline", "isJoining", "isJoiningFriend", "isMute"})
    EXPECT_EQ(Prefs::GetInt(key), 0) << key;
  EXPECT_EQ(Prefs::GetString("FriendRoom"), "");
  EXPECT_EQ(prefs._isMute, 0);

  prefs.Set_nbIA(2);
  prefs.Set_PlayWithWendlecott(1);
  // Only the mirrors go back to their defaults; the stored keys keep 2 and 1.
  prefs.SetDefault();
  EXPECT_EQ(prefs._nbIA, 0);
  EXPECT_EQ(prefs._playWithWendlecott, 0);
  EXPECT_EQ(prefs._Language, "en");
  EXPECT_EQ(Prefs::GetInt("nbIA"), 2);
  EXPECT_EQ(Prefs::GetInt("PlayWithWendlecott"), 1);
}

}  // namespace
