/*
 * Saves live matches to disk, resumes them through the menu and compares the result with what was
 * running before. The fixture boils a match down to a short text of what a player sees and to a
 * fuller MatchState, and a round trip must keep both. Other tests read the stored tags straight
 * from the file, spoil them, or kill a saving child process after a growing number of steps. They
 * work on the one file at SaveManager::File(), so each step depends on what the last save, replace
 * or delete left there.
 */
#include <fmt/ranges.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Check/Robot/Hand.h"
#include "Check/Robot/MatchState.h"
#include "Check/Robot/Referee.h"
#include "Platform/Render/Camera.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/TagStore.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_SaveState/SaveManager.h"
#include "Scripts/_SaveState/SavedGame.h"
#include "Support/MatchTest.h"

namespace {

class SavedGameTest : public MatchTest {
 protected:
  // A file that cannot be read gives "none", so tests compare the states of the file, missing
  // included, as plain strings.
  static std::string Bytes() { return Files::Read(SaveManager::File()).value_or("none"); }
  // Needs a whole save on disk, since the result of Decode is dereferenced without a check.
  static TagStore Tags() { return *TagStore::Decode(Bytes()); }

  // What a player would notice, read from the live match.
  static std::string Describe() {
    std::string text = fmt::format("day {} mover {} {} {} {} {}\n", Manager().idJourney, Turn().Mover()->id,
                                   Game().isUlvoToTokyo, GameManager::HasExpansion(),
                                   Manager().allPlayersRelais, Manager().anyNeutrePlayer);
    for (const Ref<PlayerClass>& p : Manager().players) {
      std::vector<int> cards = IdsOf(p->collection);
      // Sorting makes the order of the cards in a hand irrelevant to the comparison.
      std::ranges::sort(cards);
      text += fmt::format("{} {} {} coins {} points {} at {} {} {}\n", p->Object().Name(),
                          p->personnage->Name(), p->isIA, p->piece(), p->pointDeVictoire(),
                          p->stationActuelle->id, cards, p->isHealthAmuletActivated);
    }
    for (const Cards& pile : {Game().repas, Game().savedRepas, Game().souvenirs, Game().rencontres,
                              Game().sourceschaudes, Game().amulets}) {
      // Piles are not sorted, unlike the hands above, so a pile that comes back in another order
      // fails the round trip.
      text += fmt::format("{}\n", IdsOf(pile));
    }
    return text;
  }

  void OpenMenu() {
    Relaunch();
    GetWorld().LoadScene("menu");
  }

  void Continue() {
    OpenMenu();
    hand.Click("Continue_Button");
    // The pointer is tested first, so that Turn() is not asked before there is a PlayerManager.
    hand.Await("the match", [] { return PlayerManager::pmscript && Turn().IsOpen(); });
  }

  // What a player would notice, and every field that a save holds, computer players' profiles, orders and
  // amulet flags among them.
  void ExpectRoundTrip() {
    // Both descriptions must be taken before Continue, which leaves the running match behind. For
    // the same reason callers fetch players anew afterwards.
    const std::string before = Describe();
    const MatchState whole = DescribeWholeMatch();
    ASSERT_TRUE(SaveManager::sm->SaveGame());
    Continue();
    EXPECT_EQ(Describe(), before);
    // RequireSame throws at a difference. Catching it here turns it into an ordinary test failure
    // with its text, and the test goes on.
    try {
      RequireSame(whole, DescribeWholeMatch(), "After resuming");
    } catch (const PlayFailure& failure) {
      ADD_FAILURE() << failure.what();
    }
  }

  void RunToTurnOn(int day) {
    // The referee lives only for this run and is gone before the caller saves or resumes.
    const Referee referee(*this);
    ASSERT_TRUE(RunUntil([&] { return Manager().idJourney == day && Turn().IsChoosing(); }, 900));
  }

  Hand hand{*this};
};

TEST_F(SavedGameTest, AMatchComesBackWithItsDirectionExpansionCardsAndSets) {
  Start({.computers = 3, .reversed = true, .expansion = true});
  for (const char* name : {"Silk Sash", "Straw Hat", "Tea Bowl", "Hot Pot"}) Give(Player(1), name);
  // The amulet is moved, not copied: without the pop the same card would lie both in the hand and
  // in the pile.
  Player(2)->collection.push_back(Game().amulets.back());
  Game().amulets.pop_back();
  Player(2)->isHealthAmuletActivated = true;
  Game().LayOutMeals();
  Manager().UpdateCollectionPoints(Player(1));
  Put(Player(3), Station(2));
  ExpectRoundTrip();
  // Looks for sets in the resumed hand, which goes beyond the card ids that Describe compares.
  EXPECT_EQ(PlayerManager::FindASouvenirSet(Player(1), 1).size(), 2u);
  EXPECT_EQ(PlayerManager::FindASouvenirSet(Player(1), 2).size(), 1u);
  EXPECT_EQ(Prefs::GetInt("nbJoueurs"), 1);
  EXPECT_EQ(Prefs::GetInt("nbIA"), 3);
  EXPECT_EQ(Prefs::GetInt("isResumeGame"), 0);
}

TEST_F(SavedGameTest, TwoPeopleComeBackWithTheNeutralTraveller) {
  Start({.humans = 2, .computers = 0});
  ExpectRoundTrip();
  // The neutral traveller is saved as a third player, yet the preferences below still count two
  // people.
  EXPECT_EQ(Tags().Load<int>("players_number"), 3);
  EXPECT_TRUE(Player(3)->isNeutre);
  EXPECT_EQ(Prefs::GetInt("nbJoueurs"), 2);
}

TEST_F(SavedGameTest, ComputerPlayersGoOnFromEachDayAndMoveOnceATurn) {
  Load({.humans = 0, .computers = 4});
  for (int day = 1; day <= 3; ++day) {
    RunToTurnOn(day);
    ExpectRoundTrip();
    // Fetched after the round trip, so that it belongs to the resumed match.
    const Ref<PlayerClass> first = Turn().Mover();
    EXPECT_NEAR(Camera::Top()->Object().Position().x, first->Object().Position().x, 8);
    const int from = first->idStationOccupied;
    ASSERT_TRUE(RunUntilNextTurn());
    // Shows that he moved just once. Had he gone from station 4 to 7 and on to 9 in one turn, the
    // previous station would be 7 and not 4.
    EXPECT_EQ(first->idPreviousStationOccupied, from);
    ExpectRoundTrip();
  }
}

TEST_F(SavedGameTest, TheButtonWaitsOutAMoveAndAWalkerIsSavedAtHisGoal) {
  Start();
  const Ref<StationClass> farm = StationNamed("Ferme");
  ASSERT_TRUE(Move(Player(1), farm));
  Run(0.2f);
  EXPECT_FALSE(hand.TryClick(Interface().SaveGameButton));
  // The direct call goes past the button, which refuses the click, and so saves in the middle of
  // the walk.
  ASSERT_TRUE(Player(1)->isMoving && SaveManager::sm->SaveGame());
  const SavedGame::Position saved = SavedGame::Read(Tags())->players[0].position;
  EXPECT_EQ(saved.stationId, farm->id);
  EXPECT_EQ(saved.point, farm->StandPoint(1)->Position());
}

TEST_F(SavedGameTest, AWalkingComputerPlayerSetsOffAgainFromWhereHeLeft) {
  Load({.humans = 0, .computers = 4});
  for (int turn = 0; turn < 8; ++turn) {
    ASSERT_TRUE(RunUntil([&] { return Turn().HasMoved() && Turn().Mover()->isMoving; }));
    const int id = Turn().Mover()->id;
    // While he walks, this field names the station he set out from. The resumed match must put him
    // back there with the turn still his, whereas the walking person above is saved at his goal.
    const int from = Turn().Mover()->idPreviousStationOccupied;
    ASSERT_TRUE(SaveManager::sm->SaveGame());
    Continue();
    EXPECT_EQ(Turn().Mover()->id, id);
    EXPECT_EQ(Turn().Mover()->stationActuelle->id, from);
    ASSERT_TRUE(RunUntilNextTurn());
  }
}

TEST_F(SavedGameTest, AFailedSaveKeepsTheOldOneAndDeletingSparesOtherFiles) {
  Start();
  hand.Click(Interface().SaveGameButton);
  const std::string first = Bytes();
  // A directory under the name of the save's temporary file makes the next save fail.
  const std::filesystem::path inTheWay = SaveManager::File().string() + ".new";
  std::filesystem::create_directories(inTheWay);
  // Changes the match, so that a save that got through after all would show in the bytes.
  Player(1)->SetPiece(99);
  EXPECT_FALSE(SaveManager::sm->SaveGame());
  EXPECT_EQ(Bytes(), first);

  SaveManager::sm->DeleteSave();
  EXPECT_EQ(Bytes(), "none");
  EXPECT_TRUE(std::filesystem::exists(inTheWay));
}

// A save made in a child process that is killed at its n-th system call, on the way in or out.
// Gives whatever lies in the save's place afterwards, and whether the child ran to its end.
std::pair<std::string, bool> SaveStoppedAt(int stop) {
  const pid_t child = fork();
  if (child == 0) {
    // Once traced, the child stops itself, so the parent holds it before SaveGame begins. Exit
    // code 2 means that tracing was refused, 1 that the save failed. _exit skips the exit handlers
    // and buffers copied from the parent.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(2);
    raise(SIGSTOP);
    _exit(SaveManager::sm->SaveGame() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Each round lets the child run to the next entry to or exit from a system call, so one call
  // takes two rounds. The loop ends early if the child exits.
  for (int step = 0; step < stop && WIFSTOPPED(status); ++step) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
  }
  const bool finished = WIFEXITED(status);
  if (!finished) {
    kill(child, SIGKILL);
    // Reaps the killed child, so it is surely gone before the file is read.
    waitpid(child, &status, 0);
  } else {
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed or could not be traced";
  }
  return {Files::Read(SaveManager::File()).value_or("none"), finished};
}

TEST_F(SavedGameTest, StoppingASaveAtAnyStepLeavesTheOldOrTheNew) {
  Start();
  ASSERT_TRUE(SaveManager::sm->SaveGame());
  const std::string old = Bytes();
  // Makes the new save differ from the old one, or the two outcomes could not be told apart.
  Player(1)->SetPiece(99);
  const std::filesystem::path halfWritten = SaveManager::File().string() + ".new";
  std::vector<std::string> left;
  std::string afterHalfWritten;
  for (int stop = 1;; ++stop) {
    // An earlier child may already have put the new save in place, so every round starts from the
    // old one.
    ASSERT_TRUE(Files::Replace(SaveManager::File(), old));
    const auto [bytes, finished] = SaveStoppedAt(stop);
    left.push_back(bytes);
    if (finished) break;
    // What a stopped save leaves beside the file does not stand in the way of the next.
    if (afterHalfWritten.empty() && std::filesystem::exists(halfWritten)) {
      ASSERT_TRUE(SaveManager::sm->SaveGame());
      afterHalfWritten = Bytes();
    }
    ASSERT_LT(stop, 10000);
  }
  // The loop ends only when a child has run to its end, so the last entry is the complete new
  // save.
  const std::string fresh = left.back();
  EXPECT_NE(fresh, old);
  EXPECT_EQ(left.front(), old);
  EXPECT_EQ(afterHalfWritten, fresh);
  for (size_t stop = 0; stop < left.size(); ++stop)
    EXPECT_TRUE(left[stop] == old || left[stop] == fresh) << "stopped at system call " << stop + 1;
}

TEST_F(SavedGameTest, TagsThatMakeNoMatchAreRefusedAndNewerTagsMayBeMissing) {
  Start({.reversed = true, .expansion = true});
  ASSERT_TRUE(SaveManager::sm->SaveGame());
  // Some values are wrong only beside others: the last one repeats the card at index 1, so one
  // meal would be listed twice.
  const std::pair<const char*, TagStore::Value> kFaults[] = {
      {"players_number", 4},
      {"playersIA_number", 0},
      {"journey_id", 2},
      {"journey_id", 5},
      {"PlayerID1_id", 2},
      {"PlayerID1_pieces", -1},
      {"PlayerID1_isIA", 1},
      {"PlayerID2_personnageNom", std::string("Nobody")},
      {"PlayerID3_transform", std::vector{1.f}},
      {"repas_number", 500},
      {"repas_index0", Tags().Load<int>("repas_index1")}};
  for (const auto& [tag, value] : kFaults) {
    // Each fault goes into a fresh copy of the good tags, so a refusal is due to that tag alone.
    TagStore store = Tags();
    store.Save(tag, value);
    EXPECT_FALSE(SavedGame::Read(store)) << tag;
  }

  TagStore older = Tags();
  for (const char* tag :
       {"isReturnTrip", "PlayWithWendlecott", "amulets_number", "PlayerID1_nbAmulets", "PlayerID1_seat"})
    older.Delete(tag);
  const std::optional<SavedGame> game = SavedGame::Read(older);
  ASSERT_TRUE(game);
  // The match was started with both on, so false can only come from the missing tags.
  EXPECT_FALSE(game->reversed || game->expansion);
}

TEST_F(SavedGameTest, ADamagedFileIsToldOfAndLeftAlone) {
  Start();
  ASSERT_TRUE(SaveManager::sm->SaveGame());
  const std::string sound = Bytes();
  std::string altered = sound;
  // The searched text is ten characters long, so the replacement hits the first digit of the
  // value. The length of the file stays the same.
  altered.replace(altered.find("_pieces\": ") + 10, 1, "0");
  for (const std::string& bytes :
       {sound.substr(0, sound.size() / 2), altered, std::string(), std::string("{}")}) {
    Files::Replace(SaveManager::File(), bytes);
    GetWorld().LoadScene("menu");
    hand.Click("Continue_Button");
    hand.Click("DamagedSave_Panel/Card/Close_Button");
    // Deleting spares a damaged file, though it removes a good one in the test of the failed save.
    SaveManager::sm->DeleteSave();
    EXPECT_EQ(Bytes(), bytes);
  }

  // The file goes bad while the match scene is loading.
  Files::Replace(SaveManager::File(), sound);
  // The save is still sound at the click, so the menu lets the player through and the damage is
  // met only later.
  hand.Click("Continue_Button");
  Files::Replace(SaveManager::File(), altered);
  hand.Await("the refusal", [] { return static_cast<bool>(TryFindObject("DamagedSave_Panel")); });
  EXPECT_EQ(GetWorld().SceneName(), "menu");
}

}  // namespace
