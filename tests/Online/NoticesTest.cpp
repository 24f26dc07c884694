#include "Check/Robot/Hand.h"
#include "Online/OnlineTest.h"
#include "Platform/Scene/Device.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiEvents.h"
#include "Scenes/Widgets/Widgets.h"
#include "Scripts/_Game/CameraNewControlsScript.h"

namespace {

using testing::HasSubstr;

// What the room's notices and the turn's header tell the others about a player who is away, gone or back.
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

  static std::string Words(const Ref<SceneObject>& notice) { return notice->Find<Text>("Text")->text; }
  static std::string Headline() { return FindObject("TurnPrompt_Panel/Headline_Text")->Get<Text>()->text; }
  static std::string Advice() { return FindObject("TurnPrompt_Panel/Advice_Text")->Get<Text>()->text; }
  static std::string NameOf(int id) { return Player(id)->personnage->ShownName(); }

  // The seconds of the first "m:ss" in the words.
  static int SecondsShown(const std::string& words) {
    const size_t colon = words.find(':', words.find_first_of("0123456789"));
    if (colon == std::string::npos || colon == 0) return -1;
    return std::stoi(words.substr(colon - 1, 1)) * 60 + std::stoi(words.substr(colon + 1, 2));
  }

  void BringBack(Puppet& puppet, int line) {
    room.network.Mend(line);
    puppet.client.Reconnect();
    room.Settle();
    puppet.client.RejoinRoom(Service<RoomClient>().CurrentRoom().name);
    room.Settle();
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

TEST_F(NoticesTest, TheOthersAreToldWhoIsAwayForHowLongWhenHeIsBackAndWhoLeft) {
  BeginAsMaster();
  Puppet& away = room.puppets.back();
  room.network.Cut(2);
  ASSERT_TRUE(RunUntil([] { return Game().someoneIsDisconnected->IsActive(); }, 30));
  Run(0.1f);
  const std::string first = Words(Game().someoneIsDisconnected);
  EXPECT_THAT(first, HasSubstr(NameOf(3)));
  EXPECT_EQ(SecondsShown(first), 60);
  Run(10);
  EXPECT_EQ(SecondsShown(Words(Game().someoneIsDisconnected)), 50) << "the place is kept for a minute in all";

  BringBack(away, 2);
  EXPECT_FALSE(Game().someoneIsDisconnected->IsActive());
  ASSERT_TRUE(Game().someoneIsBackNotice->IsActive());
  EXPECT_EQ(Words(Game().someoneIsBackNotice), NameOf(3) + " is back.");
  Run(5);
  EXPECT_FALSE(Game().someoneIsBackNotice->IsActive());

  room.puppets.front().client.LeaveRoom();
  room.Settle();
  ASSERT_TRUE(Game().someoneLeftNotice->IsActive());
  EXPECT_EQ(Words(Game().someoneLeftNotice),
            NameOf(2) + " has left the journey. A computer player walks on in their place.");
}

// One who is back and leaves at once is told as a leaver, and the notice of his return goes with him.
TEST_F(NoticesTest, OneWhoLeavesJustAfterHisReturnLeavesNoEmptyNotice) {
  BeginAsMaster();
  Puppet& away = room.puppets.back();
  room.network.Cut(2);
  ASSERT_TRUE(RunUntil([] { return Game().someoneIsDisconnected->IsActive(); }, 30));
  Run(2);
  BringBack(away, 2);
  ASSERT_TRUE(Game().someoneIsBackNotice->IsActive());
  away.client.LeaveRoom();
  room.Settle();
  EXPECT_THAT(Words(Game().someoneLeftNotice), HasSubstr(NameOf(3)));
  EXPECT_FALSE(Game().someoneIsBackNotice->IsActive()) << '"' << Words(Game().someoneIsBackNotice) << '"';
}

// Each of two players away has a line of his own, with the time left of his own place, and the notice
// grows for it: shrunk into the plate of one, the lines of several would be too small to read.
TEST_F(NoticesTest, EachPlayerAwayHasALineWithHisOwnCountdown) {
  BeginAsMaster();
  const auto height = [this] {
    Run(0.1f);
    return UiEvents::ScreenRect(*Game().someoneIsDisconnected).value().Size().y;
  };
  room.network.Cut(1);
  ASSERT_TRUE(RunUntil([] { return Game().someoneIsDisconnected->IsActive(); }, 30));
  const float one = height();
  Run(7);
  room.network.Cut(2);
  ASSERT_TRUE(
      RunUntil([] { return Words(Game().someoneIsDisconnected).find('\n') != std::string::npos; }, 30));
  const auto lines = [] {
    const std::string words = Words(Game().someoneIsDisconnected);
    const size_t end = words.find('\n');
    return std::pair{words.substr(0, end), words.substr(end + 1)};
  };
  const auto [first, second] = lines();
  EXPECT_THAT(first, HasSubstr(NameOf(2)));
  EXPECT_THAT(second, HasSubstr(NameOf(3)));
  EXPECT_GE(SecondsShown(second) - SecondsShown(first), 6) << first << " / " << second;
  Run(5);
  const auto [firstLater, secondLater] = lines();
  EXPECT_EQ(SecondsShown(firstLater), SecondsShown(first) - 5) << firstLater;
  EXPECT_EQ(SecondsShown(secondLater), SecondsShown(second) - 5) << secondLater;
  EXPECT_GE(height(), 1.8f * one);
}

// The master's role goes on to this peer, while the turn stays with the host and his place is kept.
TEST_F(NoticesTest, WhileALostHostsPlaceIsKeptTheHeaderSaysTheJourneyWaitsForHim) {
  BeginAsGuest();
  ASSERT_EQ(Turn().Mover(), Player(1));
  room.network.Cut(1);
  ASSERT_TRUE(RunUntil([] { return Game().someoneIsDisconnected->IsActive(); }, 30));
  Run(0.1f);
  EXPECT_EQ(Headline(), "The journey waits for " + NameOf(1));
  const int shown = SecondsShown(Advice());
  Run(5);
  EXPECT_EQ(SecondsShown(Advice()), shown - 5);
}

// The banner of a new turn eases in where the room's notices stand, and comes in under them while one is
// shown, so that neither covers the other's words; without them it is in its own place.
TEST_F(NoticesTest, TheBannerOfANewTurnComesInUnderANoticeThatIsShown) {
  BeginAsMaster();
  const Ref<SceneObject> banner = UIManager::uim->yourTurn_feedback;
  const auto box = [](const SceneObject& element) { return UiEvents::ScreenRect(element).value(); };
  PlayerManager::pmscript->ShowYourTurn(Player(1));
  Run(1);
  const float ownTop = box(*banner->Find("Image")).max.y;
  room.network.Cut(2);
  ASSERT_TRUE(RunUntil([] { return Game().someoneIsDisconnected->IsActive(); }, 30));
  PlayerManager::pmscript->ShowYourTurn(Player(1));
  for (float shown = 0.1f; shown < 2.2f; shown += 0.1f) {
    Run(0.1f);
    EXPECT_LE(box(*banner->Find("Image")).max.y, box(*Game().someoneIsDisconnected).min.y)
        << shown << " s into the banner";
  }
  BringBack(room.puppets.back(), 2);
  Run(5);
  ASSERT_FALSE(Game().someoneIsBackNotice->IsActive());
  PlayerManager::pmscript->ShowYourTurn(Player(1));
  Run(1);
  EXPECT_FLOAT_EQ(box(*banner->Find("Image")).max.y, ownTop);
}

// A panel that the player opens while a notice is up lies over the notice, which does not hide its words:
// the collection, whose first heading stands where the notices do, and the settings.
TEST_F(NoticesTest, APanelThePlayerOpensLiesOverTheNotices) {
  BeginAsMaster();
  room.network.Cut(1);
  room.network.Cut(2);
  ASSERT_TRUE(
      RunUntil([] { return Words(Game().someoneIsDisconnected).find('\n') != std::string::npos; }, 30));
  const auto cards = [this] {
    std::set<const Canvas*> canvases;
    for (const Ref<Image>& image : GetWorld().Root().GetAllInTree<Image>()) {
      if (Ui::IsCard(*image)) canvases.insert(Layout::CanvasOf(image->Object()).Pointer());
    }
    return canvases;
  };
  const std::set<const Canvas*> before = cards();
  const auto drawnBefore = [](const Canvas* first, const Canvas* second) {
    const std::vector<Canvas*> order = Layout::VisibleCanvases();
    return std::ranges::find(order, first) < std::ranges::find(order, second);
  };
  const Canvas* notices = Layout::CanvasOf(*Game().someoneIsDisconnected).Pointer();
  Hand hand(*this);
  for (const char* button : {"Collection_Button", "Pause_Button"}) {
    hand.Click(button);
    Run(0.5f);
    int opened = 0;
    for (const Canvas* panel : cards()) {
      if (before.contains(panel)) continue;
      ++opened;
      EXPECT_TRUE(drawnBefore(notices, panel))
          << button << ": the notices lie over " << panel->Object().Name();
    }
    EXPECT_GT(opened, 0) << button;
    hand.Press(Key::Back);
    Run(0.5f);
  }
}

// In a close-up the keeper's bubble stands where the notices stand on the board: two players away, whose
// notice has four lines, must leave every word of it in sight.
class NoticesInCloseUpsTest : public NoticesTest, public testing::WithParamInterface<const char*> {
 protected:
  // The words of every speech bubble to be seen.
  std::vector<Ref<Text>> Speech() {
    std::vector<Ref<Text>> words;
    for (const Ref<Image>& image : GetWorld().Root().GetAllInTree<Image>()) {
      if (!Ui::IsBubble(*image) || !image->Object().IsActiveInTree()) continue;
      for (const Ref<Text>& text : image->Object().GetAllInTree<Text>()) {
        if (!text->text.empty()) words.push_back(text);
      }
    }
    return words;
  }
};

TEST_P(NoticesInCloseUpsTest, TheNoticesLeaveTheKeepersWordsInSight) {
  BeginAsMaster();
  ASSERT_TRUE(Move(Player(1), StationNamed(GetParam())));
  ASSERT_TRUE(
      RunUntil([this] { return CameraNewControlsScript::ccs->isInStationEffect && !Speech().empty(); }, 10));
  // A power's panel veils the keeper at the opening; the notices keep clear of what is in front.
  Interface().CloseCharacterPouvoirPanel();
  room.network.Cut(1);
  room.network.Cut(2);
  ASSERT_TRUE(
      RunUntil([] { return Words(Game().someoneIsDisconnected).find('\n') != std::string::npos; }, 30));
  Run(1);
  const Rect notice = UiEvents::ScreenRect(*Game().someoneIsDisconnected).value();
  for (const Ref<Text>& words : Speech()) {
    const Rect said = UiEvents::ScreenRect(words->Object()).value();
    EXPECT_FALSE(notice.Overlaps(said)) << "the notice covers \"" << words->text << '"';
  }
  const Rect screen{Vec2(0), Vec2(Service<Device>().screenSize)};
  EXPECT_GE(notice.min.y, screen.min.y);
  EXPECT_LE(notice.max.y, screen.max.y);
}

INSTANTIATE_TEST_SUITE_P(CloseUps, NoticesInCloseUpsTest,
                         testing::Values("Echoppe", "Temple", "Rencontre", "Relais"));

}  // namespace
