/*
 * Opens the asset gallery and works its pages with a simulated hand, checking the names, models,
 * sounds and controls they show. Most steps go through Hand as a player's would, but some set a
 * Dropdown directly and then take a step so that the page can follow. Object paths and names are
 * part of what is tested: renaming one in the scene breaks the tests that look it up.
 */
#include <fmt/format.h>

#include "Check/Robot/Hand.h"
#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiEvents.h"
#include "Scenes/Gallery/Gallery.h"
#include "Support/WorldTest.h"

namespace {

// SetUp asks for the scene before each test. Tests that look up an object before their first click
// take a step first.
class GalleryTest : public WorldTest {
 protected:
  void SetUp() override { GetWorld().LoadScene("assetPreviewScene"); }

  Hand hand{*this};
};

TEST_F(GalleryTest, EveryListedModelExistsAndTheBackKeyLeadsToTheMenu) {
  Step();
  Dropdown& folders = *FindObject("Folder_Dropdown")->Get<Dropdown>();
  // An assertion rather than an expectation, because the loop below chooses folders 0 to 3.
  ASSERT_EQ(folders.options.size(), 4u);
  for (int folder = 0; folder < 4; ++folder) {
    folders.Choose(folder);
    // The list belongs to the chosen folder, so its rows are fetched only after this step.
    Step();
    for (const Ref<SceneObject>& item : FindObject("List/Content")->Children()) hand.Click(item);
  }
  hand.Press(Key::Back);
  Step();
  EXPECT_EQ(GetWorld().SceneName(), "menu");
}

TEST_F(GalleryTest, ModelsGoByTheNamesThatPlayersKnowInTheChosenLanguage) {
  Service<Localization>().SetLanguage("fr");
  // SetUp asked for the scene before the language changed, so it is loaded anew to be built in
  // French.
  GetWorld().LoadScene("assetPreviewScene");
  Step();
  Dropdown& folders = *FindObject("Folder_Dropdown")->Get<Dropdown>();
  EXPECT_THAT(folders.options, ::testing::ElementsAre("Voyageurs", "Étapes", "Repas", "Souvenirs"));
  const auto shown = [this](const std::string& item) {
    return FindObject("List/Content/" + item + "/Text")->Get<Text>()->text;
  };
  EXPECT_EQ(shown("ansefor"), "Ansefor");
  // The row is found by its id, neutre, which is not the name on show.
  EXPECT_EQ(shown("neutre"), "Le vagabond");
  folders.Choose(1);
  Step();
  EXPECT_EQ(shown("inn"), "Auberge");
  EXPECT_EQ(shown("riziere"), Translate("TextKeys.Stations.Riziere.Name"));
  std::vector<std::string> stations;
  // Rows must be in order of the text shown, not of their ids. The comparison goes by bytes, so a
  // name that starts with É belongs after one that starts with Z.
  for (const Ref<SceneObject>& row : FindObject("List/Content")->Children())
    stations.push_back(row->Find<Text>("Text")->text);
  EXPECT_TRUE(std::ranges::is_sorted(stations)) << ::testing::PrintToString(stations);
  folders.Choose(2);
  Step();
  EXPECT_EQ(shown("rice-balls"), "Rice Balls");  // a card's name is the same in every language
  hand.Click("List/Content/rice-balls");
  EXPECT_TRUE(TryFindObject("Turntable/rice-balls(Clone)"));
}

TEST_F(GalleryTest, EveryPictureAndSoundGoesByANamePlayersKnowInTheChosenLanguage) {
  for (const char* language : {"en", "ja-JP", "ru-RU"}) {
    Service<Localization>().SetLanguage(language);
    for (const char* folder : {"pictures", "sounds"}) {
      for (const std::string& id : ContentIds(folder)) {
        const std::string name = ShownName(id, 1);
        // A slash, hyphen, underscore or dot betrays a raw id: achievements/temple shown as it
        // stands would fail on its slash.
        EXPECT_FALSE(name.empty() || name.find_first_of("/-_.") != std::string::npos) << id << ": " << name;
        // The folder is the part of the id before the slash. A result that begins with TextKeys is
        // a key that found no translation.
        EXPECT_NE(FolderName(id.substr(0, id.find('/'))).find("TextKeys"), 0u) << id;
      }
    }
    EXPECT_THAT(Service<Localization>().MissingKeys(), ::testing::IsEmpty()) << language;
  }
  // The loop's last language, ru-RU, is still in force, hence the Russian names below.
  hand.Click("Sounds_Tab");
  const auto shown = [](const char* row) {
    return FindObject(fmt::format("List/Content/{}/Text", row))->Get<Text>()->text;
  };
  EXPECT_EQ(FindObject("Folder_Dropdown")->Get<Dropdown>()->Caption(), "Окружение");
  EXPECT_EQ(shown("mer"), "Море");
  EXPECT_EQ(shown("road"), "Дорога");
}

TEST_F(GalleryTest, AStationStandsPaintedAndFillsTheTable) {
  hand.Click("Folder_Dropdown");
  // Items count from 0, so this is the second folder, the one with the stations.
  hand.Click("Item1");
  for (const char* station : {"inn", "temple", "farm"}) {
    hand.Click(fmt::format("List/Content/{}", station));
    Run(2);
    const Ref<SceneObject> building = FindObject(fmt::format("Turntable/{}(Clone)/Batiment", station));
    float across = 0;
    for (const Ref<MeshRenderer>& part : building->GetAllInTree<MeshRenderer>()) {
      EXPECT_EQ(part->AlphaMap(), Vec2(0)) << station << " " << part->Object().Name();
      const Vec3 size = part->WorldBounds().Size();
      // The widest single part counts, not the sum of the parts. With a table 2 wide, it must
      // measure more than 1.5 and less than 2.
      across = std::max(across, size.x);
    }
    const float table = FindObject("Stand/Table")->Get<MeshRenderer>()->WorldBounds().Size().x;
    EXPECT_GT(across, 0.75f * table) << station;
    EXPECT_LT(across, table) << station;
  }
}

TEST_F(GalleryTest, ASoundEndsWithItsPage) {
  hand.Click("Sounds_Tab");
  hand.Click("List/Content/road");  // the ambience of the road
  // Looks for the clip among the mixer's voices, so a sound that outlives its page is noticed even
  // when nothing on screen shows it.
  const auto isSounding = [] {
    return std::ranges::count(Service<AudioMixer>().Voices(), AudioClip{"ambience/road"},
                              &AudioMixer::Voice::clip) > 0;
  };
  EXPECT_TRUE(isSounding());
  hand.Click("Controls_Tab");
  EXPECT_FALSE(isSounding());
}

TEST_F(GalleryTest, TheBenchesAnswerTalkAndCapture) {
  hand.Click("Benches_Tab");
  // The reference is read again after each click, so the text object must stay the same one
  // throughout.
  const Text& result = *FindObject("Confirmation/Result")->Get<Text>();
  EXPECT_EQ(result.text, "");
  hand.Click("Cancel_Button");
  EXPECT_EQ(result.text, "Last result of confirm: False");
  hand.Click("Ok_Button");
  EXPECT_EQ(result.text, "Last result of confirm: True");

  hand.Click("Snapshot_Button");
  const Picture shot = FindObject("Snapshot_Image")->Get<Image>()->picture;
  // Stops here when no picture was taken, because the next line reads through the bitmap.
  ASSERT_TRUE(shot.bitmap);
  EXPECT_EQ(glm::ivec2(shot.bitmap->width, shot.bitmap->height), glm::ivec2(1280, 720));

  const SkeletonAnimation& cook = *FindObject("Cook")->Get<SkeletonAnimation>();
  // Asking for the talk twice with a rest between shows that the cook goes back and forth, not
  // just that each animation plays once.
  for (const char* animation : {"idle_talk", "idle", "idle_talk"}) {
    EXPECT_TRUE(RunUntil([&] { return cook.CurrentAnimation(0) == animation; }, 6)) << animation;
  }
}

TEST_F(GalleryTest, EachControlOfThePagesAnswersThePointer) {
  hand.Click("Controls_Tab");
  const Text& echo = *FindObject("Echo/Text")->Get<Text>();
  EXPECT_FALSE(FindObject("Locked_Button")->Get<Button>()->IsInteractable());
  // The button starts out locked, so this toggle has to come before the click on it.
  hand.Click("Unlock_Toggle");
  hand.Click("Locked_Button");
  EXPECT_EQ(echo.text, Translate("TextKeys.Menu.Continue"));
  // A point just inside the right end must already fill the bar completely.
  hand.ClickAt(UiEvents::ScreenRect(*FindObject("Values/Column/Slider"))->At({0.99f, 0.5f}));
  EXPECT_EQ(FindObject("Values/Column/Progress")->Get<Image>()->fillAmount, 1);
  Dropdown& languages = *FindObject("Values/Column/Dropdown")->Get<Dropdown>();
  languages.Choose(2);
  EXPECT_EQ(echo.text, languages.Caption());
  hand.Fill("Values/Column/InputField", "Ume");
  EXPECT_EQ(echo.text, "Ume");

  hand.Click("Pictures_Tab");
  const auto framed = [] { return FindObject("Frame/Picture")->Get<Image>()->picture.id; };
  EXPECT_EQ(framed(), "achievements/encounters") << "each folder shows one of its own first";
  // The last row, to show that the frame follows a click and does not just keep the folder's first
  // picture.
  hand.Click(FindObject("List/Content")->Children().back());
  EXPECT_EQ(framed(), "achievements/temple");
  EXPECT_EQ(FindObject("Frame/Text")->Get<Text>()->text, "Temple");
  FindObject("Folder_Dropdown")->Get<Dropdown>()->Choose(1);
  Step();
  EXPECT_EQ(framed(), "amulets/devotion");

  hand.Click("Sounds_Tab");
  hand.Click("Jukebox_Toggle");
  EXPECT_TRUE(TryFindObject("Jukebox"));

  hand.Click("Bar/More_Button");
  hand.Click("Promotion_Tab");
  // The tab brings the window up by itself. It is closed first so that the button can be seen to
  // bring it back.
  hand.Click("Promotion_Window/Close_Button");
  EXPECT_FALSE(TryFindObject("Promotion_Window"));
  hand.Click("Promotion_Button");
  EXPECT_TRUE(TryFindObject("Promotion_Window"));
}

TEST_F(GalleryTest, EachFaderSetsItsOwnVolume) {
  hand.Click("Sounds_Tab");
  const AudioMixer& mixer = Service<AudioMixer>();
  // Each name is both a mixer volume and the object that holds its fader, so the two must be
  // renamed together.
  for (const std::string volume : {"MasterVol", "MusicVol", "AmbianceVol", "SfxVol", "GUIVol"}) {
    hand.Click("Faders/" + volume + "/Slider");
    EXPECT_NEAR(mixer.Volume(volume), -20, 1) << volume;
  }
  hand.Click("Silence_Toggle");
  EXPECT_LT(mixer.Volume("MasterVol"), -40);
  hand.Click("Silence_Toggle");
  // Lifting the silence gives 0, not the -20 or so that the master's fader set in the loop above.
  EXPECT_EQ(mixer.Volume("MasterVol"), 0);
}

}  // namespace
