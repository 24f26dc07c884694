/*
 * Plays visits to the inn as a traveller would, by clicking plates, buttons and the meal list. The
 * order of preparation matters: meals are stacked on the pile before arrival, because the table is
 * laid from it. Tests then check the purse, the collection, the table and the pile together, since
 * a meal must be in exactly one place. Most end by making sure that the turn was handed over once,
 * whichever way the visit ended.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Device.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/UiEvents.h"
#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/TimerScript.h"
#include "Stations/CloseUpTest.h"

namespace {

class InnTest : public CloseUpTest {
 protected:
  static std::string CookLine() { return LineAt(Interface().sceneRelais, CloseUpPaths::kCookSpeech); }

  void EnterWith(const std::string& firstMeal) {
    Stack(firstMeal);
    Enter("Relais");
  }

  // Leaves the tested traveller as the last one on the road. The meals have to be laid out by hand
  // here, because the others are put at the inn without a real move.
  static void SeatTheOthers() {
    Put(Player(2), StationNamed("Relais"));
    Put(Player(3), StationNamed("Relais"));
    Stack("Rice Balls");
    Game().LayOutMeals();
  }
};

TEST_F(InnTest, ASecondTapEatsAndTheClosingSceneSellsNothingMore) {
  Begin();
  EnterWith("Glazed Eel");
  hand.Click("Table/PositionRepas2");
  // Tapping another plate moves the selection and buys nothing; it takes a second tap on the same
  // plate.
  hand.Click("Table/PositionRepas1");
  EXPECT_TRUE(me->collection.empty());
  hand.Click("Table/PositionRepas1");
  // These taps and both calls to quit come while the scene is closing, and must neither sell a
  // second meal nor end the turn again.
  ClickTwice("Table/PositionRepas2");
  Interface().QuitRelais(nullptr);
  Interface().QuitRelais(nullptr);

  ExpectOneHandOver();
  EXPECT_EQ(me->collection.size(), 1u);
  EXPECT_EQ(me->piece(), 4);
  // Four meals were laid for three travellers and one was eaten. The price of 3 came out of a
  // purse of 7.
  EXPECT_EQ(Game().savedRepas.size(), 3u);
}

// A 4:3 screen shows the dishes at the ends of the table near its edges, and the cook's badge over his words.
TEST_F(InnTest, TheNamePlateAtTheEndAndThePointsBadgeLeaveEveryWordInSight) {
  Service<Device>().screenSize = {1024, 768};
  Begin();
  EnterWith("Glazed Eel");
  hand.Click("Table/PositionRepas1");
  const Rect plate = UiEvents::ScreenRect(*FindObject("PositionRepas1/Glazed Eel(Clone)/CanvasNom")).value();
  EXPECT_GE(plate.min.x, 0);
  EXPECT_LE(plate.max.x, 1024);

  // The badge and the words are both found through the bubble that holds the cook's line.
  const Ref<SceneObject> bubble = Interface().sceneRelais->Find(CloseUpPaths::kCookSpeech)->Parent();
  const Rect badge = UiEvents::ScreenRect(*bubble->Find("PointCounter")).value();
  const Rect words = UiEvents::ScreenRect(*bubble->Find("Text")).value();
  EXPECT_LT(words.max.x, badge.min.x) << "whatever the words, they never run under the badge";
}

TEST_F(InnTest, TheCookSaysWhyHeRefuses) {
  Begin();
  me->SetPiece(2);
  EnterWith("Glazed Eel");
  ClickTwice("Table/PositionRepas1");
  EXPECT_EQ(CookLine(), "TextKeys.MainScene.CuistotCantBuy");

  // With 9 coins the price is no longer an obstacle, so this refusal can only come from the meal
  // he already has.
  me->SetPiece(9);
  me->collection.push_back(Game().savedRepas[0]);
  ClickTwice("Table/PositionRepas1");
  EXPECT_EQ(CookLine(), "TextKeys.MainScene.CuistotCantEat");
  EXPECT_EQ(me->piece(), 9);
  EXPECT_TRUE(Turn().IsVisiting());
}

TEST_F(InnTest, VadrelEatsForACoinLess) {
  Begin("Vadrel");
  me->SetPiece(2);
  EnterWith("Glazed Eel");
  ClickTwice("Table/PositionRepas1");
  EXPECT_TRUE(me->Holds("Glazed Eel"));
  // The meal costs 3, so one coin less uses up exactly the 2 he has.
  EXPECT_EQ(me->piece(), 0);
}

TEST_F(InnTest, HospitalityFeedsAnEmptyPurse) {
  Begin("Brevanco", true);
  me->SetPiece(0);
  EnterWith("Glazed Eel");
  // Switched on after arrival and before the first tap, with no coin in the purse.
  me->isHospitalityAmuletActivated = true;
  ClickTwice("Table/PositionRepas1");
  EXPECT_TRUE(me->Holds("Glazed Eel"));
}

TEST_F(InnTest, TheLastToArriveClearsTheTableEvenWithoutEating) {
  Begin();
  SeatTheOthers();
  Enter("Relais");
  const Cards table = Game().savedRepas;
  hand.Click("CanvasSceneRelais/Leave_Button");
  hand.Click("QuitRelais_Panel/Card/Stay_Button");
  EXPECT_TRUE(Turn().IsVisiting());
  hand.Click("CanvasSceneRelais/Leave_Button");
  hand.Press(Key::Back);  // stays, as the question's other button does, and asks nothing more
  // Back must close this question alone, and not go on to ask about leaving the game.
  EXPECT_FALSE(TryFindObject("QuitRelais_Panel") || Interface().quitApplicationPanel->IsActive());
  EXPECT_TRUE(Turn().IsVisiting());
  hand.Click("CanvasSceneRelais/Leave_Button");
  hand.Click("QuitRelais_Panel/Card/Confirm_Button");

  ExpectOneHandOver();
  EXPECT_TRUE(Game().savedRepas.empty());
  // The four uneaten meals return to the end of the pile in the order they lay on the table.
  EXPECT_EQ(Cards(Game().repas.end() - 4, Game().repas.end()), table);
}

TEST_F(InnTest, QuillonArrivingLastLosesNoMealWhicheverWayHeLeaves) {
  const struct {
    const char* way;
    std::function<void()> leave;
    size_t mealsEaten;
  } cases[] = {{"free meal", [&] { hand.Click("Quillon_Panel/Yes_Button"); }, 1},
               {"paid meal",
                [&] {
                  hand.Click("Quillon_Panel/No_Button");
                  ClickTwice("Table/PositionRepas1");
                },
                1},
               {"time-out", [] { TimerScript::tm->EndOfTurnTimer(); }, 0}};
  for (const auto& [way, leave, mealsEaten] : cases) {
    SCOPED_TRACE(way);
    Begin("Quillon");
    // Counted before the table is laid, so that it stands for the whole pile. Meals still lying on
    // the table afterwards would show up as a shortfall.
    const size_t meals = Game().repas.size();
    SeatTheOthers();
    const Cards table = Game().savedRepas;
    // Moves directly instead of through Enter, which also calls CloseCharacterPouvoirPanel, while
    // two of the ways out still have to answer the panel.
    ASSERT_TRUE(Move(me, StationNamed("Relais")));
    visit = Turn().Number();
    Run(2);
    leave();

    ExpectOneHandOver();
    EXPECT_EQ(me->collection.size(), mealsEaten);
    EXPECT_TRUE(Game().savedRepas.empty());
    // For a full pile of N, the free and the paid meal leave N - 1 and the time-out leaves N.
    EXPECT_EQ(Game().repas.size(), meals - mealsEaten);
    EXPECT_EQ(Game().repas.back(), table.back());
  }
}

// Both cards of one meal may be laid on a table; the second must not look like the first drawn twice.
TEST_F(InnTest, TwoCopiesOfOneMealComeInDifferentWare) {
  Begin();
  // Brings the copies to the front of the pile, so that they are laid on plates 1 and 2.
  std::ranges::stable_partition(Game().repas,
                                [](const Ref<CardClass>& meal) { return meal->nom == "Hot Pot"; });
  Enter("Relais");
  const auto mesh = [](int plate) {
    return FindObject(fmt::format("Table/PositionRepas{}/Hot Pot(Clone)/Repas", plate))
        ->Get<MeshRenderer>()
        ->GetMesh();
  };
  EXPECT_NE(mesh(1), mesh(2));
}

TEST_F(InnTest, TheSummaryShowsEachPlayersMeals) {
  Begin();
  Give(Player(2), "Hot Pot");
  const Ref<CardClass> second = Give(Player(2), "Glazed Eel");
  Enter("Relais");
  hand.Click("CanvasSceneRelais/Meals_Button");
  // Rows are numbered by player and pictures by meal. Player 2's second meal fills his second
  // picture, player 1's empty one is faded, and three travellers leave no row 4.
  EXPECT_EQ(FindObject("Background_Wood/2/Repas2")->Get<Image>()->picture, second->iconCollection);
  EXPECT_LT(FindObject("Background_Wood/1/Repas1")->Get<Image>()->color.a, 1);
  EXPECT_FALSE(TryFindObject("Background_Wood/4"));
}

TEST_F(InnTest, AToggleSelectsTheMealOfItsNumberAndOnlyTheInnsListClearsIt) {
  Begin();
  Game().selectedCards = {Card("Tea Caddy"), Card("Straw Hat")};  // a shop's, never on the table
  const Cards meals = Game().savedRepas = {Card("Hot Pot"), Card("Glazed Eel")};
  // Builds a row of its own under the given list name and hands it over directly. The label starts
  // red, so turning white can be told from being left alone.
  const auto flip = [&](const char* list, const char* name, bool on) {
    SceneObject& row = GetWorld().Root().AddChild(list).AddChild(name);
    row.Add<Toggle>().isOn = on;
    Text& label = row.AddChild("Label").Add<Text>();
    label.color = {1, 0, 0, 1};
    Interface().SaveToggle(row);
    EXPECT_EQ(label.color == kWhite, !on);
    return Interface().saveRepasToggle;
  };
  EXPECT_EQ(flip("Relais_Panel", "Repas2", true), meals[1]);
  // The table has two meals, so number 3 matches nothing and the earlier choice stays. Number 2
  // stands for index 1.
  EXPECT_EQ(flip("Relais_Panel", "Repas3", true), meals[1]);
  // Switching off a row of the same name in the shop's list must not touch the inn's choice.
  EXPECT_EQ(flip("Echoppe_Panel", "Repas2", false), meals[1]);
  EXPECT_FALSE(flip("Relais_Panel", "Repas2", false));
}

TEST_F(InnTest, TheMenuListsTheTableAndEatsWhatIsChosenOnItOrOnThePlates) {
  Begin();
  EnterWith("Glazed Eel");
  const Cards table = Game().savedRepas;
  hand.Click("CanvasSceneRelais/MealList_Button");
  const auto row = [](int plate) { return FindObject(fmt::format("Relais_Panel/Repas{}", plate)); };
  const Ref<Button> eat = FindObject("MealList_Panel/Eat_Button")->Get<Button>();
  EXPECT_EQ(row(1)->Find<Text>("Label")->text, "Glazed Eel");
  EXPECT_EQ(std::ranges::count_if(FindObject("Relais_Panel")->Children(), &SceneObject::IsActive),
            std::ssize(table));
  EXPECT_FALSE(eat->interactable);

  hand.Click(row(2));
  EXPECT_EQ(Interface().saveRepasToggle, table[1]);
  EXPECT_TRUE(FindObject("PositionRepas2")->Children().at(0)->Find<Animator>("Repas")->GetBool("isSelected"));
  EXPECT_EQ(CookLine(), "TextKeys.Inn.CuistotListChoice") << "a second click on the row puts it back";
  // The plates and the list share one choice: a tap on plate 3 switches its row on and row 2 off.
  hand.Click("Table/PositionRepas3");
  EXPECT_EQ(CookLine(), "TextKeys.MainScene.CuistotAreYouSure");
  EXPECT_TRUE(row(3)->Get<Toggle>()->isOn);
  EXPECT_FALSE(row(2)->Get<Toggle>()->isOn);
  // A second click on a chosen row takes the choice back, and with nothing chosen there is nothing
  // to eat.
  hand.Click(row(3));
  EXPECT_FALSE(Interface().saveRepasToggle);
  EXPECT_FALSE(eat->interactable);

  hand.Click(row(1));
  hand.Click(eat->Object());
  ExpectOneHandOver();
  EXPECT_EQ(me->collection, Cards{table[0]});
  EXPECT_EQ(me->piece(), 4);
}

TEST_F(InnTest, TheNeutralTravellerTakesAMealOffTheTableAndLosesNone) {
  Start({.humans = 2, .computers = 0, .traveller = "Tolvering"});
  const size_t meals = Game().repas.size();
  // The helpers act for whoever is stored here, so the visit is now the neutral traveller's.
  me = Player(3);
  Put(Player(1), StationNamed("Relais"));
  Put(Player(2), StationNamed("Relais"));
  Game().LayOutMeals();
  Enter("Relais");
  ClickTwice("Table/PositionRepas2");

  ExpectOneHandOver();
  EXPECT_TRUE(me->collection.empty());
  // The meal he took is neither kept nor lost: the pile is as large as before the table was laid.
  EXPECT_EQ(Game().repas.size(), meals);
}

TEST_F(InnTest, ALeaveBeforeTheSceneHasOpenedNeverOpensIt) {
  Begin();
  ASSERT_TRUE(Move(me, StationNamed("Relais")));
  visit = Turn().Number();
  // One second is too short for the scene to open. Enter cannot be used, because it waits for the
  // opening.
  Run(1);
  Interface().StartRoutine(Board().HideRelais());
  ExpectOneHandOver();
  // An opening still under way would set this during the four seconds that have just passed.
  EXPECT_FALSE(Board().isInStationEffect);
}

}  // namespace
