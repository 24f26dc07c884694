/*
 * Walks through the guided first match, from the introduction to the lesson on the objectives,
 * mostly by pressing the buttons a player would press and reading which dialogue box is on show.
 * The fixture's helpers build on one another: introduction, welcome, board, first inn, objectives,
 * so a test starts from the stage it needs. Where the play in between is not under test, flags,
 * placements and direct calls replace it.
 */
#include "Board/BoardTest.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiEvents.h"

namespace {

class TutorialTest : public BoardTest {
 protected:
  static std::string Box() { return Shown(Interface().guideFirstInn_Panel, "DialogueBox_"); }

  void PlayIntroduction() {
    // The preference is stored before the load so that the match starts as a tutorial. No players
    // are asked for, because the tutorial brings its own, four computer players among them.
    Prefs::SetInt("isTutorial", 1);
    Load({.humans = 0, .computers = 0});
    for (int i = 0; i < 3; ++i) hand.Click("DialogueBulle/Next_Button");
    EXPECT_FALSE(Interface().sceneChoixPersonnage->IsActive());
    hand.Click("DialogueBulle/End_Button");
  }

  void ReachTheWelcome() {
    PlayIntroduction();
    hand.Click("SelectionGauche/Choose_Button");
    hand.Click("WaitingWorldCanvas/Button");
  }

  // The loop can only go forward, so the wanted box must lie ahead of the one on show, or be that
  // one. The three seconds afterwards give the camera time to reach what the box speaks of.
  void ReadOnTo(const std::string& box) {
    while (Box() != box) hand.Click("Bubble/Next_Button");
    Run(3);
  }

  void ReachTheBoard() {
    ReachTheWelcome();
    ReadOnTo("DialogueBox_EnterShop");
  }

  // Without these flags the guide holds the player to the shop and refuses a tap on a later
  // station.
  void SkipShopLessons() { Board().tutoShopDone = Board().tutoCollectionDone = true; }

  // The first inn's meal is over, and the guide speaks of the day's end.
  void LeaveTheFirstInn() {
    ReachTheBoard();
    SkipShopLessons();
    TapTwice(Station(14));
    hand.Click("HelpTuto_Relais/Card/Close_Button");
    // The inn can be left only once its effect is running, so that is awaited first. Leaving takes
    // two presses, made here by calling QuitRelais directly.
    RunUntil([] { return Board().isInStationEffect; });
    for (int press = 0; press < 2; ++press) Interface().QuitRelais(nullptr);
  }

  // Then he points at the objectives.
  void ReachTheObjectivesLesson() {
    LeaveTheFirstInn();
    hand.Click("DialogueBox_EndTuto/Bubble/Next_Button");
  }
};

TEST_F(TutorialTest, TheIntroductionLeadsToTheTravellerChoice) {
  PlayIntroduction();
  Run(1.2f);
  EXPECT_FALSE(Interface().introduction_Panel->IsActive());
  EXPECT_TRUE(Interface().guideTravelersChoice_Panel->IsActiveInTree());
  EXPECT_EQ(Manager().howManyIAPlayers, 4);
}

TEST_F(TutorialTest, TheOpeningLessonsTravelDownTheRoadAndComeBack) {
  ReachTheWelcome();
  Run(3);
  // One part tagged Station with isPainted set is enough; parts with another tag or without an
  // animator are passed over.
  const auto painted = [](const StationClass& station) {
    for (const Ref<SceneObject>& part : station.Object().Find("Batiment")->Descendants()) {
      const Ref<Animator> animator = part->TryGet<Animator>();
      if (animator && part->tag == "Station" && animator->GetBool("isPainted")) return true;
    }
    return false;
  };
  EXPECT_TRUE(painted(*Station(0))) << "the welcome is given before the first inn";
  EXPECT_FALSE(painted(*Station(1))) << "the rest of the day waits for the guide";
  const SceneObject& rig = *Board().Object().Parent();
  // Kept as a copy to measure from: the road lesson must take the rig more than 5 along x, and the
  // last lesson must bring it back to within 1 of here.
  const Vec3 origin = rig.Position();
  ReadOnTo("DialogueBox_Road");
  EXPECT_GT(rig.Position().x, origin.x + 5);
  ReadOnTo("DialogueBox_Inn");
  EXPECT_NEAR(rig.Position().x, Station(14)->Object().Position().x, 0.5f);
  ReadOnTo("DialogueBox_WhoMoves");
  EXPECT_LT(glm::distance(rig.Position(), origin), 1);
  Run(2);
  EXPECT_TRUE(Turn().MayMove(Player(1)));
}

TEST_F(TutorialTest, TheWelcomeOutlinesTheCountersItSpeaksOf) {
  ReachTheWelcome();
  const Ref<SceneObject> counters = Interface().portraitJoueur_Panel->Find("Portrait/Infos_Panel");
  const Ref<SceneObject> focus = counters->Find("Guide_Focus");
  Run(3);
  ASSERT_EQ(Box(), "DialogueBox_Welcome");
  EXPECT_EQ(focus->Get<Image>()->color.a, 1);
  // The outline must enclose the plate on all sides, so both corners are compared on both axes.
  const Rect around = *UiEvents::ScreenRect(*focus), plate = *UiEvents::ScreenRect(*counters);
  EXPECT_TRUE(glm::all(glm::lessThanEqual(around.min, plate.min)) &&
              glm::all(glm::greaterThanEqual(around.max, plate.max)));
  ReadOnTo("DialogueBox_Road");
  // The outline stays in the scene and is hidden by its alpha alone, so the colour is what tells
  // whether it shows.
  EXPECT_EQ(focus->Get<Image>()->color.a, 0);
}

TEST_F(TutorialTest, TheFirstDayIsDoneOnlyOnceEveryoneIsAtTheInn) {
  LeaveTheFirstInn();
  const auto words = [] { return FindObject("DialogueBox_EndTuto/Bubble/Text")->Get<Text>()->text; };
  RunUntil([] { return static_cast<bool>(TryFindObject("DialogueBox_EndTuto")); });
  Step();
  // Player 1 is in while others are still on the road, so the box carries the wording for his
  // arrival only. The same box changes its text once all have come.
  EXPECT_EQ(words(), Translate("TextKeys.Guide.EndTutoArrived"));
  for (const Ref<PlayerClass>& player : Manager().players) {
    if (player->stationActuelle != Station(14)) Put(player, Station(14));
  }
  // Set by hand because the players were placed at the inn and did not arrive there by their own
  // moves.
  Manager().allPlayersRelais = true;
  RunUntil([] { return !Player(1)->isMoving; });
  Step();
  EXPECT_EQ(words(), Translate("TextKeys.Guide.EndTuto"));
}

TEST_F(TutorialTest, TheFirstMoveCanOnlyBeToTheShop) {
  ReachTheBoard();
  // In an ordinary match two taps would take the player to station 3; here they only change the
  // guide's box.
  TapTwice(Station(3));
  EXPECT_EQ(Box(), "DialogueBox_EnterShop2");
  EXPECT_TRUE(Turn().IsChoosing());
  EXPECT_FALSE(Station(3)->isSelected);

  Tap(Station(1));
  EXPECT_EQ(Box(), "DialogueBox_ValidateShop");
  Tap(Station(1));
  EXPECT_EQ(Player(1)->idStationOccupied, 1);
}

TEST_F(TutorialTest, EachKindOfStationIsExplainedAndItsHelpOpensOnce) {
  ReachTheBoard();
  SkipShopLessons();
  Put(Player(2), StationNamed("Temple"));
  // A single place with Player 2 on it makes the temple full. The guide explains this in his own
  // box, so the ordinary restrictions panel must stay empty.
  StationNamed("Temple")->emplacements = 1;
  Tap(StationNamed("Temple"));
  EXPECT_EQ(Box(), "DialogueBox_StationFull");
  EXPECT_EQ(Shown(Interface().restrictionsPanel), "");

  Tap(StationNamed("Source Chaude"));
  EXPECT_EQ(Box(), "DialogueBox_SourceChaude");
  Tap(StationNamed("Source Chaude"));
  EXPECT_TRUE(Interface().helpTuto_SourceChaude->IsActive());

  GiveTurnTo(Player(1));
  // The next station of the same kind further on: the move goes through and the help does not open
  // a second time.
  TapTwice(StationNamed("Source Chaude", Player(1)->idStationOccupied));
  EXPECT_TRUE(Turn().HasMoved());
  EXPECT_FALSE(Interface().helpTuto_SourceChaude->IsActive());
}

TEST_F(TutorialTest, AfterTheFirstInnTheTurnWaitsUntilThePlayerPlaysOn) {
  ReachTheObjectivesLesson();
  hand.Click("Objectives_Button");
  Interface().CloseAchievementPanel();
  // Time passes with the panel closed to show that the turn does not move on by itself; it waits
  // for the button below.
  Run(5);
  EXPECT_EQ(Turn().Mover(), Player(1));

  hand.Click("PlayOn_Button");
  EXPECT_TRUE(Turn().Mover()->isIA);
}

TEST_F(TutorialTest, AfterTheFirstInnThePlayerCanLeaveForTheMenu) {
  ReachTheObjectivesLesson();
  hand.Click("Objectives_Button");
  Interface().CloseAchievementPanel();
  hand.Click("DialogueBox_EndTuto2/Bubble/Menu_Button");
  EXPECT_TRUE(RunUntil([&] { return GetWorld().SceneName() == "menu"; }, 10));
}

TEST_F(TutorialTest, ALookAtAPanoramaFromTheObjectivesLessonLeadsBackToIt) {
  ReachTheObjectivesLesson();
  // Each of the five players gets a first level of this panorama, so that the magnifier has
  // something to show.
  for (int id = 1; id <= 5; ++id) Player(id)->niveauPanoramaRiziere = 1;
  hand.Click("Objectives_Button");
  hand.Click("Top_Panel/Player1_Panel");
  hand.Click("Riziere_Panel/Loupe");
  Run(3);
  hand.Click("ButtonReturn_Panel/Back_Button");
  Run(3);
  // The way back must end in the open achievements panel, and the lesson must still be waiting
  // behind it: closing the panel and playing on works as it does without the detour.
  ASSERT_TRUE(Interface().achievements_Panel->IsActiveInTree());

  Interface().CloseAchievementPanel();
  Run(5);
  hand.Click("PlayOn_Button");
  EXPECT_TRUE(Turn().Mover()->isIA);
}

}  // namespace
