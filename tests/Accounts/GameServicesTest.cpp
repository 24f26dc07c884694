/*
 * Tests achievements and the world leaderboard, partly by letting robots play whole matches and
 * partly by calling the script's update methods directly. Progress passes through the script into
 * the GameServices service, and Completed reads it back from there rather than from the screens.
 * Frames have to run between an update and the check of its result, which is why Step, Run or
 * RunUntil stands between them.
 */
#include "Accounts/AccountTest.h"
#include "Check/Accounts/ServerLink.h"
#include "Check/Online/LobbyPath.h"
#include "Check/Online/Party.h"
#include "Check/Robot/MenuPath.h"
#include "Check/Robot/Referee.h"
#include "Check/Robot/Robot.h"
#include "Check/ScriptedHttp.h"
#include "Platform/Net/GameServices.h"
#include "Scripts/AchievementIds.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

using namespace testing;

namespace {

GooglePlayFonctionnalitesScript& Script() {
  return *GooglePlayFonctionnalitesScript::gpf;
}

// An empty prefix fits each id, so the default returns all completed achievements.
std::vector<std::string> Completed(std::string_view prefix = "") {
  std::vector<std::string> ids;
  for (const Achievement& achievement : Service<GameServices>().Achievements()) {
    if (achievement.IsCompleted() && achievement.id.starts_with(prefix)) ids.push_back(achievement.id);
  }
  return ids;
}

using GameServicesTest = AccountTest;

TEST_F(GameServicesTest, AFinishedSoloMatchAdvancesAchievementsThatOutlastTheGame) {
  path.Launch();
  EnterMatch(hand, {.traveller = 3});
  {
    // The inner block destroys the referee, which was built on the running game, before Relaunch.
    const Referee referee(*this);
    Robot(*this, 1).PlayToPodium();
  }
  Relaunch();
  path.Launch();
  EXPECT_THAT(Completed(), IsSupersetOf({"solo-matches-1", "traveller-vadrel"}));
  hand.Click("Achievements_Button");
  EXPECT_EQ(TextAt("Ladders/Traveller/Goal"), "Solo matches finished: 1 / 10");
}

TEST_F(GameServicesTest, TiersCompleteAtTheirCountsLevelsAndRanks) {
  path.Launch();
  std::vector<int> completing;
  // Goes one match beyond the last tier, so that a completion at 501 would show. If two tiers
  // completed on one match, the count would still be ahead on the next pass and push that match
  // too, which breaks the expected list.
  for (int match = 1; match <= 501; ++match) {
    Script().UpdateAthleteAchievement();
    Step();
    if (Completed().size() > completing.size()) completing.push_back(match);
  }
  EXPECT_THAT(completing, ElementsAre(1, 10, 50, 100, 500));

  // Level 3 follows level 6 on purpose: the three pilgrim tiers must still be complete after a
  // lower level is reported.
  for (const int level : {0, 6, 3}) Script().UpdatePelerinAchievement(level);
  Script().UpdateCharactersAchievement("Neutre");
  Script().GetAllRanks();
  Step();
  EXPECT_THAT(Completed("pilgrim"), ElementsAre("pilgrim-1", "pilgrim-2", "pilgrim-3"));
  EXPECT_THAT(Completed("traveller"), IsEmpty());
  const SceneObject& badges = *Api().accountPanel->Find("Infos_Panel/RankingPanel");
  // The fifth athlete tier was reached at match 500, hence picture 5. No online match was
  // reported, so the other badge stays half transparent.
  EXPECT_EQ(badges.Find<Image>("AchievementOnlineVictory_Panel/Image")->picture.id, "badges/athlete-5");
  EXPECT_EQ(badges.Find<Image>("AchievementOnlineGames_Panel/Image")->color.a, 0.5f);

  // Nothing resets the achievements between passes, so the ranks run from worst to best and each
  // number is a running total: 700 gives one tier, 7 brings it to five and 1 to six. The ranks -1
  // and 1001 come first because they must earn nothing.
  for (const auto& [rank, tiers] : {std::pair{-1, 0}, {1001, 0}, {700, 1}, {7, 5}, {1, 6}}) {
    Script().UpdateShogunAchievement(rank);
    Step();
    EXPECT_THAT(Completed("world-rank"), SizeIs(tiers)) << rank;
  }
}

TEST_F(GameServicesTest, AFailedProbeLeavesThePlayerSignedOutUntilHeAsksForAScreen) {
  // The failing reply and the probe's address have to be in place before Launch.
  ScriptedHttp::Install().On("probe", {503});
  Service<Settings>().Set("gameServices.internetCheckUrl", "https://probe/");
  path.Launch();
  Script().UpdateTravelerAchievement();
  hand.Click("Achievements_Button");
  Run(1);
  EXPECT_FALSE(TryFindObject("Achievements_Panel"));
  // The traveller update that was made while signed out has completed nothing.
  EXPECT_THAT(Completed(), IsEmpty());
  hand.Click("Achievements_Button");
  EXPECT_TRUE(TryFindObject("Achievements_Panel"));
}

TEST_F(GameServicesTest, AnAnswerThatComesAfterTheMenuIsGoneStillEarnsItsTiers) {
  ScriptedHttp& http = ScriptedHttp::Install();
  Service<Settings>().Set("accounts.address", "https://host/");
  path.Launch();
  http.On("world/top",
          {200, fmt::format(R"({{"own":5,"rows":[{{"player":"{}","name":"","score":5,"date":""}}]}})",
                            Service<GameServices>().PlayerId())});
  // Holds the replies back until the menu scene has been replaced, so that they arrive when the
  // menu is gone. The prepared board has the player as its only row, which makes the rank 1 and
  // earns all six tiers.
  http.held = true;
  hand.Click("WorldLeaderboard_Button");
  Script().GetLeaderboardRank("world");
  Script().GetAllRanks();
  GetWorld().LoadScene("assetPreviewScene");
  http.held = false;
  Run(1);
  EXPECT_THAT(Completed("world-rank"), SizeIs(6));
}

// Returns the local player's points.
int PlayOnline(Sandbox& game, int peer) {
  Robot robot(game, uint64_t(peer));
  const Referee referee(game);
  const RoomPlan plan;
  OpenLobby(robot.hand);
  // Peer 0 opens the room and waits for nothing; the other peer must first see a room in the list
  // before it can join one.
  robot.hand.Await("a room", [&] { return peer == 0 || !Service<RoomClient>().RoomList().empty(); }, 60);
  peer == 0 ? OpenRoom(robot.hand, plan) : JoinAnyRoom(robot.hand);
  // The comma runs HostRoom at each check and drops its result, so only the podium decides when
  // play ends.
  robot.PlayUntil([&] { return HostRoom(robot.hand, plan), Robot::IsOnPodium(); });
  return PlayerManager::pmscript->FindPlayerWithId(GameManager::gm->yourPlayerIdOnNetwork)->pointDeVictoire();
}

TEST(WorldLeaderboard, AddsUpTwoOnlineMatches) {
  const LocalServer server;
  int totals[2] = {};
  // Both matches share one server, and totals lives outside the loop, so the second match must add
  // to the score of the first.
  for (const uint64_t seed : {1, 2}) {
    Party party(seed);
    int finished = 0;
    for (const int peer : {0, 1}) {
      party.Add([&, peer](Sandbox& game) {
        UseAccountsOf(server);
        // Each peer writes the same key in both matches and a different one from the other peer.
        // It has to be there before Launch.
        Service<ProtectedStore>().Write("GameServicesKey", std::string(64, char('A' + peer)));
        AccountPath(game).Launch();
        totals[peer] += PlayOnline(game, peer);
        // The board is loaded only after the score was reported, or it could still lack this
        // match.
        EXPECT_TRUE(game.RunUntil([&] { return game.Logged("Reported score successfully"); }));
        std::optional<Leaderboard> board;
        Service<GameServices>().LoadScores("world", [&](const auto& loaded) { board = loaded; });
        game.RunUntil([&] { return board && !Completed("world-rank").empty(); });
        EXPECT_EQ(board.value().localValue, totals[peer]);
        EXPECT_THAT(Completed(), IsSupersetOf({"online-matches-1", "world-rank-5"}));
        // The same 10 percent is expected after either match, while the score grows from one to
        // the next.
        EXPECT_THAT(
            Service<GameServices>().Achievements(),
            Contains(AllOf(Field(&Achievement::id, "online-matches-2"), Field(&Achievement::percent, 10))))
            << "the match counts once";
        ++finished;
        // A peer that is done keeps its game running until the other is done too.
        game.RunUntil([&] { return finished == 2; });
      });
    }
    party.Play();
  }
}

TEST_F(GameServicesTest, TheSharingAchievementsCompleteWhenAskedTo) {
  path.Launch();
  Script().UpdateFacebookAchievement();
  Script().UpdateTwitterAchievement();
  Script().UpdateAmbassadeurAchievement(0);
  Run(1);
  // The first two updates complete one achievement each, and the third completes all of its tiers
  // at once.
  EXPECT_THAT(Completed(), SizeIs(2 + AchievementIds::kAmbassadeur.tiers));
}

TEST_F(GameServicesTest, TheScoresDiagnosticLogsWhatTheBoardHolds) {
  path.Launch();
  // Without a connection the line logged below would say nothing about the board, so the test
  // stops here.
  ASSERT_TRUE(Script().isConnected());
  Script().LoadScores();
  Run(1);
  EXPECT_TRUE(Logged("No scores loaded"));
}

}  // namespace
