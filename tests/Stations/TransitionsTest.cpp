/*
 * Checks the passages between the board, the close-up scenes and the panoramas, above all when
 * they overlap or are cut short. Time is advanced by hand with Run, so a test can act in the
 * middle of an entry or a return. A station visit must end in one hand-over, while a panorama
 * opened from the collection must leave the turn alone. The camera on top, the level text and the
 * turn number show where a passage ended.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Device.h"
#include "Scripts/_Game/CameraPanoramaScript.h"
#include "Scripts/_Game/PanoramaViewScript.h"
#include "Stations/CloseUpTest.h"

namespace {

constexpr std::string_view kLeavePanorama = "ButtonLeaveStation_Panel/Footer/Corner/Leave_Button";

class TransitionsTest : public CloseUpTest {
 protected:
  // The text has the form level/highest, as in "2/5".
  static std::string LevelShown() { return FindObject("ScorePanorama_Text")->Get<Text>()->text; }

  // Opens the view without moving the player. The routine needs time to finish, so 3 seconds pass
  // before anything is checked.
  void OpenFromCollection(const std::string& name, int level) {
    Board().StartRoutine(Board().LaunchCameraPanoramaFromCollection(name, level));
    Run(3);
  }

  // Pressed twice, so each return also checks that a second press does no harm.
  void GoBack() {
    ClickTwice("ButtonReturn_Panel/Back_Button");
    Run(1.5f);
  }
};

TEST_F(TransitionsTest, ATimeOutLeavesAnyCloseUpOnceEvenDuringItsEntry) {
  for (const char* station : {"Relais", "Echoppe", "Temple", "Rencontre", "Panorama Mer"}) {
    SCOPED_TRACE(station);
    Begin();
    ASSERT_TRUE(Move(me, StationNamed(station)));
    visit = Turn().Number();
    // Started right after the move, with no wait for the opening, so the forced leave falls into
    // the entry.
    Board().StartRoutine(Board().ForceLeave());
    Run(1);
    ExpectOneHandOver();
    EXPECT_TRUE(Game().selectedCards.empty());
    // The temple needs at least one coin, so a forced leave offers one for the player. The name is
    // wrapped in a string because two character pointers would compare addresses.
    if (station == std::string("Temple")) EXPECT_EQ(me->offrandeTemple, 1);
  }
}

TEST_F(TransitionsTest, AReturnThatOutlastsItsTurnEndsNoOtherTurn) {
  Begin();
  Enter("Panorama Mer");
  hand.Click(kLeavePanorama);
  // The turn passes on while the return is still running. When that return finishes, it must see
  // that the turn is no longer its own and leave the new number unchanged.
  GiveTurnTo(Player(2));
  Turn().MarkMoved();
  const int next = Turn().Number();
  Run(3);
  EXPECT_EQ(Turn().Number(), next);
  EXPECT_TRUE(IsOnBoard());
}

TEST_F(TransitionsTest, AVisitMayBeginWhileTheLastSceneIsStillClosing) {
  Begin();
  Enter("Temple");
  hand.Click("Pieces/Coin1");
  hand.Click("CanvasSceneTemple/Leave_Button");
  // The temple is still closing when the shop visit starts. If that closing finished its work
  // regardless, it would bring back the board over the shop and end the new visit.
  ASSERT_TRUE(Move(me, StationNamed("Echoppe", me->idStationOccupied)));
  Run(4);
  EXPECT_TRUE(Turn().IsVisiting());
  EXPECT_EQ(Camera::Top(), Board().cameraEchoppe->Get<Camera>());
}

TEST_F(TransitionsTest, ASecondSceneOpensOnceAndLeadsBackToTheBoard) {
  // Each traveller has a second scene behind one station. It is reached either by the amulet flag,
  // which must be used up, or by the traveller's ability, which must be marked as used this turn.
  // The last column is a pointer to the camera member that should end on top.
  const struct {
    const char *traveller, *station;
    bool health;
    Ref<SceneObject> CameraNewControlsScript::* camera;
  } cases[] = {{"Brevanco", "Echoppe", true, &CameraNewControlsScript::cameraLegendaryShop},
               {"Tolvering", "Temple", false, &CameraNewControlsScript::cameraAmulets},
               {"Peyl", "Rencontre", true, &CameraNewControlsScript::cameraCalligraphy}};
  for (const auto& [traveller, station, health, camera] : cases) {
    SCOPED_TRACE(station);
    Begin(traveller, true);
    Enter(station);
    me->isHealthAmuletActivated = health;
    Interface().indexCoin = 1;
    const RoutineHandle leaving = Board().StartRoutine(Board().ForceLeave());
    // Stopping the routine at once must not cancel the passage: the second scene is still expected
    // to open.
    leaving.Stop();
    AwaitOpening();
    EXPECT_EQ(Camera::Top(), (Board().*camera)->Get<Camera>());
    EXPECT_TRUE(Turn().IsVisiting());
    EXPECT_FALSE(me->isHealthAmuletActivated);
    EXPECT_EQ(me->abilityUsedThisTurn, !health);

    // Quitting twice must hand over once.
    Board().QuitPurchaseScene();
    Board().QuitPurchaseScene();
    ExpectOneHandOver();
    EXPECT_FALSE(FindObject("Black_Background")->Get<Collider>()->IsEnabled());
  }
}

TEST_F(TransitionsTest, TheHealthAmuletDoesNotHoldThePlayerAtAPanorama) {
  Begin("Brevanco", true);
  Enter("Panorama Montagne");
  EXPECT_EQ(LevelShown(), "1/4");
  me->isHealthAmuletActivated = true;
  // The flag that opens a second scene after the shop has no effect here, so leaving goes straight
  // to the hand-over.
  hand.Click(kLeavePanorama);
  ExpectOneHandOver();
}

TEST_F(TransitionsTest, ACollectedPanoramaReturnsToTheBoardAndTouchesNoTurn) {
  Begin();
  me->niveauPanoramaRiziere = 3;
  const int turn = Turn().Number();
  OpenFromCollection("Riziere", 3);
  // Level 3 completes this panorama and shows its finished picture; level 2 of 5 below does not.
  EXPECT_TRUE(TryFindObject("Completed_Panel/Riziere_Image"));
  GoBack();
  OpenFromCollection("Mer", 2);
  EXPECT_EQ(LevelShown(), "2/5");
  EXPECT_FALSE(TryFindObject("Completed_Panel"));
  // The station's leave button ends a turn, so it must be out of reach in a view opened from the
  // collection.
  EXPECT_FALSE(Hand::Reach(FindObject(kLeavePanorama)));
  GoBack();

  EXPECT_TRUE(IsOnBoard());
  EXPECT_EQ(Turn().Number(), turn);
  EXPECT_TRUE(Interface().map_Panel->Get<Animator>()->GetBool("isShow"));
}

TEST_F(TransitionsTest, ACollectionRowOpensTheLevelThatItsPointsStandFor) {
  Begin();
  // Rebuilds the part of a collection row that LaunchPan reads: the panel name gives the
  // landscape, and the points are found from the button that is passed in.
  SceneObject& row = GetWorld().Root().AddChild("Mer_Panel");
  Text& points = row.AddChild("Icon").AddChild("Image").AddChild("Text").Add<Text>();
  const Ref<SceneObject> control = row.AddChild("Button");
  // Level n is worth 1 + 2 + ... + n points, so 10 gives level 4 and 15 gives level 5. A number
  // between two such sums, like 4, gives 0, as do an empty text and one with a stray letter.
  for (const auto& [text, level] :
       {std::pair{"10", "4/5"}, {"4", "0/5"}, {"15", "5/5"}, {"", "0/5"}, {"6x", "0/5"}}) {
    points.text = text;
    Board().LaunchPan(control);
    Run(1);
    EXPECT_EQ(LevelShown(), level);
    GoBack();
  }
}

TEST_F(TransitionsTest, ThePanoramaTurnsWithTheDeviceUpToALimit) {
  Begin();
  OpenFromCollection("Mer", 1);
  const auto facingAt = [this](float gravityX) {
    Service<Device>().gravity = {gravityX, 0, -1};
    // The view turns gradually, so it gets 4 seconds to settle before its direction is read.
    Run(4);
    return FindObject("PaintMask")->Forward().x;
  };
  EXPECT_NEAR(facingAt(0), 0, 1e-3f);
  EXPECT_GT(std::abs(facingAt(0.5f)), 0.05f);
  // A tilt of 0.5 already reaches the limit, so doubling it changes nothing.
  EXPECT_NEAR(facingAt(0.5f), facingAt(1), 1e-3f);
}

TEST_F(TransitionsTest, ACollectedPanoramaReturnsToTheCloseUpUnderIt) {
  Begin();
  Enter("Echoppe");
  OpenFromCollection("Mer", 0);
  // The shop stays open below the panorama, but its button must not be reachable through it.
  EXPECT_FALSE(Hand::Reach(FindObject("CanvasSceneEchoppe/Leave_Button")));
  GoBack();
  hand.Click("CanvasSceneEchoppe/Leave_Button");
  ExpectOneHandOver();

  Enter("Panorama Montagne");
  OpenFromCollection("Mer", 0);
  GoBack();
  // The collected view wrote its own level into the same text, so going back must restore the
  // level of the station's panorama.
  EXPECT_EQ(LevelShown(), "1/4");
  hand.Click(kLeavePanorama);
  ExpectOneHandOver();
}

TEST_F(TransitionsTest, OnlyAPanoramaWiderThanTheScreenAsksToBeDragged) {
  Begin();
  // A 4:3 screen is too narrow for Montagne but not for Riziere, and an empty name must not bring
  // up a hint.
  const struct {
    glm::ivec2 screen;
    const char* panorama;
    bool hinted;
  } cases[] = {{{1280, 720}, "Mer", false},
               {{1024, 768}, "Montagne", true},
               {{1024, 768}, "", false},
               {{1024, 768}, "Riziere", false}};
  for (const auto& [screen, panorama, hinted] : cases) {
    Service<Device>().screenSize = screen;
    OpenFromCollection(panorama, 1);
    EXPECT_EQ(static_cast<bool>(TryFindObject("DragHint")), hinted) << panorama;
    GoBack();
  }
}

TEST_F(TransitionsTest, BundlesSetOutOneASecondAndTravelToTheOriginFiveSecondsLater) {
  Begin();
  OpenFromCollection("Mer", 1);
  PanoramaViewScript& view = *Board().scenePanoramas->Find<PanoramaViewScript>("Panoramas");
  // The bundles are created at the root of the world, so they are picked out there by the name of
  // their clones.
  const auto bundles = [this] {
    std::vector<Ref<SceneObject>> found = GetWorld().Root().Children();
    std::erase_if(found, [](const auto& object) { return object->Name() != "Baluchon(Clone)"; });
    return found;
  };
  view.StartRoutine(view.ShowPoints(2));
  Run(0.5f);
  ASSERT_EQ(bundles().size(), 1u);
  EXPECT_TRUE(bundles()[0]->Get<Animator>()->GetBool("isShow"));
  Run(4);
  ASSERT_EQ(bundles().size(), 2u);
  // At 4.5 seconds the first bundle is still at its starting depth. It travels at about 5 seconds
  // and the second at about 6, so both are at the origin by 7.5.
  EXPECT_FLOAT_EQ(bundles()[0]->Position().z, -0.23f);
  Run(3);
  for (const Ref<SceneObject>& bundle : bundles()) EXPECT_LT(glm::length(bundle->Position()), 1e-3f);
}

TEST_F(TransitionsTest, ANarrowScreenFollowsTheBrushAndDragsBetweenTheEnds) {
  Service<Device>().screenSize = {1024, 768};
  Begin();
  // The visit raises the level from 4 to 5, which completes the panorama and brings up its panel.
  me->niveauPanoramaMer = 4;
  Enter("Panorama Mer");
  Run(3);
  const CameraPanoramaScript& view = *Board().cameraPanoramas->Get<CameraPanoramaScript>();
  EXPECT_NEAR(view.Object().Position().x, view.posStopX, 0.02f);
  EXPECT_EQ(FindObject("PaintMask")->Get<SpriteRenderer>()->shownSpan.y, 1);
  EXPECT_TRUE(TryFindObject("Completed_Panel/First_Panel"));

  // Dragging far to the right pulls the view back from the stop to the start, where it must halt
  // even though the drag is longer than needed.
  hand.Drag({100, 400}, {900, 400});
  Step();
  EXPECT_GT(view.posStartX, view.posStopX);
  EXPECT_NEAR(view.Object().Position().x, view.posStartX, 1e-3f);
}

}  // namespace
