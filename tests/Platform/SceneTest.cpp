/*
 * Plays small scenes frame by frame and checks when callbacks run, how objects are found, moved
 * and destroyed, and how routines wait, nest and end. A Witness writes its callbacks into the
 * diary of the fixture, and a test empties that diary with Read after each phase. Failures inside
 * callbacks and routines don't reach the test as exceptions; they arrive as text in errors. The
 * last test runs two worlds on two threads to show that they share no state.
 */
#include <barrier>
#include <thread>

#include "Platform/Scene/Random.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Support/WorldTest.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

struct Witness : Component {
  // Holds a reference, so the diary has to outlive the component, including its OnDestroy.
  explicit Witness(Diary& diary) : diary(diary) {}
  void Note(const char* what) const { diary.push_back(what + Object().Name()); }
  void Awake() override { Note("wake "); }
  void Start() override { Note("start "); }
  void OnDestroy() override { Note("destroy "); }

  Diary& diary;
};

struct Ticker : Component {
  explicit Ticker(std::function<void()> tick) : tick(std::move(tick)) {}
  void Update() override { tick(); }

  std::function<void()> tick;
};

// Counts before its first wait, so the count is 1 as soon as the routine starts. It has no end of
// its own, and it writes through the pointer for as long as it is resumed.
Routine CountSeconds(int* count) {
  for (;;) {
    ++*count;
    co_await Seconds(1);
  }
}

class SceneTest : public WorldTest {
 protected:
  // Members are destroyed after this body but before the base class, so a Witness that lived until
  // the base destructor would write to a dead diary.
  ~SceneTest() override { Relaunch(); }  // while the diary still exists

  void Load(const World::SceneBuilder& builder) {
    GetWorld().RegisterScene("test", builder);
    GetWorld().LoadScene("test");
  }

  Component& AddOwner() {
    Component& owner = GetWorld().Root().AddChild("owner").Add<Component>();
    Step();
    return owner;
  }

  // Leaves the diary empty, so each expectation sees just what was added since the previous call.
  Diary Read() { return std::exchange(diary, {}); }

  Diary diary;
};

TEST_F(SceneTest, EverythingActiveWakesThenStartsInTreeOrder) {
  Load([&](SceneObject& root) {
    // The components are added in the order b, a1, a. The expected order therefore can't come from
    // creation; it comes from walking the tree with parents before children.
    SceneObject& a = root.AddChild("a");
    root.AddChild("b").Add<Witness>(diary);
    a.AddChild("a1").Add<Witness>(diary);
    a.Add<Witness>(diary);
    root.AddChild("hidden").Add<Witness>(diary).Object().SetActive(false);
  });
  EXPECT_THAT(Read(), ElementsAre("wake a", "wake a1", "wake b", "start a", "start a1", "start b"));

  // Waking happens inside SetActive, while the start waits for the next frame.
  GetWorld().Root().Find("hidden")->SetActive(true);
  EXPECT_THAT(Read(), ElementsAre("wake hidden"));
  Step();
  EXPECT_THAT(Read(), ElementsAre("start hidden"));
}

TEST_F(SceneTest, ACopyWakesAtOnceAndDestructionWaitsForTheEndOfTheFrame) {
  const Ref<SceneObject> copy = Instantiate({"Coin", [&](SceneObject& coin) { coin.Add<Witness>(diary); }});
  EXPECT_THAT(Read(), ElementsAre("wake Coin(Clone)"));
  // Destroy only marks the copy: the reference still holds, and the copy even gets its Start in
  // the coming frame before it goes.
  copy->Destroy();
  EXPECT_TRUE(copy);
  Step();
  EXPECT_THAT(Read(), ElementsAre("start Coin(Clone)", "destroy Coin(Clone)"));
  EXPECT_FALSE(copy);
  EXPECT_FALSE(TryFindObject("Coin(Clone)"));
}

TEST_F(SceneTest, AHeldLoadWaitsAtNinetyPercentAndSparesKeptObjects) {
  // The kept object sits below one that isn't kept, so it has to survive the loss of its parent.
  Load([](SceneObject& root) { root.AddChild("gone").AddChild("kept").KeepAcrossScenes(); });
  GetWorld().RegisterScene("next", [](SceneObject&) {});
  const auto load = GetWorld().LoadSceneAsync("next");
  load->allowActivation = false;
  Run(2);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(GetWorld().SceneName(), "test");

  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(TryFindObject("gone"));
  EXPECT_TRUE(TryFindObject("kept"));
}

TEST_F(SceneTest, AMissingReferenceAbandonsOneCallbackAndNamesThePath) {
  int ticks = 0;
  Ref<Component> lost;
  Load([&](SceneObject& root) {
    lost = root.AddChild("inn").AddChild("cook").Add<Component>();
    root.AddChild("a").Add<Ticker>([&] { lost->SetEnabled(true); });
    root.AddChild("b").Add<Ticker>([&] { FindObject("inn")->Find("cook"); });
    root.AddChild("c").Add<Ticker>([&] { FindObject("inn")->Get<Ticker>(); });
    root.AddChild("d").Add<Ticker>([&] { ++ticks; });
  });
  // Destruction waits for the end of the frame, so in the first of the two frames only c fails. In
  // the second a and b fail as well, which gives the four errors in the order below. d still ticks
  // in both, because a failure ends one callback and not the frame.
  lost->Object().Destroy();
  Run(2 * kFrame);
  EXPECT_EQ(ticks, 2);
  const auto noTicker = HasSubstr("Ticker on \"inn\"");
  EXPECT_THAT(std::exchange(errors, {}),
              ElementsAre(noTicker, HasSubstr("inn/cook"), HasSubstr("\"cook\" under \"inn\""), noTicker));
}

TEST_F(SceneTest, GlobalLookUpsSeeOnlyActiveObjectsFromAnyDepth) {
  Load([](SceneObject& root) {
    root.AddChild("Table");
    root.AddChild("Inn").AddChild("Table").AddChild("Plate").AddChild("Meal").SetActive(false);
  });
  // The Table at the top has no Plate, so the search has to go on to the second Table inside the
  // inn.
  EXPECT_TRUE(TryFindObject("Table/Plate"));
  EXPECT_FALSE(TryFindObject("Table/Plate/Meal"));
  // A search from an object also finds inactive descendants, unlike the global one above.
  EXPECT_TRUE(FindObject("Inn")->TryFind("Table/Plate/Meal"));
  FindObject("Plate")->SetName("Bowl");
  EXPECT_FALSE(TryFindObject("Plate"));
  EXPECT_TRUE(TryFindObject("Bowl"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
  SceneObject& rig = GetWorld().Root().AddChild("rig", {5, 0, 0});
  rig.SetLocalRotation(Euler(0, 90, 0));
  rig.SetLocalScale(2);
  SceneObject& pawn = GetWorld().Root().AddChild("pawn", {5, 0, 4});
  pawn.SetParent(rig);
  // The pawn is 4 ahead of the rig in the world. Undoing the quarter turn makes that (-4, 0, 0),
  // and dividing by the scale of 2 leaves -2.
  EXPECT_LT(glm::distance(pawn.LocalPosition(), Vec3(-2, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(pawn.Forward(), kForward), 1e-4f);
  rig.SetLocalPosition({});
  EXPECT_LT(glm::distance(pawn.Position(), Vec3(0, 0, 4)), 1e-4f);
}

TEST_F(SceneTest, ARoutineRunsAtOnceWaitsInScaledTimeAndEndsWithItsObject) {
  Component& owner = AddOwner();
  int count = 0;
  owner.StartRoutine(CountSeconds(&count));
  EXPECT_EQ(count, 1);

  // A disabled component keeps its routines. One unscaled second at scale 3 is three scaled ones,
  // so the count goes from 1 to 4.
  owner.SetEnabled(false);
  Time::SetScale(3);
  Run(1);
  EXPECT_EQ(count, 4);

  // Deactivating the object does end the routine, and activating it again doesn't bring it back.
  owner.Object().SetActive(false);
  owner.Object().SetActive(true);
  Run(1);
  EXPECT_EQ(count, 4);
}

Routine StopItself(Ref<Component> owner, Diary* diary) {
  // Stopping doesn't cut off the code that is running: it goes on to the next co_await and is
  // never resumed from there.
  owner->StopAllRoutines();
  diary->emplace_back("ran on");
  co_await NextFrame();
  diary->emplace_back("woke again");
}

Routine Answer(std::string text) {
  co_await Seconds(1);
  co_yield text;
}

Routine Ask(Ref<Component> owner, Diary* diary) {
  co_await Answer("inner");
  const RoutineHandle other = owner->StartRoutine(Answer("other"));
  // The handle is awaited before its result is read, since Answer yields only after its second has
  // passed.
  co_await other;
  diary->push_back(other.Result());
}

TEST_F(SceneTest, RoutinesStopThemselvesNestAndHandOverResults) {
  Component& owner = AddOwner();
  owner.StartRoutine(StopItself(owner, &diary));
  owner.StartRoutine(Ask(owner, &diary));
  int named = 0;
  owner.StartRoutine("count", CountSeconds(&named));
  owner.StopRoutine("count");
  // Ask needs one second for the nested routine and one for the other, so nothing has arrived
  // after 1.9 seconds and the result is there after 2.1.
  Run(1.9f);
  EXPECT_THAT(Read(), ElementsAre("ran on"));
  Run(0.2f);
  EXPECT_THAT(Read(), ElementsAre("other"));
  EXPECT_EQ(named, 1);
}

Routine LookForNothing() {
  // The wait moves the failure into a later frame, out of the call to StartRoutine.
  co_await NextFrame();
  FindObject("nothing");
}

TEST_F(SceneTest, AFailingRoutineIsLoggedAndEnds) {
  const RoutineHandle routine = AddOwner().StartRoutine(LookForNothing());
  Run(1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("nothing")));
}

TEST(Worlds, TwoInOneProcessDoNotTouchEachOther) {
  std::barrier inStep(2);
  const auto play = [&](const std::string& name, int extraDraws, int& draw) {
    Sandbox game(7);
    game.GetWorld().Root().AddChild(name);
    Prefs::SetString("who", name);
    draw = Random::Range(0, 1 << 30);
    for (int i = 0; i < extraDraws; ++i) Random::Range(0, 6);
    Time::SetScale(float(extraDraws));
    // Neither thread goes on until both have drawn numbers, saved their name and set their scale,
    // so a shared value would already be overwritten when the checks run.
    inStep.arrive_and_wait();
    game.Run(1);
    EXPECT_EQ(game.GetWorld().Root().ChildCount(), 1);
    EXPECT_EQ(Prefs::GetString("who"), name);
    EXPECT_NEAR(Time::Now(), extraDraws, 1e-3);
    EXPECT_THAT(game.errors, IsEmpty());
  };
  // The two start out different, so they can be equal only if the same seed gave both worlds the
  // same first draw.
  int first = 0;
  int second = 1;
  std::thread other([&] { play("a", 1, first); });
  play("b", 3, second);
  other.join();
  EXPECT_EQ(first, second);
}

}  // namespace
