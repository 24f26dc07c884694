/*
 * Tests the audit that compares the words on the screen with the state of the match. Each scene
 * test brings up a screen that is right, then hands ExpectEachSlipSeen a list of wrong words to
 * plant there one at a time. The audit must accept the untouched screen and throw a PlayFailure
 * that names the element and the words for each slip. The last test leaves the screen aside and
 * checks how temple and final ranks are recounted when players are tied.
 */
#include "Check/Robot/Eyes.h"
#include "Check/Robot/Hand.h"
#include "Check/Robot/Ranks.h"
#include "Platform/Ui/Text.h"
#include "Support/MatchTest.h"

using testing::HasSubstr;

namespace {

// The referee's reading of the screen, which the soaks rely on to see what a player sees.
class WhatIsDrawnTest : public MatchTest {
 protected:
  // Each slip, made alone on what the screen shows, must fail the reading with the element and its words.
  void ExpectEachSlipSeen(const std::vector<std::pair<std::string, std::string>>& slips) {
    // The screen has to pass untouched first, or a failure below could come from something other
    // than the planted slip.
    ASSERT_NO_THROW(AuditWhatIsDrawn());
    for (const auto& [path, words] : slips) {
      const Ref<Text> text = FindObject(path)->Get<Text>();
      // Puts the wrong words in place and keeps the right ones in one step, so they can be
      // restored at the end of the round.
      const std::string kept = std::exchange(text->text, words);
      try {
        AuditWhatIsDrawn();
        // Reached when the audit did not throw, which means that the slip was missed.
        ADD_FAILURE() << path << " showing \"" << words << "\" went unseen";
      } catch (const PlayFailure& failure) {
        // Any failure is not enough: the message must name this element and quote the words
        // planted in it.
        EXPECT_THAT(failure.what(), HasSubstr(fmt::format("{}\" shows \"{}\"", path, words)));
      }
      // Without this the slips would pile up, and the next round could fail because of an earlier
      // one.
      text->text = kept;
    }
  }

  void EndMatch() {
    Game().isGameOver = true;
    Interface().IfGameOver();
    Run(2);
  }
};

TEST_F(WhatIsDrawnTest, ThePortraitAndTheMedallionsShowTheMatch) {
  Start();
  // The offering changes the coins and the temple count that the screen shows, and the time run
  // next lets the screen catch up before the audit.
  Manager().AddCoinsToTemple(Player(1), 2);
  Run(1);
  // Numbers worked out from the real value, one coin or seven points too many, are wrong whatever
  // the player was dealt.
  ExpectEachSlipSeen(
      {{"Portrait/Infos_Panel/Coin_Text", std::to_string(Player(1)->piece() + 1)},
       {"Portrait/Infos_Panel/Baluchon_Text", "0"},
       {"Portrait/Infos_Panel/Offrande_Text", "TextKeys.Hud.Offerings"},
       {"Player2_Infos/Score/MedaillonScore_Text", std::to_string(Player(2)->pointDeVictoire() + 7)}});
}

TEST_F(WhatIsDrawnTest, ThePodiumShowsEachNameScoreAndRankByTheRules) {
  Start();
  Give(Player(1), "Le Premier Panorama Mer");
  EndMatch();
  ASSERT_TRUE(Interface().sceneFinal->IsActive());
  ExpectEachSlipSeen({{"Score_1/Name_Text", "2"},
                      {"Score_2/Name_Text", "Neutre"},
                      {"Score_1/Cartouche_PV/Score_text", "0"},
                      {"Score_2/Rank_Text", "1"}});
}

TEST_F(WhatIsDrawnTest, TheDonorsShowTheirNamesOfferingsPointsAndRanks) {
  Start();
  // Gives 3, 2 and 1 coins to players 1, 2 and 3, so rows, ranks and seats all agree. Rank 2 in
  // the third row is then certainly a slip.
  for (int id = 1; id <= 3; ++id) Manager().AddCoinsToTemple(Player(id), 4 - id);
  EndMatch();
  ASSERT_TRUE(Interface().sceneTempleDonation->IsActive());
  const std::string row = "SceneTempleDonation/Personnage";
  ExpectEachSlipSeen({{row + "1/Canvas_TempleScore/Infos_Panel/Name_Text", "3"},
                      {row + "2/Canvas_TempleScore/Infos_Panel/Cartouche_Achievement/Bonus_PV", "3"},
                      {row + "2/Canvas_TempleScore/Infos_Panel/Cartouche/Bonus_PV", "10"},
                      {row + "3/Canvas_TempleScore/Rank_Text", "2"}});
}

// The neutral traveller stands last among the donors, and his plate must read his name in the language shown.
TEST_F(WhatIsDrawnTest, TheNeutralTravellersPlateShowsHisNameInTheLanguageShown) {
  Start({.humans = 2, .computers = 0});
  ASSERT_TRUE(Player(3)->isNeutre);
  // The two humans give 2 coins and 1, which leaves the third row to the neutral traveller, who
  // gives none.
  Manager().AddCoinsToTemple(Player(1), 2);
  Manager().AddCoinsToTemple(Player(2), 1);
  EndMatch();
  ASSERT_TRUE(Interface().sceneTempleDonation->IsActive());
  const std::string plate = "SceneTempleDonation/Personnage3/Canvas_TempleScore/Infos_Panel/Name_Text";
  ASSERT_EQ(FindObject(plate)->Get<Text>()->text, "The wanderer");
  ExpectEachSlipSeen({{plate, "Player 3"}, {plate, "Le vagabond"}, {plate, "Neutre"}});
}

TEST_F(WhatIsDrawnTest, TiesShareARankWithoutUsingUpTheNext) {
  Start({.humans = 1, .computers = 3});
  for (int id = 1; id <= 4; ++id) Player(id)->offrandeTemple = std::array{8, 5, 5, 0}[id - 1];
  // Offerings of 8, 5, 5 and 0 rank 1, 2, 2 and 0, where 0 stands for no rank because nothing was
  // given.
  const Ranks temple = RecountTempleRanks();
  EXPECT_EQ((std::array{temple.at(Player(1).Pointer()), temple.at(Player(2).Pointer()),
                        temple.at(Player(3).Pointer()), temple.at(Player(4).Pointer())}),
            (std::array{1, 2, 2, 0}));

  // Equal points are told apart by the achievement cards, then by the seat.
  Give(Player(3), "Le Premier Panorama Mer");
  // Takes off what the collection is worth, so the totals are exactly 30, 30, 30 and 20 even for
  // player 3 with his new card. His achievement card then puts him first, players 1 and 2 follow
  // by seat, and player 4 is last.
  for (int id = 1; id <= 4; ++id) {
    Player(id)->pointDeVictoireNonCollection = (id == 4 ? 20 : 30) - Player(id)->pointDeVictoireCollection;
  }
  const Ranks final = RecountFinalRanks();
  EXPECT_EQ((std::array{final.at(Player(1).Pointer()), final.at(Player(2).Pointer()),
                        final.at(Player(3).Pointer()), final.at(Player(4).Pointer())}),
            (std::array{2, 3, 1, 4}));
}

}  // namespace
