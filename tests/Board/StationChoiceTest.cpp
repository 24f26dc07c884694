/*
 * Plays the choice of a station by pointer: clicks, taps and double taps go in through the hand,
 * the tap helpers or emitted gestures, and the tests read which station is selected, where the
 * player stands and whose turn it is. The rule behind them is that a first tap selects a station
 * and a second one confirms it and moves the player. Several tests aim at a fixed screen point
 * while the camera glides, so they first assert what lies under that point before they rely on it.
 */
#include <fmt/format.h>

#include "Board/BoardTest.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Device.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/UiEvents.h"
#include "Scripts/_Game/HelpBoxScript.h"
#include "Scripts/_Game/ItemsGeneratorScript.h"
#include "Scripts/_Game/ObjectsPoolScript.h"

namespace {

// Adds two readings of a refusal: the closed sign on the cursor, and what the restrictions panel
// shows, which is an empty string when no refusal stands.
class StationChoiceTest : public BoardTest {
 protected:
  static bool CursorRefuses() { return ObjectsPoolScript::op->curseur->Find("CloseSprite")->IsActive(); }
  static std::string Restriction() { return Shown(Interface().restrictionsPanel); }
};

TEST_F(StationChoiceTest, OneClickSelectsAndTheNextMoves) {
  Start();
  hand.Click(Station(2)->Object());
  EXPECT_TRUE(Station(2)->isSelected);
  EXPECT_EQ(Player(1)->idStationOccupied, 0);

  Run(1);
  // Opening and closing the help box between the two clicks must neither count as the confirming
  // click nor drop the selection.
  hand.Click(Station(2)->helpbox);
  hand.Click(Station(2)->helpbox->Get<HelpBoxScript>()->popup->Find("Card/Close_Button"));
  EXPECT_TRUE(Station(2)->isSelected);

  hand.Click("Station_2_Point/logo");
  EXPECT_EQ(Player(1)->idStationOccupied, 2);
  EXPECT_FALSE(Board().dottedTrail);
}

TEST_F(StationChoiceTest, EachRefusalSaysWhyAndMovesNobody) {
  Start();
  const Ref<StationClass> farm = StationNamed("Ferme");
  // Each station in the list gets its own reason to refuse: another player stands at the farm, the
  // purse is empty for station 1 and the temple, and the sea panorama is already at 5.
  Put(Player(2), farm);
  Player(1)->SetPiece(0);
  Player(1)->niveauPanoramaMer = 5;

  const std::pair<Ref<StationClass>, std::string> refusals[] = {
      {farm, "NoPlace_Panel"},
      {Station(1), "NoMoney_Panel"},
      {StationNamed("Temple"), "NoMoney_Panel"},
      {StationNamed("Panorama Mer"), "CompletePanorama_Panel"}};
  for (const auto& [station, panel] : refusals) {
    // Two taps would move the player if the station took him, so a turn that is still choosing
    // shows that neither went through.
    TapTwice(station);
    EXPECT_EQ(Restriction(), panel);
    EXPECT_TRUE(CursorRefuses());
    EXPECT_TRUE(Turn().IsChoosing()) << panel;
  }

  // With the friendship amulet active, the same full farm can be selected, and the earlier refusal
  // disappears from both the cursor and the panel.
  Player(1)->isFriendshipAmuletActivated = true;
  Tap(farm);
  EXPECT_TRUE(farm->isSelected);
  EXPECT_FALSE(CursorRefuses());
  EXPECT_EQ(Restriction(), "");

  // The amulet has a limit: with one more occupant pushed into the list, the farm refuses again.
  // The selection is cleared first so that the next tap counts as a first one.
  farm->occupants.push_back(Player(3));
  Board().ClearSelection();
  Tap(farm);
  EXPECT_EQ(Restriction(), "NoPlace_Panel") << "over-full";
}

TEST_F(StationChoiceTest, TapsDuringAFarmVisitMoveNobodyAndTheTurnPassesOnce) {
  for (const bool expansion : {false, true}) {
    Start({.humans = 3, .computers = 0, .expansion = expansion});
    const int coins = Player(1)->piece();
    TapTwice(StationNamed("Ferme"));
    Run(1);
    // One second into the farm visit another station is tried in both ways, by two taps and by an
    // emitted double tap. Neither may put anybody there.
    TapTwice(StationNamed("Temple"));
    Gesture doubleTap{.pickedObject = StationNamed("Temple")->Object()};
    Service<Input>().doubleTap.Emit(doubleTap);
    EXPECT_TRUE(StationNamed("Temple")->occupants.empty());

    Run(10);
    // The farm pays its 3 coins once and the turn number reaches 2. A stray tap that caused
    // another hand-over would push the number further.
    EXPECT_EQ(Player(1)->piece(), coins + 3);
    EXPECT_EQ(Turn().Number(), 2);
    EXPECT_TRUE(Turn().IsChoosing());
  }
}

TEST_F(StationChoiceTest, ARepeatedHandOverKeepsTheNextPlayersTurnAndSelection) {
  Start({.humans = 3, .computers = 0});
  TapTwice(StationNamed("Ferme"));
  ASSERT_TRUE(RunUntilNextTurn());
  Run(2);
  const Ref<PlayerClass> next = Turn().Mover();
  Tap(Station(1));
  // Acts as a hand-over that comes again after the next player has already selected a station; his
  // turn and his selection must both survive it.
  Interface().MaskActionPanel();
  EXPECT_TRUE(Turn().MayMove(next));
  EXPECT_TRUE(Station(1)->isSelected);
}

TEST_F(StationChoiceTest, ADoubleTapIsFollowedUpLikeASecondTap) {
  Start();
  // The gesture goes straight to the input service with no tap before it, so the double tap alone
  // has to choose the station and confirm it.
  Gesture doubleTap{.pickedObject = StationNamed("Source Chaude")->Object()};
  Service<Input>().doubleTap.Emit(doubleTap);
  EXPECT_EQ(Player(1)->stationActuelle, StationNamed("Source Chaude"));
  EXPECT_TRUE(RunUntilNextTurn());
}

TEST_F(StationChoiceTest, ADoubleClickGoesWhereItWasAimedThoughTheCameraSlides) {
  Start();
  const Vec2 aim = Hand::Reach(Station(2)->Object()).value();
  hand.ClickAt(aim);
  Run(0.15f);
  // The first click sets the camera sliding, so after 0.15 seconds the point must no longer lie on
  // station 2. Without this assertion the second click might simply hit the station again and
  // prove nothing.
  ASSERT_NE(CameraNewControlsScript::StationOf(Input::Pick(aim)), Station(2));
  hand.ClickAt(aim);
  EXPECT_EQ(Player(1)->idStationOccupied, 2);
}

// The wanderer's move hands the board over at once; the next player's click at the same spot, in the time
// of a double click, is his own first click.
TEST_F(StationChoiceTest, TheClickThatMovesTheWandererBeginsNoDoubleClickForTheNextPlayer) {
  Start({.humans = 2, .computers = 0});
  // With Player 1 moving on to 12 and Player 2 back at 2, the next turn falls to the wanderer,
  // which the assertion on isNeutre confirms.
  Put(Player(1), Station(11));
  Put(Player(2), Station(2));
  TapTwice(Station(12));
  ASSERT_TRUE(RunUntilNextTurn());
  Run(2);
  ASSERT_TRUE(Turn().Mover()->isNeutre);
  const Ref<SceneObject> building = Station(3)->Object().Find("Batiment")->Children().front();
  const Vec2 aim = Hand::DrawnAt(*building->Find<SpriteRenderer>("Sign")).value();
  hand.ClickAt(aim);
  Run(2);
  const Ref<StationClass> under = CameraNewControlsScript::StationOf(Input::Pick(aim));
  // Another station with room for Player 2 has to lie under the same point by now. If the sign had
  // stayed put, or that station could not take him, the last click could not tell a selection from
  // a move.
  ASSERT_TRUE(under && under != Station(3) && under->HasRoomFor(*Player(2))) << "the sign stayed put";
  // This click is still the wanderer's and confirms the station he first aimed at, though another
  // one is under the pointer. The turn is Player 2's directly afterwards.
  hand.ClickAt(aim);
  ASSERT_EQ(Turn().Mover(), Player(2));
  Run(0.1f);
  ASSERT_EQ(CameraNewControlsScript::StationOf(Input::Pick(aim)), under);
  // It comes only 0.1 seconds after the last click, yet for Player 2 it is a first one: it selects
  // the station under the pointer and he stays at 2.
  hand.ClickAt(aim);
  EXPECT_EQ(Player(2)->idStationOccupied, 2);
  EXPECT_TRUE(under->isSelected);
}

// The first click glides the camera towards the station, and its sign out from under the pointer.
TEST_F(StationChoiceTest, ASecondClickWhereTheFirstLandedConfirmsThatStationOnceTheCameraHasMoved) {
  // What happens between the two clicks. A turn of the wheel leaves the first aim standing, a drag
  // of the board cancels it.
  enum class Between { Nothing, Wheel, Drag };
  // An ASSERT that fails in here only leaves the lambda, so the expectation after the call still
  // runs.
  const auto clickSignTwice = [&](Between between) {
    Start({.humans = 3, .computers = 0});
    const Ref<StationClass> station = Station(3);
    // The camera is sent back to station 0 and left to settle, so that the click on station 3 has
    // some way to glide.
    Board().MoveCameraToStation(Station(0));
    Run(3);
    const Ref<SceneObject> building = station->Object().Find("Batiment")->Children().front();
    const Vec2 aim = Hand::DrawnAt(*building->Find<SpriteRenderer>("Sign")).value();
    hand.ClickAt(aim);
    ASSERT_TRUE(station->isSelected);
    if (between == Between::Wheel) hand.TurnWheel(aim, 2);
    if (between == Between::Drag) hand.Drag(aim + Vec2(0, 120), aim + Vec2(-200, 120));
    Run(2);
    ASSERT_NE(CameraNewControlsScript::StationOf(Input::Pick(aim)), station) << "the sign stayed put";
    // The offset of (3, -2) means that the two clicks need not land on exactly the same point to
    // belong together.
    hand.ClickAt(aim + Vec2(3, -2));
  };
  for (const Between between : {Between::Nothing, Between::Wheel}) {
    clickSignTwice(between);
    EXPECT_EQ(Player(1)->idStationOccupied, 3);
  }

  // Once the player has moved the board himself, he aims at what he sees.
  clickSignTwice(Between::Drag);
  EXPECT_EQ(Player(1)->idStationOccupied, 0);
}

// The round sign over a building is drawn outside every other target of its station.
TEST_F(StationChoiceTest, AClickOnTheSignOfEveryKindOfStationSelectsIt) {
  Start();
  const auto clickSign = [&](const StationClass& station, const Ref<StationClass>& inView) {
    Board().ClearSelection();
    Board().MoveCameraToStation(inView);
    // The sign's place on the screen is worked out only after the camera has had time to settle; a
    // point taken during the glide would be stale by the time of the click.
    Run(4);
    const Ref<SceneObject> building = station.Object().Find("Batiment")->Children().front();
    const std::optional<Vec2> point = Hand::DrawnAt(*building->Find<SpriteRenderer>("Sign"));
    ASSERT_TRUE(point) << "off screen";
    hand.ClickAt(*point);
  };
  for (const char* nom : {"Echoppe", "Panorama Mer", "Panorama Riziere", "Panorama Montagne", "Rencontre",
                          "Source Chaude", "Ferme", "Temple", "Relais"}) {
    const Ref<StationClass> station = StationNamed(nom);
    // Each sign is tried with the camera on its own station and on the one before, as it then sits
    // elsewhere on the screen among other targets. A station with id 3 is viewed from 3 and from
    // 2.
    for (const int inView : {station->id, station->id - 1}) {
      SCOPED_TRACE(fmt::format("the sign of station {} ({}) seen from station {}", station->id, nom, inView));
      clickSign(*station, Station(inView));
      EXPECT_TRUE(station->isSelected);
    }
  }
  // Station 15 lies past the inn at 14 that ends the first day, so its sign can be clicked but
  // must not select it.
  clickSign(*Station(15), Station(14));
  EXPECT_FALSE(Station(15)->isSelected) << "a sign of tomorrow";
}

TEST_F(StationChoiceTest, TheEffectsOfTapsClearThemselvesAway) {
  Start();
  Tap(Station(2));
  Run(0.2f);
  // The clone has to be seen once; its absence later would otherwise also hold if no effect had
  // ever appeared.
  EXPECT_TRUE(TryFindObject("StationTouch(Clone)"));
  Run(1.5f);
  EXPECT_FALSE(TryFindObject("StationTouch(Clone)"));
}

TEST_F(StationChoiceTest, AFarmShowsItsCoinsToTheTravellerWhenHeIsThereAndTheyAnswerATap) {
  Start();
  TapTwice(StationNamed("Ferme"));
  const auto& items = FindObject("CoinGenerator")->Get<ItemsGeneratorScript>()->items;
  // Half a second in, the traveller is still on his way, and the coins must stay hidden until he
  // arrives.
  Run(0.5f);
  ASSERT_TRUE(Player(1)->isMoving);
  EXPECT_FALSE(items[0]->IsActive());

  ASSERT_TRUE(RunUntil([] { return !Player(1)->isMoving; }, 20));
  Run(1);
  const Vec3 feet = Camera::Top()->WorldToScreenPoint(Player(1)->Object().Position());
  // Being within the screen is not enough: an interface element over his feet would hide him just
  // as well, so the point must be free of those too.
  EXPECT_TRUE(Rect({}, Service<Device>().screenSize).Contains(feet) && !UiEvents::ElementAt(feet))
      << "the close view leaves out the traveller";
  // The two taps differ in their flag and each must take away its own coin. The third coin, left
  // alone, shows that a tap does not clear the whole set.
  Tap(items[0], false);
  Tap(items[1], true);
  Run(0.1f);
  EXPECT_FALSE(items[0]->IsActive());
  EXPECT_FALSE(items[1]->IsActive());
  EXPECT_TRUE(items[2]->IsActive());
}

TEST_F(StationChoiceTest, TheReversedMapsLeftInnEndsTheDay) {
  Start({.reversed = true});
  // On the reversed map this badge belongs to station 13 and no longer to the start, while the
  // badge of station 3 still selects station 3.
  hand.Click("Relais_Start_Point/logo");
  EXPECT_TRUE(Station(13)->isSelected);
  hand.Click("Station_3_Point/logo");
  EXPECT_TRUE(Station(3)->isSelected);
  EXPECT_FALSE(Station(13)->isSelected);
}

// Late in a day the medallions gather under the last badges, and a selected badge grows over them.
TEST_F(StationChoiceTest, EveryPartOfABadgeOnTheMapTakesItsClickThoughFacesStandUnderIt) {
  Start({.humans = 5, .computers = 0});
  // Moves the player and his medallion together, so that the faces on the map lie where the
  // stations are occupied.
  const auto stand = [&](int player, int station) {
    Put(Player(player), Station(station));
    Interface().MoveMedaillonOnMap(Station(station), 1, Player(player));
  };
  for (const int player : {2, 3, 4}) stand(player, 14);
  stand(5, 12);
  stand(1, 11);
  GiveTurnTo(Player(1));
  Run(1);

  // Points of the round badge, its rim included, where a click lands on something else.
  const auto strayPoints = [](const std::string& path) {
    const Ref<SceneObject> badge = FindObject(path);
    const Rect box = UiEvents::ScreenRect(*badge).value();
    std::vector<Vec2> stray;
    // Samples a 9 by 9 grid from 0.1 to 0.9 of the box and keeps points within 0.42 of its centre.
    // The point (0.1, 0.5) is 0.4 away and counts; (0.1, 0.1) is about 0.57 away, in a corner
    // outside the round badge, and is skipped.
    for (int u = 1; u < 10; ++u) {
      for (int v = 1; v < 10; ++v) {
        const Vec2 fraction = Vec2(float(u), float(v)) / 10.f;
        const Vec2 point = box.At(fraction);
        if (glm::distance(fraction, Vec2(0.5f)) <= 0.42f && UiEvents::ElementAt(point) != badge)
          stray.push_back(point);
      }
    }
    return stray;
  };
  for (const char* badge : {"Station_12_Point/logo", "Station_13_Point/logo", "Relais_End_Point/logo"}) {
    EXPECT_EQ(strayPoints(badge).size(), 0) << badge;
    hand.Click(badge);
    Run(0.5f);
    EXPECT_EQ(strayPoints(badge).size(), 0) << badge << " selected";
  }

  const Rect inn = UiEvents::ScreenRect(*FindObject("Relais_End_Point/logo")).value();
  // At 0.12 of the height the point is 0.38 from the centre, inside the limit used above. The
  // loop's last click already selected the inn, so this one confirms it and moves Player 1 to 14.
  hand.ClickAt(inn.At({0.5f, 0.12f}));
  EXPECT_EQ(Player(1)->idStationOccupied, 14) << "a click at the foot of the inn's badge";
}

TEST_F(StationChoiceTest, TheAnnexOfAFarmEndsTheTurn) {
  Start({.expansion = true});
  Board().ConfirmWendlecottAnnexeChoice(Player(1), StationNamed("Ferme"));
  EXPECT_EQ(Player(1)->stationActuelle, StationNamed("Ferme"));
  EXPECT_TRUE(RunUntilNextTurn());
}

TEST_F(StationChoiceTest, TheWandererIsExplainedAtHisFirstTurnAndAfterHisFirstMove) {
  Start({.humans = 2, .computers = 0});
  Game().SetTutorial2Players();
  Put(Player(2), Station(2));
  TapTwice(StationNamed("Ferme", 2));
  ASSERT_TRUE(RunUntilNextTurn());
  Run(2);
  ASSERT_TRUE(Turn().Mover()->isNeutre);
  hand.Click("Tuto2Players_Panel/Card/Close_Button");

  TapTwice(Station(1));
  // The stored flag drops to 0 with the wanderer's first move, yet that move still brings one more
  // panel. Once this is closed, his next move or anyone else's must bring none.
  EXPECT_EQ(Prefs::GetInt("isTutorial2Players"), 0);
  hand.Click("Tuto2Players_Panel/Card/Close_Button");
  Run(1.5f);
  TapTwice(StationNamed("Source Chaude", 2));
  EXPECT_FALSE(Interface().tuto2players->IsActive());
}

}  // namespace
