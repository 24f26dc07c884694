/*
 * Covers what is kept on disk and what happens when it is missing, damaged or cannot be written:
 * preferences, secrets, settings, the content index and the texts of each language. Tests with the
 * fixture work below Home() and use Relaunch to read back what was saved. The content and
 * localization tests fill a TemporaryFolder with just the files they need. One more test follows a
 * sound through the mixer.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Storage/Content.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Platform/Storage/Settings.h"
#include "Platform/Text/Localization.h"
#include "Support/WorldTest.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

using StorageTest = WorldTest;

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossLaunches) {
  Prefs::SetInt("count", 2);
  Prefs::SetFloat("speed", 1);
  Prefs::SetString("name", "Zoé");
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("count"), 2);
  EXPECT_EQ(Prefs::GetFloat("speed"), 1);
  EXPECT_EQ(Prefs::GetString("name"), "Zoé");
  // Asking for a number where a text is stored gives the default and doesn't convert.
  EXPECT_EQ(Prefs::GetInt("name"), 0);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
  // The three are cut off, not an object, and an object with one unusable value. In the last,
  // count is fine by itself, yet the whole file is given up.
  for (const char* damaged : {R"({"count": 2, "na)", "[]", R"({"count": 2, "name": null})"}) {
    Relaunch();
    // The file is planted after the relaunch, so the Has below is the first access to meet it.
    Files::Replace(Home() / "config/preferences.json", damaged);
    EXPECT_FALSE(Prefs::Has("count"));
    EXPECT_EQ(Files::Read(Home() / "config/preferences.json.damaged"), damaged);
  }
}

TEST_F(StorageTest, AFullDiskLeavesThePreviousFile) {
  const fs::path file = Home() / "file";
  ASSERT_TRUE(Files::Replace(file, "old"));
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops to 8 bytes. Keeping the hard limit lets the process raise it again
  // afterwards.
  const rlimit full{8, roomy.rlim_max};
  // A write beyond the limit raises SIGXFSZ, which ends the process by default; when it is
  // ignored, the write fails with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool replaced = Files::Replace(file, std::string(100, 'x'));
  // Limit and handler apply to the whole process, so they are restored before any expectation can
  // fail and print.
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(Files::Read(file), "old");
  EXPECT_FALSE(fs::exists(Home() / "file.new"));
}

TEST_F(StorageTest, SecretsAreForTheirOwnerOnly) {
  Service<ProtectedStore>().Write("token", "secret");
  EXPECT_EQ(fs::status(Home() / "data/secrets/token").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  Service<ProtectedStore>().Clear("token");
  EXPECT_FALSE(Service<ProtectedStore>().Read("token"));
}

TEST_F(StorageTest, ABadSettingsFileIsRefusedWithItsReason) {
  const fs::path file = Home() / "settings.json";
  // Each reason must point to the spot: the line of a syntax error, or the dotted path of an
  // unknown setting even when the file nests it.
  const std::pair<const char*, const char*> cases[] = {{"{\n\"rooms", "line 2"},
                                                       {"[]", "JSON object"},
                                                       {R"({"romos": {"address": ""}})", "romos.address"},
                                                       {R"({"rooms.address": 4})", "must be a text"}};
  for (const auto& [text, reason] : cases) {
    Files::Replace(file, text);
    EXPECT_THAT([&] { Service<Settings>().Override(file); }, ThrowsMessage<StartupError>(HasSubstr(reason)));
  }
  // The nested form names the same setting as the dotted key refused above for its type. It also
  // shows that four refusals leave the service usable.
  Files::Replace(file, R"({"rooms": {"address": "host:1"}})");
  Service<Settings>().Override(file);
  EXPECT_EQ(Service<Settings>().Text("rooms.address"), "host:1");
}

// The base directory rules ask for a relative folder in these variables to be ignored.
TEST(Folders, FollowTheUsersVariablesWhenTheyAreAbsolute) {
  const auto under = [](const char* config) {
    setenv("HOME", "/home/ume", 1);
    config ? setenv("XDG_CONFIG_HOME", config, 1) : unsetenv("XDG_CONFIG_HOME");
    return Folders::ForUser().config;
  };
  // Both values are copied, because setenv may invalidate the pointers that getenv returned.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string kept = config ? config : "";
  EXPECT_EQ(under("/srv/settings"), fs::path("/srv/settings/varnelo"));
  EXPECT_EQ(under("settings"), fs::path("/home/ume/.config/varnelo"));
  EXPECT_EQ(under(nullptr), fs::path("/home/ume/.config/varnelo"));
  setenv("HOME", home.c_str(), 1);
  config ? setenv("XDG_CONFIG_HOME", kept.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

TEST(Content, AFileMissingFromTheIndexIsNamed) {
  EXPECT_NO_THROW(RequireWholeContent(Folders::FindContent()));
  const TemporaryFolder content;
  const auto check = [&] { RequireWholeContent(content.Path()); };
  EXPECT_THAT(check, ThrowsMessage<StartupError>(HasSubstr("index.txt")));
  // Both files are listed but only the picture is written, so the message has to name the sound.
  Files::Replace(content.Path() / "index.txt", "pictures/inn.png\nsounds/bell.ogg\n");
  Files::Replace(content.Path() / "pictures/inn.png", "picture");
  EXPECT_THAT(check, ThrowsMessage<StartupError>(HasSubstr("sounds/bell.ogg is missing")));
}

TEST(Localization, AMissingKeyFallsBackToEnglishThenToItselfAndLogsOnce) {
  const TemporaryFolder content;
  Files::Replace(content.Path() / "texts/en/a.json", R"({"inn": "Inn", "shop": "Shop", "farm": "Farm"})");
  Files::Replace(content.Path() / "texts/fr/a.json", R"({"inn": "Relais", "shop": "Échoppe"})");
  Files::Replace(content.Path() / "texts/fr-CA/a.json", R"({"inn": "Auberge"})");
  int lines = 0;
  // Set up before the world, so a line logged while the world starts would count too.
  const Log::Capture capture([&](Log::Level, std::string_view) { ++lines; });
  const World world({.content = content.Path()}, 1);
  Service<Localization>().SetLanguage("fr-CA");
  // fr-CA has only inn, fr adds shop, en adds farm, and the unknown key stands for itself. The
  // second round repeats all four lookups and must log nothing new.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Translate("inn") + Translate("shop") + Translate("farm") + Translate("?"),
              "AubergeÉchoppeFarm?");
  }
  EXPECT_EQ(lines, 2);
}

TEST(Localization, ALanguageThatCannotBeLoadedLeavesTheCurrentOne) {
  const TemporaryFolder content;
  Files::Replace(content.Path() / "texts/en/a.json", R"({"inn": "Inn"})");
  Files::Replace(content.Path() / "texts/fr/a.json", R"({"inn": "Relais"})");
  Files::Replace(content.Path() / "texts/de/a.json", R"({"inn": "Gast)");
  const Log::Capture quiet([](Log::Level, std::string_view) {});
  const World world({.content = content.Path()}, 1);
  // de has a file that is cut off and it has no folder at all; after both failures the texts of fr
  // are still in use.
  for (const char* code : {"fr", "de", "it"}) Service<Localization>().SetLanguage(code);
  EXPECT_EQ(Service<Localization>().Current().code, "fr");
  EXPECT_EQ(Translate("inn"), "Relais");
}

TEST_F(StorageTest, AVoiceLastsAsLongAsItsClipAtTheGainOfItsBus) {
  auto& source = GetWorld().Root().AddChild("bell").Add<AudioSource>(AudioBus::Music);
  AudioMixer& mixer = Service<AudioMixer>();
  const AudioClip clip{"music/menu"};
  ASSERT_GT(clip.Length(), 30);
  source.PlayOneShot(clip);
  // -20 dB is a factor of 10^(-20/20) = 0.1. The source plays on the music bus, so the -80 for the
  // other bus must not show.
  mixer.SetVolume("MusicVol", -20);
  mixer.SetVolume("SfxVol", -80);
  EXPECT_NEAR(mixer.Gain(mixer.Voices().at(0)), 0.1f, 1e-4f);
  mixer.TransitionTo("AllMute", 1);
  // The clip is longer than 30 seconds, so the one-second transition is long over here while the
  // voice still has a second to play, now at a gain of zero.
  Run(clip.Length() - 1);
  EXPECT_EQ(mixer.Gain(mixer.Voices().at(0)), 0);
  Run(1.1f);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
