#include "Check/Robot/Hand.h"
#include "Check/ScriptedHttp.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/Settings.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/UiEvents.h"
#include "Scenes/Menu/MenuScene.h"
#include "Scripts/ScreenResolutionManager.h"
#include "Support/WorldTest.h"

using testing::ElementsAre;

namespace {

class MenuTest : public WorldTest {
 protected:
  // The address handler is replaced before the scene loads, so links land in a list and no browser
  // opens.
  void Open() {
    Service<Device>().openUrl = [this](const std::string& address) { opened.push_back(address); };
    GetWorld().LoadScene("menu");
    Step();
  }

  static GameManagerMenuScript& Menu() { return *GameManagerMenuScript::gm; }
  static float Volume(const char* name) { return Service<AudioMixer>().Volume(name); }

  // Values come back in the order of the keys asked for, which is what lets ElementsAre match them
  // by position.
  static std::vector<int> Keys(std::initializer_list<const char*> keys) {
    std::vector<int> values;
    for (const char* key : keys) values.push_back(Prefs::GetInt(key));
    return values;
  }

  static std::string OfferedComputers() {
    std::string offered;
    for (const Ref<Button>& button : FindObject("HowManyComputers_Text")->GetAllInTree<Button>()) {
      // The third character of the button's name is its number: IA3_Button adds 3. Buttons that
      // cannot be pressed are left out, so 012 means that none, one or two computers are on offer.
      if (button->interactable) offered += button->Object().Name()[2];
    }
    return offered;
  }

  static std::string Handle(std::string_view path) {
    return FindObject(path)->Find<Text>("Handle Slide Area/Handle/Text")->text;
  }

  void SlideToEnd(std::string_view path, float end) {
    // Keeps the click just inside the slider: 0 lands at 0.01 of the width, 0.5 at the middle and
    // 1 at 0.99.
    hand.ClickAt(UiEvents::ScreenRect(*FindObject(path))->At({Lerp(0.01f, 0.99f, end), 0.5f}));
  }

  Hand hand{*this};
  std::vector<std::string> opened;
};

TEST_F(MenuTest, TheSplashLeadsToAMenuWithTheDefaultsOfAFirstLaunch) {
  GetWorld().LoadScene("splash");
  Run(2.4f);
  EXPECT_EQ(GetWorld().SceneName(), "splash");
  // 3.4 in all, so the splash must give way somewhere between 2.4 and 3.4.
  Run(1);
  ASSERT_EQ(GetWorld().SceneName(), "menu");
  EXPECT_EQ(Prefs::GetString("Language"), "en");
  EXPECT_EQ(Prefs::GetString("SoloTravelerChoice"), "Pellardin");
  // Some readers ask whether these exist before they read them.
  for (const char* key : {"FirstGame", "AccountName", "AccountEmail", "AccountCountry", "AccountAvatar"})
    EXPECT_TRUE(Prefs::Has(key)) << key;
  EXPECT_EQ(Prefs::GetString("LoginConnected"), "false");
  EXPECT_THAT((std::array{Volume("MusicVol"), Volume("SfxVol"), Volume("AmbianceVol")}),
              ElementsAre(-12, 0, -12));
  // A first launch offers the first game in place of a quick one or one to continue.
  EXPECT_TRUE(TryFindObject("FirstGame_Button"));
  EXPECT_FALSE(TryFindObject("QuickGame_Button") || TryFindObject("Continue_Button"));

  hand.Press(Key::Back);
  hand.Click("QuitApplication_Panel/Card/Confirm_Button");
  EXPECT_TRUE(Service<Device>().quitRequested);
}

TEST_F(MenuTest, TheWindowsCloseButtonQuitsFromTheMenu) {
  Open();
  Service<Device>().closePressed = true;
  Step();
  EXPECT_TRUE(Service<Device>().quitRequested);
}

TEST_F(MenuTest, ABuildForChinaStartsInChinese) {
  // Registering the name again wraps the usual builder, so the flag is already set when the scene
  // takes its first step.
  GetWorld().RegisterScene("menu", [](SceneObject& root) {
    BuildMenuScene(root);
    root.Find<GameManagerMenuScript>("GameManagerMenu")->isChina = true;
  });
  Open();
  EXPECT_EQ(Service<Localization>().Current().code, "zh-CN");
}

TEST_F(MenuTest, SettingsApplyAtOnceAndComeBackAfterARelaunch) {
  Open();
  hand.Click("Settings_Button");
  hand.Click("LanguageText/Dropdown");
  hand.Click("Item10");
  hand.Click("MusicSound");
  // Two presses switch the effects off and on again, while the music gets one. That is why the
  // volumes after the relaunch are -80 for music and 0 for effects.
  for (int press = 0; press < 2; ++press) hand.Click("FXSound");
  SlideToEnd("AliasingText/Slider", 1);
  SlideToEnd("FramerateText/Slider", 1);
  SlideToEnd("VolumeText/Slider", 0);
  SlideToEnd("ResolutionText/Slider", 1);
  hand.Click("Enhanced_Toggle");
  hand.Click("NotificationsText/Toggle");
  hand.Click("PushNotificationsText/Toggle");
  hand.Click("FullScreen_Toggle");
  EXPECT_EQ(Service<Localization>().Current().code, "ja-JP");
  EXPECT_EQ(Service<Device>().targetFrameRate, 60);
  EXPECT_EQ(Volume("MasterVol"), -80);
  // The preference has the opposite sense of the toggle: switching the notifications off stores 1.
  EXPECT_EQ(Prefs::GetInt("PushNotificationsUnsub"), 1);
  EXPECT_TRUE(Service<Device>().fullScreen);

  // Each control against what is in force: the volume, full screen and the detail last a run only.
  Relaunch();
  // The fixture is in a new run now, so whatever holds below was either stored or is a default.
  Open();
  hand.Click("Settings_Button");
  const Device& device = Service<Device>();
  EXPECT_EQ(FindObject("LanguageText/Dropdown")->Get<Dropdown>()->value, 10);
  EXPECT_EQ(Service<Localization>().Current().code, "ja-JP");
  EXPECT_THAT((std::array{Volume("MusicVol"), Volume("SfxVol"), Volume("AmbianceVol")}),
              ElementsAre(-80, 0, -12));
  EXPECT_TRUE(TryFindObject("MusicSound/MusicOff") && TryFindObject("FXSound/FXOn"));
  EXPECT_FALSE(FindObject("NotificationsText/Toggle")->Get<Toggle>()->isOn);
  // No match was played, yet the relaunched menu offers a quick game.
  EXPECT_TRUE(TryFindObject("QuickGame_Button"));
  EXPECT_FALSE(FindObject("PushNotificationsText/Toggle")->Get<Toggle>()->isOn);
  EXPECT_EQ(Prefs::GetInt("PushNotificationsUnsub"), 1);
  // Compared with the mixer, not with a number: what matters is that slider and volume agree after
  // the reset.
  EXPECT_EQ(FindObject("VolumeText/Slider")->Get<Slider>()->value, Volume("MasterVol"));
  EXPECT_EQ(FindObject("ResolutionText/Slider")->Get<Slider>()->value, 0);
  EXPECT_FLOAT_EQ(device.RenderScale(), 1);
  // The slider holds a step and the handle shows what it means: step 3 stands for 8, and below,
  // step 1 for a frame rate of 60.
  EXPECT_EQ(Menu().aliasingSlider->value, 3);
  EXPECT_EQ(Handle("AliasingText/Slider"), "8");
  EXPECT_EQ(device.antiAliasing, 8);
  EXPECT_EQ(Menu().framerateSlider->value, 1);
  EXPECT_EQ(Handle("FramerateText/Slider"), "60");
  EXPECT_EQ(device.targetFrameRate, 60);
  EXPECT_FALSE(FindObject("FullScreen_Toggle")->Get<Toggle>()->isOn || device.fullScreen);
  EXPECT_TRUE(Menu().enhancedToggle->isOn);
  EXPECT_EQ(Prefs::GetInt("EnhancedGraphics"), 1);
}

// Whatever size the window had before, the detail is a share of the one it has now.
TEST_F(MenuTest, EachDetailLevelDrawsAtItsShareOfTheWindowAsItIsNow) {
  // The sizes shrink and then grow within one run, and 1280 by 720 comes twice, so a size
  // remembered from an earlier pass would show.
  for (const glm::ivec2 window : {glm::ivec2{1280, 720}, {800, 450}, {640, 360}, {1280, 720}, {2560, 1080}}) {
    Service<Device>().screenSize = window;
    Open();
    // The pass before left the slider at its far end, so this also proves that opening the menu
    // restores full detail.
    EXPECT_FLOAT_EQ(Service<Device>().RenderScale(), 1) << window.x;
    hand.Click("Settings_Button");
    // The middle of the slider draws at 0.8 and the end at two thirds: 576 and 480 lines in a
    // window 720 high.
    for (const auto& [end, share] : {std::pair(0.5f, 0.8f), {1.f, 2 / 3.f}}) {
      SlideToEnd("ResolutionText/Slider", end);
      EXPECT_NEAR(Service<Device>().RenderScale(), share, 0.002f) << window.x;
    }
  }
}

TEST_F(MenuTest, TheDetailSliderScalesTheViewAndAnEmptyNameKeepsTheOldOne) {
  Service<Device>().screenSize = {2400, 1080};
  Open();
  EXPECT_EQ(FindObject("ScreenResolution")->Get<ScreenResolutionManager>()->nativeHeight, 486);
  hand.Click("Settings_Button");
  SlideToEnd("ResolutionText/Slider", 1);
  EXPECT_FLOAT_EQ(Service<Device>().RenderScale(), 720.f / 1080);

  hand.Click("NameText/Edit_Button");
  // The order matters: the empty name comes second, when there is an old one to keep.
  for (const char* typed : {"Ume", ""}) {
    hand.Click("Modify_Button");
    EXPECT_EQ(Service<UiEvents>().Focused(), FindObject("ModifyName_Panel/InputField")->Get<InputField>())
        << "typing goes into the new name at once";
    hand.Fill("ModifyName_Panel/InputField", typed);
    hand.Click("Valid_Button");
    EXPECT_EQ(Prefs::GetString("PlayerName"), "Ume");
    EXPECT_EQ(FindObject("NameText/Name/Text")->Get<Text>()->text, "Ume");
  }
}

TEST_F(MenuTest, ThePickersNeverSeatMoreThanFiveNorTwoAloneOnline) {
  const struct {
    bool online;
    int humans;
    const char* offered;
  } kCases[] = {{false, 5, "0"},    {false, 4, "01"}, {false, 3, "012"},
                {false, 2, "0123"}, {true, 3, "012"}, {true, 2, "123"}};
  for (const auto& [online, humans, offered] : kCases) {
    Open();
    online ? Menu().OpenCreateMenu(false) : hand.Click("PassAndPlay_Button");
    // Three computers are chosen first, so that the number of humans has to correct a choice
    // already made.
    hand.Click("HowManyComputers_Text/IA3_Button");
    hand.Click(fmt::format("HowManyPlayers_Text/IA{}_Button", humans));
    EXPECT_EQ(OfferedComputers(), offered);
    // The lowest number on offer is taken, even where three would still fit: two humans offline
    // end with 0 computers and two online with 1.
    EXPECT_THAT(Keys({"nbJoueurs", "nbIA", "isOnline"}), ElementsAre(humans, offered[0] - '0', online));
  }
}

TEST_F(MenuTest, TheExpansionsTravellersGoWithItsSwitch) {
  Open();
  hand.Click("Solo_Button");
  hand.Click("Portrait_Panel/Panel/10");
  EXPECT_EQ(Prefs::GetString("SoloTravelerChoice"), "Orlevant");
  // Portrait 11 appears only while the switch is on, whereas 10 is there without it.
  EXPECT_FALSE(TryFindObject("Portrait_Panel/Panel/11"));
  hand.Click("Left_Panel/Expansion_Toggle");
  hand.Click("Portrait_Panel/Panel/11");
  EXPECT_EQ(Prefs::GetString("SoloTravelerChoice"), "Drusk");
  // Drusk is still chosen when the switch goes off, so the choice must fall back to the default
  // traveller.
  hand.Click("Left_Panel/Expansion_Toggle");
  EXPECT_EQ(Prefs::GetString("SoloTravelerChoice"), "Pellardin");
}

TEST_F(MenuTest, NothingOfAnEarlierChoiceReachesTheNextMatch) {
  // Planted before the menu opens, to show that opening it clears a resumed game.
  Prefs::SetInt("isResumeGame", 1);
  Open();
  EXPECT_EQ(Prefs::GetInt("isResumeGame"), 0);
  hand.Click("PassAndPlay_Button");
  hand.Click("PassAndPlay_Panel/Expansion_Toggle");
  EXPECT_FALSE(TryFindObject("PassAndPlay_Panel/Reverse_Toggle")) << "offline the road is walked forward";
  hand.Press(Key::Back);
  // Sets all the online flags and a friend's room, then lets the launch fail, so that there is
  // something left over to be cleared.
  Menu().ChooseMode({.online = true, .joining = true, .withFriend = true, .friendRoom = "Ume"});
  Menu().LaunchMultiOnlineGame();
  hand.Click("JoinError_Panel/Card/Close_Button");

  hand.Click("Solo_Button");
  EXPECT_FALSE(TryFindObject("ChooseTraveler_Panel/Left_Panel/Reverse_Toggle"));
  // Choosing solo must write the whole set anew: one human, three computers and the online flags
  // back at 0.
  EXPECT_THAT(Keys({"nbJoueurs", "nbIA", "isOnline", "isJoining", "isJoiningFriend", "PlayWithWendlecott"}),
              ElementsAre(1, 3, 0, 0, 0, 0));
  EXPECT_EQ(Prefs::GetString("FriendRoom"), "");
}

TEST_F(MenuTest, TheTutorialLeavesWithFivePlayersAfterACountdownFromSix) {
  // An empty scene under the match's name lets the test see the menu leave without building a
  // game.
  GetWorld().RegisterScene("mainLocal", [](SceneObject&) {});
  Open();
  hand.Click("FirstGame_Button");
  // One human and four computers make the five, and the click already marks the first game as
  // begun.
  EXPECT_THAT(Keys({"isTutorial", "nbJoueurs", "nbIA", "FirstGame"}), ElementsAre(1, 1, 4, 1));
  hand.Await("the countdown", [] { return static_cast<bool>(TryFindObject("PassLoading")); });
  EXPECT_EQ(FindObject("PassLoading/Text")->Get<Text>()->text, "6");
  // The clock starts once the countdown is up, so the time taken to get there does not count
  // towards the six.
  const double began = Time::Now();
  hand.Await("the match", [&] { return GetWorld().SceneName() == "mainLocal"; });
  EXPECT_NEAR(Time::Now() - began, 6, 0.4);
}

// Online the match scene opens on a waiting room, where nothing has begun yet.
TEST_F(MenuTest, AnOnlineMatchOpensWithoutACountdown) {
  GetWorld().RegisterScene("mainLocal", [](SceneObject&) {});
  Open();
  Menu().ChooseMode({.humans = 3, .online = true});
  Menu().LaunchMultiLocalGame();  // the way out of the menu that every mode takes
  bool counted = false;
  hand.Await("the room", [&] {
    // Looked for during the whole wait, because a countdown would be gone with the menu by the
    // time the match scene is open.
    counted |= static_cast<bool>(TryFindObject("PassLoading"));
    return GetWorld().SceneName() == "mainLocal";
  });
  EXPECT_FALSE(counted);
}

TEST_F(MenuTest, ALinkWorksOnlyOnceItsAddressIsSet) {
  Service<Settings>().Set("links.redirect", "https://maker.test/");
  Service<Settings>().Set("links.chatInvitation", "chat.test/invite/abc");
  Open();
  hand.Click("Links_Button");
  // The publisher's address is not set in this run, so its button must refuse the click.
  EXPECT_FALSE(hand.TryClick(FindObject("Privacy_Button")));
  hand.Click("Chat_Button");
  EXPECT_THAT(
      opened,
      ElementsAre("https://maker.test/assets/Common/red_dev.php?qvruri=chat.test%2Finvite/abc"
                  "&utm_source=in_game&utm_medium=link&utm_campaign=link_w_grze&utm_content=Varnelo"));

  Relaunch();
  Service<Settings>().Set("links.publisher", "https://publisher.test/");
  Open();
  hand.Click("Links_Button");
  hand.Click("Privacy_Button");
  // The list belongs to the fixture and still holds the chat address from before the relaunch, so
  // only the last entry is compared.
  EXPECT_EQ(opened.back(), "https://publisher.test/privacypolicy/index.html");
}

TEST_F(MenuTest, TheBoardGameButtonOpensTheLanguagesShopOrElseTheGamesPage) {
  // Covers the awkward cases: an entry that is no game, two French shops of which the last wins, a
  // German address that is no web page, a null address, and another game whose French shop must
  // not be taken.
  const std::string list = R"({"games": [7, {"title": "Varnelo", "distributors": [
      {"language": "fr", "url": "https://first.test"}, {"language": "en", "url": "https://en.test"},
      {"language": "fr", "url": "https://last.test"}, {"language": "de", "url": "file:///etc/passwd"}, {"url": null}]},
      {"title": "Other", "distributors": [{"language": "fr", "url": "https://other.test"}]}]})";
  const std::string fallback = "https://assets.test/game/en/varnelo";
  const struct {
    const char* language;
    HttpReply reply;
    std::string page;
  } kCases[] = {{"fr", {200, list}, "https://last.test"},
                {"en-US", {200, list}, fallback},
                {"de", {200, list}, fallback},
                {"fr", {404, list}, fallback},
                {"fr", {200, "<html>"}, fallback}};
  Service<Settings>().Set("links.assets", "https://assets.test");
  // Installed before the menu opens, so the list comes from the script and not from the network.
  ScriptedHttp& http = ScriptedHttp::Install();
  Open();
  hand.Click("Links_Button");
  for (const auto& [language, reply, page] : kCases) {
    Menu().ChangeLanguageGameByString(language);
    http.On("GET https://assets.test/varnelodigital/distributor/DistributorsList.json", reply);
    hand.Click("BoardGame_Button");
    // The page opens only after the reply has come in, which needs a little time to pass.
    Run(0.2f);
    // Taking the list empties it, so each case sees just the address that it opened itself.
    EXPECT_THAT(std::exchange(opened, {}), ElementsAre(page)) << language;
  }
}

TEST_F(MenuTest, OnlyAddressesJoinTheMailListAndNoTextMakesTheCheckHang) {
  Open();
  hand.Click("Links_Button");
  // The second differs from the first only in case and is left out. The 250 letters have no @ and
  // must be turned down without a long search. The last repeats the first and is written again,
  // since the file keeps duplicates.
  for (const std::string& typed :
       std::vector<std::string>{"Ume@road.test", "ume@Road.test", std::string(250, 'a'), "Ume@road.test"}) {
    hand.Fill("Mail_InputField", typed);
    hand.Press(Key::Enter);
  }
  EXPECT_EQ(Files::Read(GetWorld().GetFolders().data / "usermails.txt"), "Ume@road.test\nUme@road.test\n");
}

TEST_F(MenuTest, AQuickGameIsOneHumanAgainstThree) {
  // Without this the menu would be that of a first launch, which has no quick game.
  Prefs::SetInt("FirstGame", 1);
  Open();
  hand.Click("QuickGame_Button");
  EXPECT_THAT(Keys({"nbJoueurs", "nbIA", "isOnline"}), ElementsAre(1, 3, 0));
  hand.Await("the match", [&] { return GetWorld().SceneName() == "mainLocal"; });
}

TEST_F(MenuTest, EachConnectionPanelReplacesTheLast) {
  Open();
  // The panels are shown by direct calls, so no connection is needed.
  Menu().ShowLoadingConnectionPanel();
  EXPECT_TRUE(Menu().connexionOnlinePanel->IsActive());
  Menu().ShowErrorConnectionPanel();
  EXPECT_TRUE(Menu().errorConnexionOfflinePanel->IsActive());
  EXPECT_FALSE(Menu().connexionOnlinePanel->IsActive());
  Menu().ShowSucceedConnectionPanel();
  EXPECT_TRUE(Menu().succeedConnexionOfflinePanel->IsActive());
}

TEST_F(MenuTest, EachRecordOfTheShopListReadsAloneAndWhatIsMalformedReadsEmpty) {
  using Shop = GameManagerMenuScript::MyDistributor;
  const Shop shop =
      Shop::CreateFromJSON(R"({"language": "fr", "country": "FR", "name": 7, "url": "https://a.test"})");
  // The name is a number in the JSON and reads as empty, so nothing stands between FR and the
  // address.
  EXPECT_EQ(shop.language + shop.country + shop.name + shop.url, "frFRhttps://a.test");
  EXPECT_EQ(Shop::CreateFromJSON("{not json").url, "");

  const auto game = GameManagerMenuScript::Game::CreateFromJSON(
      R"({"title": "Varnelo", "distributors": [{"language": "de"}, 3]})");
  EXPECT_EQ(game.title, "Varnelo");
  // The 3 in the list is not dropped but becomes an empty record, so there are two. The assertion
  // guards the indexing below.
  ASSERT_EQ(game.distributors.size(), 2u);
  EXPECT_EQ(game.distributors[0].language, "de");
  EXPECT_EQ(game.distributors[1].language, "");
}

}  // namespace
