/*
 * Checks how the studio's managers look up content files: store links, the game title, connection
 * settings and sprite atlases. Each fixture test writes small JSON resources into an empty
 * temporary folder, calls the static functions and compares the result with the captured log
 * lines. Several tests change a file between two calls to tell what is remembered from what is
 * read again.
 */
#include <gmock/gmock.h>

#include "Check/Sandbox.h"
#include "Platform/Storage/Content.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Settings.h"
#include "Scripts/Quorv/Managers/CrosspromotionManager_core.h"
#include "Scripts/Quorv/Managers/MetaDataLoader_core.h"
#include "Scripts/Quorv/Managers/PlatformVerifier.h"
#include "Scripts/Quorv/Managers/SpritesManager_core.h"

using namespace Quorv::Managers;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A world whose content folder starts empty.
class ResourcesTest : public testing::Test {
 protected:
  static void Put(const std::string& resource, std::string_view json) {
    Files::Replace(ContentPath(resource + ".json"), json);
  }

  // Members are built in this order and destroyed in reverse: the log exists before the capture
  // that appends to it, and the folder before the world that lives in it.
  std::vector<std::string> log;
  Log::Capture capture{[this](Log::Level, std::string_view line) { log.emplace_back(line); }};
  TemporaryFolder home;
  World world{{home.Path(), home.Path(), home.Path(), home.Path()}, 1};
};

TEST_F(ResourcesTest, LinksCarryTheTitleWhichIsLookedForUntilItIsFound) {
  Put("settings/studio",
      R"({"studio.store": "https://store.test", "studio.homePage": "https://home.test", "studio.landingPage": ""})");
  const std::string query = "utm_source=Crosspromo&utm_medium=app&utm_campaign=GooglePlay&utm_content=";
  EXPECT_EQ(PlatformVerifier::GetLandingPageURL(), "");
  // No title can be found yet, so the link ends in an empty utm_content. The failed search is not
  // remembered, as the next link shows.
  EXPECT_EQ(PlatformVerifier::GetQuorvHomeURL(), "https://home.test?" + query);

  // The title mixes a no-break space, a tab, an ideographic space and plain ones. The link drops
  // them all and gives "MyGame2", while GameTitle returns the text untouched.
  Put("Configuration Data/MetaData", R"({"gameTitle": " My\u00a0Game\t\u30002 "})");
  EXPECT_EQ(PlatformVerifier::GetAppStoreURL(),
            "https://store.test/store/apps/details?id=example.lanternferry&" + query + "MyGame2");
  // Emptying the file after the title was found shows that the found title is kept and not read
  // again.
  Put("Configuration Data/MetaData", "");
  EXPECT_EQ(MetaDataLoader_core::GameTitle(), " My\u00a0Game\t\u30002 ");
  EXPECT_THAT(log, ElementsAre("Plik konfiuguracyjny MetaData nie istnieje"));
}

TEST(PlatformVerifierTest, EveryStoreButOneComesInDeclaredOrder) {
  using enum PlatformVerifier::PlatformType;
  EXPECT_THAT(PlatformVerifier::AllExceptOne(Steam),
              ElementsAre(iOS, GooglePlay, Amazon, WindowsStore, MacAppStore, SamsungApps, NintendoSwitch,
                          Xbox, PlayTable, GOG));
  // Unknown is left out in any case, so naming it removes nothing more and gives all eleven
  // stores. Naming a store gives ten.
  EXPECT_EQ(PlatformVerifier::AllExceptOne(Unknown).size(), 11u);
}

TEST_F(ResourcesTest, ConnectionSettingsAreTriedAgainAfterAFailure) {
  using Manager = QuorvServerConnectionManager_core;
  EXPECT_EQ(Manager::GetSecretClientParameterName(), "");
  // A list is valid JSON but not an object, so this fails by its format, where the call before it
  // failed for want of a file.
  Put(Manager::dataPath, "[1]");
  EXPECT_EQ(Manager::GetSecretClientParameterName(), "");
  // The key "Other" does no harm, and this successful load adds no line to the log.
  Put(Manager::dataPath, R"({"SecretClientParameterName": "name", "Other": 1})");
  EXPECT_EQ(Manager::GetSecretClientParameterName(), "name");
  EXPECT_THAT(log, ElementsAre(HasSubstr("Może zabrakło pliku"), HasSubstr("Nieprawidłowy format pliku.")));
}

TEST_F(ResourcesTest, AnAtlasHidesTheMapOfTheSameName) {
  Put("Atlases/UI", R"({"shared": "ui"})");
  Put("Atlases/Maps/UI", R"({"hidden": "map"})");
  Put("Atlases/Maps/Rulebook", R"({"shared": "rules", "own": "rules"})");
  // "hidden" stands only in the map, and the atlas of the same name is taken in its place, so the
  // sprite is not found.
  EXPECT_FALSE(SpritesManager_core::GetSpriteFromUIAtlas("hidden"));
  EXPECT_FALSE(SpritesManager_core::GetSpriteForGamepadButtonIcon("shared"));
  // Both the UI atlas and the rulebook's map have "shared", and the UI one wins. "own" is only in
  // the rulebook's map and is found there.
  EXPECT_EQ(SpritesManager_core::GetSpriteForRulebook("shared").id, "ui");
  EXPECT_EQ(SpritesManager_core::GetSpriteForRulebook("own").id, "rules");
}

TEST_F(ResourcesTest, OnlyAnAtlasThatNobodyHoldsIsUnloaded) {
  EXPECT_EQ(SpritesManager_core::CreateInstanceIfNeeded(), SpritesManager_core::CreateInstanceIfNeeded());
  for (const char* name : {"Atlases/Held", "Atlases/Idle"}) Put(name, R"({"star": "icons/star"})");
  const auto held = SpritesManager_core::GetSpriteAtlas("Held");
  // Held weakly, so after this line only the manager can keep the atlas alive. The check before
  // unloading shows that it does.
  const std::weak_ptr<const SpriteAtlas> idle = SpritesManager_core::GetSpriteAtlas("Idle");
  EXPECT_FALSE(idle.expired());
  SpritesManager_core::UnloadUnusedAssets();
  EXPECT_TRUE(idle.expired());
  // The same pointer comes back, so an atlas that somebody still holds is not loaded a second
  // time.
  EXPECT_EQ(SpritesManager_core::GetSpriteAtlas("Held"), held);
}

TEST(PlatformVerifierTest, AllExceptOneLeavesOutUnknownAndTheOneNamed) {
  using Type = PlatformVerifier::PlatformType;
  const std::vector<Type> types = PlatformVerifier::AllExceptOne(Type::Steam);
  // Eleven stores less the named one.
  EXPECT_EQ(types.size(), 10u);
  EXPECT_EQ(types.front(), Type::iOS);
  EXPECT_EQ(types.back(), Type::GOG);
  EXPECT_EQ(std::ranges::count(types, Type::Steam), 0);
}

}  // namespace
