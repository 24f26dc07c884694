/*
 * Checks what a player sees around the board during a match: notifications, the map's medallions,
 * the header, the settings and the panels that open over one another. Tests either click through
 * the interface or call its methods directly, then read the resulting objects, stored preferences
 * and services. Many checks depend on elapsed time, so the lengths given to Run are part of what
 * is tested. Preferences that a test relies on are written before the match starts, so that the
 * match comes up with them.
 */
#include "Board/BoardTest.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Scene/Device.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiEvents.h"

namespace {

class HudTest : public BoardTest {
 protected:
  // Measured from the element's anchor, so heights are comparable only between elements anchored
  // alike.
  static float Height(const Ref<SceneObject>& element) {
    return element->Get<RectTransform>()->anchoredPosition.y;
  }
  static Ref<SceneObject> Slot(int id) {
    return FindObject(fmt::format("Notifications_Panel/Notification{}", id));
  }
  // Reads the flag that drives the animation, so it turns at once and does not wait for the slot
  // to finish moving.
  static bool IsShown(int id) { return Slot(id)->Get<Animator>()->GetBool("showNotif"); }
  static void Notify() { Interface().CreateCoinNotification(Player(1), 3); }
};

TEST_F(HudTest, AFourthNotificationIsDroppedAndASlotIsFreeAfterFourSeconds) {
  Start();
  for (int i = 0; i < 4; ++i) Notify();
  EXPECT_TRUE(IsShown(1) && IsShown(2) && IsShown(3));
  Run(3.5f);
  // At 3.5 seconds the slots are already withdrawn but not yet free, so this one is lost too. At
  // 3.5 + 0.7 = 4.2 seconds the next one gets the first slot.
  Notify();
  EXPECT_FALSE(IsShown(1) || IsShown(2) || IsShown(3));
  Run(0.7f);
  Notify();
  EXPECT_TRUE(IsShown(1));
}

TEST_F(HudTest, ASlotClosedByATapShowsItsNextNotificationInFull) {
  Start();
  Notify();
  hand.Click(Slot(1));
  Run(1.5f);
  Notify();
  // This is 4 seconds after the first notification and 2.5 after the second. A timer left running
  // from the closed one would have hidden the slot by now.
  Run(2.5f);
  EXPECT_TRUE(IsShown(1));
}

TEST_F(HudTest, ALandscapeIsMarkedUntilCoinsFollowAndNothingIsShownAfterTheEnd) {
  Start();
  const Ref<SceneObject> marker = Slot(1)->Find("MoreInfos/Panorama_Image");
  Interface().CreateCardNotification(Player(1), Game().panorama.front());
  Interface().CreateCardNotification(Player(1), Game().repas.front());
  EXPECT_TRUE(marker->IsActive());
  EXPECT_FALSE(Slot(2)->Find("MoreInfos/Panorama_Image")->IsActive());
  // The coins are the third notification, yet they put out the mark on the first slot.
  Notify();
  EXPECT_FALSE(marker->IsActive());

  // Five seconds free the slots again, so that the refusal below comes from the end of the match
  // and not from a full row.
  Run(5);
  Game().isGameOver = true;
  Notify();
  EXPECT_FALSE(IsShown(1));
}

TEST_F(HudTest, GainsTickTheirMarksOneEveryThirdOfASecond) {
  Start();
  const auto ticking = [](const char* marks, int index) {
    const std::string path = fmt::format("Portrait/Notif_Panel/{}{}", marks, index);
    return Interface().portraitJoueur_Panel->Find<Animator>(path)->IsPlaying("WinCheck");
  };
  // The three share one queue of beats. The points tick at about 0, 0.33 and 0.67 seconds, the two
  // coins one beat behind them at 0.33 and 0.67.
  Interface().StartRoutine(Interface().ShowNotificationVictoryPoint(3));
  Interface().StartRoutine(Interface().ShowNotificationCoinPoint(4));  // more than the purse shows
  Interface().StartRoutine(Interface().ShowNotificationCoinPoint(2));
  EXPECT_TRUE(ticking("History_PV_win", 0));
  EXPECT_FALSE(ticking("History_PV_win", 1) || ticking("History_coins_win", 0));
  Run(0.4f);
  EXPECT_TRUE(ticking("History_PV_win", 1) && ticking("History_coins_win", 0));
  EXPECT_FALSE(ticking("History_PV_win", 2) || ticking("History_coins_win", 1));
  Run(0.3f);
  EXPECT_TRUE(ticking("History_PV_win", 2) && ticking("History_coins_win", 1));
  EXPECT_FALSE(ticking("History_PV_win", 3));
  // About one second in, a third coin would have ticked if the request for four had counted.
  Run(0.3f);
  EXPECT_FALSE(ticking("History_coins_win", 2));
}

TEST_F(HudTest, MedallionsAndBadgesStackAndUnstack) {
  Start({.humans = 4, .computers = 0});
  // Looks for the first station with two places, as two medallions are to be gathered there. It
  // relies on the board having one.
  int id = 1;
  while (Station(id)->emplacements != 2) ++id;
  const Ref<SceneObject> point = FindObject(fmt::format("Station_{}_Point", id));
  // Taken before anyone arrives, since the badge's own height is the base for both the raised and
  // the restored position.
  const float rest = Height(point->Find("logo"));
  for (const int player : {1, 2}) {
    Put(Player(player), Station(id));
    Interface().MoveMedaillonOnMap(Station(id), 1, Player(player));
  }
  EXPECT_EQ(Height(point->Find("Player1_Infos")), 0);
  EXPECT_EQ(Height(point->Find("Player2_Infos")), 45);
  EXPECT_EQ(Height(point->Find("logo")), rest + 40);

  // They leave in the opposite order to their arrival. Player 2 reaches the inn first, so player 1
  // stands above at 20 and the badge is lifted to 60.
  for (const int player : {2, 1}) {
    Put(Player(player), Station(14));
    Interface().MoveMedaillonOnMap(Station(14), 1, Player(player));
  }
  EXPECT_EQ(Height(point->Find("logo")), rest);
  EXPECT_EQ(Height(FindObject("Relais_End_Point/Player1_Infos")), 20);
  EXPECT_EQ(Height(FindObject("Relais_End_Point/logo")), 60);
}

// The morning inn's badge stands over the gathered medallions as it did at the seating.
TEST_F(HudTest, OpeningADayTwiceLaysTheMapOutOnce) {
  Start({.humans = 4, .computers = 0, .reversed = true});
  EXPECT_EQ(Height(FindObject("Relais_End_Point/logo")), 102);
  Manager().idJourney = 4;
  // Called twice on purpose: a layout that added its offset to the present height would push the
  // badge beyond 102 the second time.
  Interface().SetJourneeMap();
  Interface().SetJourneeMap();
  // Shown joins the names of all active panels that match, so this equality also proves that no
  // other day's panel is left on.
  EXPECT_EQ(Shown(Interface().map_Panel->Find("Points_Panel"), "Journee"), "Journee4_Ulvo_Panel");
  EXPECT_EQ(Height(FindObject("Relais_End_Point/logo")), 102);
  EXPECT_EQ(FindObject("Relais_Start_Point/NumberDay_Text")->Get<Text>()->text, "End");
}

TEST_F(HudTest, ResumedOnTheReversedRoadAMedallionStaysAtItsMorningInn) {
  Start({.reversed = true});
  // Marks the match as a resumed one. On the reversed road station 0 belongs to the map's end
  // point, so the medallion must be found there and not at the start point.
  Prefs::SetInt("isLoadingResumeGame", 1);
  Interface().MoveMedaillonOnMap(Station(0), 1, Player(1));
  EXPECT_EQ(Interface().MedallionOf(Player(1))->Parent()->Name(), "Relais_End_Point");
}

TEST_F(HudTest, TheFinalScoringRunsOnceWhicheverWayTheMatchEnds) {
  Start();
  // Gives the final scoring something to award. While the match is not over, asking for it must
  // leave the points at 0.
  Player(1)->offrandeTemple = 1;
  Interface().IfGameOver();
  EXPECT_EQ(Player(1)->pointDeVictoire(), 0);

  Game().isGameOver = true;
  Interface().MaskActionPanel();
  const int points = Player(1)->pointDeVictoire();
  EXPECT_GE(points, 10);
  // The scoring has already run through the action panel, so these two other ways to the end must
  // add nothing.
  Interface().IfGameOver();
  Player(2)->iaScript->FinDuTourIA();
  EXPECT_EQ(Player(1)->pointDeVictoire(), points);
}

TEST_F(HudTest, TheSettingsShowAndStoreThePreferences) {
  // Set before the match starts, so that the menu has to show stored values and not its defaults.
  Prefs::SetInt("isMusicMuted", 1);
  Prefs::SetString("Language", "de");
  Start();
  hand.Click("Pause_Button");
  EXPECT_EQ(FindObject("LanguageText/Dropdown")->Get<Dropdown>()->value, 2);
  EXPECT_TRUE(TryFindObject("MusicSound/MusicOff"));
  hand.Click("MusicSound");
  EXPECT_EQ(Prefs::GetInt("isMusicMuted"), 0);
  hand.Click("LanguageText/Dropdown");
  hand.Click("Item3");
  EXPECT_EQ(Game().currentLanguage, "es-ES");
  EXPECT_EQ(Prefs::GetString("Language"), "es-ES");

  hand.Click("Rename_Button");
  // The field is still empty here, so the panel must stay open until its close button is used.
  hand.Click("Button_Validation");
  EXPECT_TRUE(Interface().askName_Panel->IsActive()) << "an empty name is not taken";
  hand.Click("AskName_Panel/Bulle_Panel/Fond_Image/Close_Button");
  EXPECT_FALSE(Interface().askName_Panel->IsActive());
  hand.Click("Rename_Button");
  hand.Fill("Titre_Text/InputField", "Ren");
  hand.Press(Key::Enter);
  hand.Click("Resume_Button");
  EXPECT_THAT(FindObject("Headline_Text")->Get<Text>()->text, ::testing::HasSubstr("Ren"));
}

TEST_F(HudTest, TheSoundSwitchesBearTheMenusNames) {
  // Returns the text by value, so the menu's words can still be compared after its scene has been
  // replaced by the match.
  const auto words = [](const char* button) { return FindObject(button)->Find<Text>("Text")->text; };
  for (const char* language : {"en", "de", "ja-JP"}) {
    Prefs::SetString("Language", language);
    GetWorld().LoadScene("menu");
    Step();
    hand.Click("Settings_Button");
    const std::string music = words("MusicSound"), effects = words("FXSound");
    Start();
    hand.Click("Pause_Button");
    EXPECT_EQ(words("MusicSound"), music) << language;
    EXPECT_EQ(words("FXSound"), effects) << language;
  }
}

TEST_F(HudTest, TheHeaderNamesTheStopOnceThePawnIsThere) {
  Start();
  ASSERT_TRUE(Move(Player(1), StationNamed("Ferme")));
  const auto shown = [](const char* line) { return FindObject(line)->Get<Text>()->text; };
  Step();
  // Guards the next checks: if the pawn had already arrived after one step, they would be reading
  // the wrong header.
  ASSERT_TRUE(Player(1)->isMoving);
  EXPECT_EQ(shown("Headline_Text"), "Vadrel is on the way");
  EXPECT_EQ(shown("Advice_Text"), "");
  RunUntil([] { return !Player(1)->isMoving; });
  Step();
  EXPECT_EQ(shown("Headline_Text"), "Vadrel makes a stop");
  EXPECT_EQ(shown("Advice_Text"), "Farm");
}

// Each control against what is in force, which is not always what was chosen.
TEST_F(HudTest, AfterARestartEachSettingShowsWhatIsInForce) {
  Prefs::SetInt("Framerate", 60);
  Start();
  hand.Click("Pause_Button");
  Run(0.5f);
  hand.Click("LanguageText/Dropdown");
  hand.Click("Item2");
  hand.Click("MusicSound");
  hand.Click("FXSound");
  hand.ClickAt(UiEvents::ScreenRect(*FindObject("SensitivitySlider"))->At({0.99f, 0.5f}));
  hand.Click("HDGraphicsText/Toggle");
  hand.Click("FastAIText/Toggle");

  // From here on the values can come only from what was stored, since the controls clicked above
  // belonged to the earlier run.
  Relaunch();
  Start();
  hand.Click("Pause_Button");
  const SceneObject& menu = *Interface().menu_Panel;
  EXPECT_EQ(kLanguages[size_t(menu.Find<Dropdown>("LanguageText/Dropdown")->value)].code,
            Service<Localization>().Current().code);
  // The check above would also pass if both had fallen back to the same default, so the chosen
  // language is named as well. The settings below are paired in the same way.
  EXPECT_EQ(Service<Localization>().Current().code, "de");
  EXPECT_TRUE(menu.Find("MusicSound/MusicOff")->IsActive() &&
              Service<AudioMixer>().Volume("MusicVol") == -80);
  EXPECT_TRUE(menu.Find("FXSound/FXOff")->IsActive() && Service<AudioMixer>().Volume("SfxVol") == -80);
  EXPECT_GT(Board().speedSensitivity, 0.9f);
  EXPECT_EQ(menu.Find<Slider>("SensitivitySlider")->value, Board().speedSensitivity);
  EXPECT_TRUE(Board().hdGraphics);
  EXPECT_EQ(menu.Find<Toggle>("HDGraphicsText/Toggle")->isOn, Board().hdGraphics);
  EXPECT_TRUE(Manager().skipAnimAI);
  EXPECT_EQ(menu.Find<Toggle>("FastAIText/Toggle")->isOn, Manager().skipAnimAI);
  EXPECT_EQ(Service<Device>().targetFrameRate, 60) << "the rate chosen in the menu holds in the match";
}

TEST_F(HudTest, ComputerPlayersAreOfferedToALoneHumanOnly) {
  Start();
  // A small stand of its own in place of the menu's sliders. SetSliderValue is handed only the
  // label, so the names and the nesting of Area, Handle and Value matter.
  SceneObject& panel = Interface().canvas_UI->AddChild("Counts");
  auto& humans = panel.AddChild("Joueur_Slider").Add<Slider>();
  SceneObject& computers = panel.AddChild("JoueurIA_Slider");
  auto& label = humans.Object().AddChild("Area").AddChild("Handle").AddChild("Value").Add<Text>();
  // Two comes first, so that the computers' slider is seen to go and then to come back.
  for (const int count : {2, 1}) {
    humans.value = float(count);
    Interface().SetSliderValue(label.Object());
    EXPECT_EQ(label.text, std::to_string(count));
    EXPECT_EQ(computers.IsActive(), count == 1);
  }
}

TEST_F(HudTest, ThePauseMenuKeepsItsSettingsAndLeadsOutOfTheGame) {
  Start();
  hand.Click("Pause_Button");
  Run(0.5f);
  hand.ClickAt(UiEvents::ScreenRect(*FindObject("SensitivitySlider"))->At({0.99f, 0.5f}));
  EXPECT_GT(Prefs::GetFloat("CameraSensitivity"), 0.9f);
  // The switch starts off, so the first click stores 1 and the second 0.
  for (const int fast : {1, 0}) {
    hand.Click("FastAIText/Toggle");
    EXPECT_EQ(Prefs::GetInt("isFastAI"), fast);
  }
  hand.Click("Menu_Panel/Card/Leave_Button");
  hand.Click("Choices/Quit_Button");
  EXPECT_TRUE(Service<Device>().quitRequested);
}

// Each is opened by its button and closed again by the back key, which asks nothing while one is open.
TEST_F(HudTest, TheBackKeyClosesWhatIsInFrontAndOnTheQuestionKeepsPlaying) {
  Start();
  const SceneObject& question = *Interface().quitApplicationPanel;
  const struct {
    const char *button, *panel;
  } views[] = {
      {"Pause_Button", "Menu_Panel"},        {"Collection_Button", "Collection_Panel"},
      {"Player2_Infos", "Collection_Panel"}, {"Objectives_Button", "Achievements_Panel"},
      {"Help_Button", "HowToPlay_Panel"},    {"Pouvoir_Button", "PouvoirInfos_Panel"},
  };
  for (const auto& [button, path] : views) {
    hand.Click(button);
    Run(0.5f);  // some fade in, and take no pointer before
    const Ref<SceneObject> panel = FindObject(path);
    hand.Press(Key::Back);
    Run(0.5f);
    // Judged by whether a button of the panel can still be reached, not by whether the panel is
    // active.
    EXPECT_THAT(Hand::ButtonsInReach(panel), ::testing::IsEmpty()) << path;
    EXPECT_FALSE(question.IsActive()) << path;
  }

  // One over another: the one in front goes first.
  hand.Click("Pause_Button");
  hand.Click("Rename_Button");
  hand.Press(Key::Back);
  EXPECT_FALSE(Interface().askName_Panel->IsActive());
  EXPECT_TRUE(Interface().menu_Panel->IsActive());
  // Puts the question over the menu, so two presses of the back key are needed: the first takes
  // the question, the second the menu.
  hand.Click("Menu_Panel/Card/Leave_Button");
  hand.Press(Key::Back);
  EXPECT_FALSE(question.IsActive()) << "Esc on the question keeps playing";
  EXPECT_TRUE(Interface().menu_Panel->IsActive());
  hand.Press(Key::Back);
  EXPECT_FALSE(Interface().menu_Panel->IsActive());

  // With nothing open it asks, and a second press answers "Keep playing".
  hand.Press(Key::Back);
  EXPECT_TRUE(question.IsActive());
  hand.Press(Key::Back);
  EXPECT_FALSE(question.IsActive());
  // Leaves time for a change of scene to show, in case the second press had led out of the match.
  Run(1);
  EXPECT_EQ(GetWorld().SceneName(), "mainLocal");
  EXPECT_FALSE(Service<Device>().quitRequested);
}

// As Esc does, and over whatever is open; once the match is being left the button quits.
TEST_F(HudTest, TheWindowsCloseButtonAsksBeforeLeavingAMatch) {
  Start();
  hand.Click("Collection_Button");
  Service<Device>().closePressed = true;
  Step();
  EXPECT_TRUE(Interface().quitApplicationPanel->IsActive());
  EXPECT_EQ(Interface().quitApplicationPanel->Find<Text>("Card/Text")->text,
            Translate("TextKeys.Pause.QuitWarning"));
  EXPECT_FALSE(Service<Device>().quitRequested);
  hand.Click("Choices/Menu_Button");
  // The match is already being left for the menu, so this press quits at once where the first one
  // only asked.
  Service<Device>().closePressed = true;
  Step();
  EXPECT_TRUE(Service<Device>().quitRequested);
}

TEST_F(HudTest, TheZoomButtonsReachBothEnds) {
  Start();
  Run(3);
  // One click is expected to carry the camera all the way to its end within the 2.5 seconds, not
  // just one notch.
  for (const auto& [button, end] :
       {std::pair("ZoomIn_Button", Board().zoomMax), {"ZoomOut_Button", Board().zoomMin}}) {
    hand.Click(button);
    Run(2.5f);
    EXPECT_NEAR(Board().Object().LocalPosition().z, end, 0.01f) << button;
  }
}

}  // namespace
