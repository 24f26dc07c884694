/*
 * Drives a started match straight through manager, board and interface calls, then reads back the
 * scene objects and the station or player state that those calls leave behind. Each test calls
 * Start first, because the manager, the board and the interface are taken from the running match.
 * Where an effect needs time, Run or Step comes before the check.
 */
#include "Board/BoardTest.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Renderer.h"
#include "Scripts/MyExtensions.h"

// What a match offers but its own flow never calls.
namespace {

using SpareOperationsTest = BoardTest;

TEST_F(SpareOperationsTest, TheQueriesDescribeTheTable) {
  Start();
  EXPECT_EQ(Manager().WhoIsCurrentlyFirst(), Player(1));
  EXPECT_THAT(Manager().SavePlayerOrder(), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ(Manager().SavePlayerColor().back(), Manager().players.back()->couleur);
  // From station 2, asking about station 4 gives 3 and 4: the station the player stands on is left
  // out, the one asked about is included.
  Put(Player(1), Station(2));
  EXPECT_THAT(Player(1)->StationsBeforeThisStation(Station(4)), testing::ElementsAre(Station(3), Station(4)));
}

TEST_F(SpareOperationsTest, TheBoardKeepsTodaysRoadAndWhitensYesterdayForTwoSeconds) {
  Start();
  PlateauManager& board = *PlateauManager::pm;
  Manager().idJourney = 2;
  board.SetRouteColliderJourney();
  EXPECT_EQ(Shown(FindObject("Continent/RouteColliders")), "Journee2");

  // The flag is raised by hand so that the call has something to clear; the check after it would
  // otherwise pass on a flag that was never set.
  Station(15)->isPopped = true;
  board.SetIsPopped();
  EXPECT_FALSE(Station(15)->isPopped);

  board.SetWhiteJourneyWithTime();
  EXPECT_TRUE(Station(1)->needToSetColor);
  Run(2.1f);
  EXPECT_FALSE(Station(1)->needToSetColor);
}

TEST_F(SpareOperationsTest, AShakenObjectComesBackToRest) {
  Start();
  SceneObject& object = PlateauManager::pm->Object().AddChild("Shaken");
  MyExtensions::ShakeIt(object, Vec3(1), 30);
  Run(0.3f);
  EXPECT_NE(object.LocalPosition(), Vec3(0));
  Run(1);
  EXPECT_EQ(object.LocalPosition(), Vec3(0));
}

TEST_F(SpareOperationsTest, ASpareMedallionGoesToTheStartingInnAndTheSparesCanBeCleared) {
  Start();
  const Ref<SceneObject> spares = Interface().playerinfos_Panel;
  const Ref<SceneObject> points = Interface().map_Panel->Find("Points_Panel");
  const Ref<SceneObject> medallion = Interface().MedallionOf(Player(3));
  // Renamed, moved among the spares and with the points panel hidden, the medallion has to get
  // back its name and its place under the starting inn, while the panel stays hidden.
  medallion->SetName("Player3_MedaillonVoyageur_Panel");
  medallion->SetParent(*spares);
  points->SetActive(false);
  Manager().AfficherInfosPlayerNeutre(Player(3));
  EXPECT_EQ(medallion->Name(), Player(3)->MedallionName());
  EXPECT_EQ(medallion->Parent()->Name(), "Relais_Start_Point");
  EXPECT_FALSE(points->IsActive());

  spares->AddChild("Spare");
  Manager().CleanInfosPlayer();
  Step();
  EXPECT_TRUE(spares->Children().empty());
}

TEST_F(SpareOperationsTest, TheBlackLayerCoversTheBoard) {
  Start();
  const Ref<Animator> layer = FindObject("Black_Background")->Get<Animator>();
  EXPECT_FALSE(layer->GetBool("isTransition"));
  Board().TransitionCameraBlack();
  EXPECT_TRUE(layer->GetBool("isTransition"));
}

TEST_F(SpareOperationsTest, ColouredBuildingsStayPaintedAndTheBoardSetsAMeshsAlpha) {
  Start();
  PlateauManager& board = *PlateauManager::pm;
  const Ref<StationClass> tomorrow = Station(40);
  // Set before the station's Start() is called, so that its set-up already finds the flag.
  board.batimentStayColored = true;
  tomorrow->Start();
  int painted = 0;
  for (const Ref<SceneObject>& part : tomorrow->Object().Find("Batiment")->Descendants()) {
    const Ref<Animator> animator = part->TryGet<Animator>();
    if (!animator || part->tag == "IgnoreAlphaModification") continue;
    EXPECT_TRUE(animator->GetBool("isPainted")) << part->Name();
    ++painted;
  }
  // Keeps the loop from passing on nothing, as it would if each part lacked an animator or carried
  // the ignore tag.
  EXPECT_GT(painted, 0);

  Ref<MeshRenderer> mesh;
  for (const Ref<SceneObject>& part : tomorrow->Object().Descendants()) {
    // The assignment in the condition keeps the first untagged part that has a renderer. If there
    // is none, mesh ends up null and the assertion below stops the test.
    if (part->tag.empty() && (mesh = part->TryGet<MeshRenderer>())) break;
  }
  ASSERT_TRUE(mesh);
  mesh->SetAlpha(1);
  mesh->Object().tag = "IgnoreAlphaModification";
  // The same call is made twice with alpha 0. Under the ignore tag the second component keeps the
  // 1 set above; once the tag is cleared it drops to 0.
  board.ColorIt(mesh->Object(), 0);
  EXPECT_EQ(mesh->AlphaMap(), Vec2(0, 1));
  mesh->Object().tag.clear();
  board.ColorIt(mesh->Object(), 0);
  EXPECT_EQ(mesh->AlphaMap(), Vec2(0, 0));
}

}  // namespace
