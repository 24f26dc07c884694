/*
 * Tries the gaming room alone in the preview scene, without a match: the host's words, the die's
 * animation and the odds of its faces. The tab is opened before the script is looked up, so each
 * test finds the room ready.
 */
#include <map>

#include "Check/Robot/Hand.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/SceneGamingRoomScript.h"
#include "Support/WorldTest.h"

namespace {

using ::testing::HasSubstr;

class GamingRoomTest : public WorldTest {
 protected:
  void SetUp() override {
    GetWorld().LoadScene("assetPreviewScene");
    hand.Click("GamingRoom_Tab");
    room = FindObject("GamingRoom")->Get<SceneGamingRoomScript>();
  }

  Hand hand{*this};
  Ref<SceneGamingRoomScript> room;
};

TEST_F(GamingRoomTest, TheHostWelcomesRollsAndTellsWhatTheBetBrought) {
  // Held by reference, so each later check reads the text as it stands at that moment.
  const std::string& words = room->resultDialogueText->text;
  EXPECT_THAT(words, HasSubstr("Click here to <color=#C81B18>roll the die</color>"));
  Service<Localization>().SetPointer(Localization::Pointer::Touch);
  EXPECT_THAT(words, HasSubstr("Tap here to <color=#C81B18>roll the die</color>"));
  hand.Click("Roll_Button");
  EXPECT_TRUE(room->gamingRoomDieAnimator->IsPlaying("LaunchRoll"));
  for (const auto& [face, verdict] : {std::pair{0, "lose"}, {1, "back"}, {4, ">8 coins"}, {-1, ">8 coins"}}) {
    room->SetTextResult(face);
    EXPECT_THAT(words, HasSubstr(verdict));
  }
  hand.Click("Again_Button");
  EXPECT_FALSE(room->gamingRoomDie->IsActive());
}

TEST_F(GamingRoomTest, ThreeComesUpTwiceAsOftenAsTheOtherFaces) {
  std::map<int, int> rolls;
  for (int roll = 0; roll < 6000; ++roll) {
    room->RollGamingRoomDie_Random();
    ++rolls[room->gamingRoomDieAnimator->GetInteger("Result")];
  }
  // Six equal chances over 6000 rolls give 1000 each, and 3 takes two of them. The margin of 150
  // is over four standard deviations for either count, so chance alone rarely fails this.
  for (int face = 0; face <= 4; ++face) EXPECT_NEAR(rolls[face], face == 3 ? 2000 : 1000, 150);
}

}  // namespace
