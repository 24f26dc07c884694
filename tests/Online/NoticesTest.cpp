#include "Online/OnlineTest.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiEvents.h"

namespace {

// What the room's panels and notices show while a line is down.
class NoticesTest : public OnlineTest {
 protected:
  // Over a whole turn of the hourglass, the picture stays clear of every text of its panel.
  void ExpectHourglassClearOfWords(SceneObject& panel) {
    const Ref<SceneObject> hourglass = panel.Find("Loading_Connect_Image");
    const Ref<Image> glass = hourglass->GetAllInTree<Image>().front();
    for (int step = 0; step < 40; ++step) {
      Run(0.05f);
      const Rect box = UiEvents::ScreenRect(glass->Object()).value();
      for (const Ref<Text>& text : panel.GetAllInTree<Text>()) {
        const Rect words = UiEvents::ScreenRect(text->Object()).value();
        const bool overlaps = box.min.x < words.max.x && words.min.x < box.max.x && box.min.y < words.max.y &&
                              words.min.y < box.max.y;
        ASSERT_FALSE(overlaps) << panel.Name() << ": the hourglass covers " << text->Object().Name() << " \""
                               << text->text << "\" " << step * 0.05f << " s into its turn";
      }
    }
  }
};

TEST_F(NoticesTest, EachHourglassTurnsClearOfTheTitleAndWordsOfItsPanel) {
  room.Host(3, 0);
  ExpectHourglassClearOfWords(*FindObject("WaitingRoom_Panel/Panel"));
  room.Fill();
  room.Deal();
  room.ChooseAndBegin();
  Run(2.5f);
  room.network.Cut(2);
  ASSERT_TRUE(RunUntil([] { return Game().someoneIsDisconnected->IsActive(); }, 30));
  ExpectHourglassClearOfWords(*Game().someoneIsDisconnected);
  room.network.Cut(0);
  ASSERT_TRUE(RunUntil([] { return Game().reconnectingToServerPanel->IsActive(); }, 30));
  ExpectHourglassClearOfWords(*Game().reconnectingToServerPanel->Find("Panel"));
}

}  // namespace
