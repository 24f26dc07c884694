/*
 * Plays the promotion window through its buttons in the preview scene and reads back what a player
 * would see: titles, pictures, the badge and the addresses opened. Most tests go through Visit,
 * which relaunches with a service address, scripts the HTTP replies and then opens the window, so
 * the replies stand ready before the scene asks for them. What one visit stores on disk is there
 * for the next, and several tests build on that. One test swaps the script for a real local server
 * and the curl client.
 */
#include <fmt/ranges.h>
#include <httplib.h>

#include <thread>

#include "Backend/Images/Images.h"
#include "Backend/Net/CurlHttp.h"
#include "Check/Robot/Hand.h"
#include "Check/ScriptedHttp.h"
#include "Platform/Scene/Device.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Settings.h"
#include "Scripts/Quorv/Views/PromotionWindow_core.h"
#include "Scripts/_SaveState/SaveManager.h"
#include "Support/WorldTest.h"

using namespace Quorv::ControllersAndViews;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

namespace {

// Told apart by their widths.
std::string Png(int width) {
  return Images::EncodePng(Bitmap::Blank(width, 8));
}

std::string Reply(const Texts& entries) {
  // Entries are raw JSON and are joined unquoted, so two "{}" entries give {"PromotionsList":
  // [{},{}]}. The doubled braces are how fmt writes a single one.
  return fmt::format(R"({{"PromotionsList": [{}]}})", fmt::join(entries, ","));
}

// Gives 0 while no bitmap is there, which lets a test wait for a picture as well as compare it.
int WidthOf(const Ref<DownloadImageFromURL>& view) {
  const auto& bitmap = view->image->picture.bitmap;
  return bitmap ? bitmap->width : 0;
}

class PromotionTest : public WorldTest {
 protected:
  void Launch(const std::string& service) {
    // Relaunch goes first, so that the setting and the device functions land in the world that the
    // test then uses.
    Relaunch();
    Service<Settings>().Set("studio.promotions", service);
    Service<Device>().decodeImage = Images::Decode;
    Service<Device>().encodeJpg = Images::EncodeJpg;
    // Addresses are only recorded here, so no browser starts and a test can compare them in order.
    Service<Device>().openUrl = [this](const std::string& url) { opened.push_back(url); };
  }

  // Sets `window`, which Page, Tile and Pick dereference, so it has to run before any of them.
  void OpenWindow() {
    GetWorld().LoadScene("assetPreviewScene");
    hand.Click("More_Button");
    window = FindObject("Promotion_Window")->Get<PromotionWindow_core>();
    Run(0.3f);
  }

  // Can be called again within a test: each call relaunches and scripts afresh. The returned
  // script lets the test count requests or hold replies back.
  ScriptedHttp& Visit(const HttpReply& reply) {
    Launch("https://studio.test");
    ScriptedHttp& http = ScriptedHttp::Install();
    http.On("promo.php", reply);
    // This pattern also fits the two addresses below it. The tests count on the narrower entries
    // to answer for those.
    http.On("pictures.test", {200, Png(16)});
    http.On("pictures.test/rubbish", {200, "rubbish"});
    // One pixel beyond the limit, so the bytes are a proper PNG and only the size can be the
    // ground for refusing it.
    http.On("pictures.test/huge", {200, Png(Images::kLargestSide + 1)});
    OpenWindow();
    return http;
  }

  // "-" stands for a blank tile.
  Texts Page() const {
    Texts titles;
    for (const auto& tile :
         window->promotionsListContainerTransform->Object().GetAllInTree<PromotionalListElement>()) {
      titles.push_back(tile->canvasGroup->alpha > 0 ? tile->PromotionInfo.GameTitle : "-");
    }
    return titles;
  }

  // The index runs over all pages, not over the shown one: with three tiles to a page, 3 is the
  // first tile of the second page. An index past the end throws.
  Ref<PromotionalListElement> Tile(size_t index) const { return window->promotionViews.at(index); }
  void Pick(size_t index) { hand.Click(Tile(index)->Object().Find("Title_Button")); }

  Hand hand{*this};
  Ref<PromotionWindow_core> window;
  Texts opened;
};

TEST_F(PromotionTest, WithoutAServiceTheBuiltInTitlesAreShownAndNothingIsContacted) {
  const ScriptedHttp& http = ScriptedHttp::Install();
  OpenWindow();
  EXPECT_THAT(Page(), ElementsAre("Lantern Ferry", "Crane Post", "Tea Terraces"));
  // Going back from the first page wraps to the last. Four titles at three to a page leave one
  // title and two blanks there.
  hand.Click("Previous_Button");
  EXPECT_THAT(Page(), ElementsAre("Snow Bell", "-", "-"));
  Pick(3);
  EXPECT_EQ(window->iconImage->image->picture.id, "promotions/snow-bell-icon");
  hand.Click("Next_Button");
  EXPECT_EQ(Page().front(), "Lantern Ferry");
  EXPECT_FALSE(TryFindObject("Buy_Button") || TryFindObject("Link_Button"));
  EXPECT_TRUE(http.requests.empty());
}

TEST_F(PromotionTest, ALongerListReusesTheBlankTilesAndEndsOnABlankPage) {
  // Five empty entries and the sixth fill two pages exactly, so index 5 is the last tile of the
  // second page and the page after it has only blanks.
  Texts entries(5, "{}");
  entries.push_back(R"({"GameTitle": "Sixth", "PromoURL": "https://sixth.test"})");
  const ScriptedHttp& http = Visit({200, Reply(entries)});
  // No entry names a picture, so the list itself is the one thing requested.
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].url, "https://studio.test/assets/Common/Crosspromo/promo.php");
  EXPECT_EQ(http.requests[0].body, "platform=2&language=English&game=Varnelo&bannerType=Portrait");
  EXPECT_FALSE(Tile(0)->IsMainTextureLoaded());

  hand.Click("Next_Button");
  Pick(5);
  hand.Click("Buy_Button");
  EXPECT_EQ(FindObject("Link_Button/Text")->Get<Text>()->text, "More…");
  hand.Click("Link_Button");
  // Both buttons lead to the same address, hence two equal entries.
  EXPECT_EQ(opened, Texts(2, "https://sixth.test"));
  hand.Click("Next_Button");
  EXPECT_EQ(Page(), Texts(3, "-"));
}

TEST_F(PromotionTest, OnlyAGoodReplyReplacesTheCache) {
  Visit({200, Reply({R"({"GameTitle": "Kept"})"})});
  // The replies fail in turn by status, by not being JSON, by lacking the list, by a list of the
  // wrong type and by a field of the wrong type. The 404 carries a well-formed empty list, so only
  // its status can rule it out.
  for (const HttpReply& bad : {HttpReply{404, Reply({})},
                               {200, "<html>"},
                               {200, R"({"error": "busy"})"},
                               {200, R"({"PromotionsList": 3})"},
                               {200, Reply({R"({"OnSale": "yes"})"})}}) {
    Visit(bad);
    EXPECT_THAT(Page(), ElementsAre("Kept", "-", "-")) << bad.body;
  }
  EXPECT_TRUE(Logged("WWW Promo JSON Download Error: "));
  // An empty list in a good reply is still an answer: it replaces "Kept" and leaves three blanks,
  // with no return to the built-in titles.
  Visit({200, Reply({})});
  EXPECT_EQ(Page(), Texts(3, "-"));

  // With the cache cut short and the server failing, neither source is usable and the built-in
  // titles come back.
  Files::Replace(GetWorld().GetFolders().data / "promotionInfoList.json", "cut");
  Visit({500});
  EXPECT_EQ(Page().front(), "Lantern Ferry");
  EXPECT_THAT(std::exchange(errors, {}),
              testing::Contains(testing::StartsWith("Bład odczytu serializowanego")));
}

TEST_F(PromotionTest, TheBadgePrefersASaleToANewTitle) {
  // Type 1 asks for "Sale" and type 2 for "New"; 0 and 3 ask for nothing. The first two cases
  // differ only in order, which shows that the sale wins wherever it stands in the list.
  const std::pair<std::vector<int>, Texts> cases[] = {
      {{1, 2}, {"Sale"}}, {{2, 1}, {"Sale"}}, {{0, 2}, {"New"}}, {{3, 0}, {}}};
  for (const auto& [types, expected] : cases) {
    Texts entries, shown;
    for (const int type : types) entries.push_back(fmt::format(R"({{"CrossPromoType": {}}})", type));
    Visit({200, Reply(entries)});
    for (const std::string label : {"Sale", "New"}) {
      if (TryFindObject("Promotion_Button/" + label)) shown.push_back(label);
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(PromotionTest, AnAddressChoosesNoFileAndABadPictureIsNotKept) {
  Files::Replace(SaveManager::File(), "the saved game");
  Texts entries;
  for (const std::string& url :
       Texts{"https://pictures.test/" + SaveManager::File().filename().string(),
             "https://pictures.test/rubbish", "https://pictures.test/huge", "file:///etc/passwd"}) {
    entries.push_back(fmt::format(R"({{"MainImageURL": "{}"}})", url));
  }
  const ScriptedHttp& http = Visit({200, Reply(entries)});
  EXPECT_EQ(WidthOf(Tile(0)->mainImage), 16);
  EXPECT_TRUE(Tile(1)->FailedToDownloadImage() && Tile(2)->FailedToDownloadImage());
  EXPECT_TRUE(Logged("Pobieranie obrazu nie powiodło się. URL: https://pictures.test/huge, Błąd: "));
  EXPECT_EQ(Files::Read(SaveManager::File()), "the saved game");
  // Of four addresses only the first gave a usable picture, so one stored file is expected.
  EXPECT_EQ(std::ranges::distance(
                std::filesystem::directory_iterator(GetWorld().GetFolders().data / "promotion-pictures")),
            1);

  window->refreshPromotionsList();
  // One request for the list and one for each of the three https pictures make four. The file
  // address never became a request, and the refresh has added none.
  EXPECT_EQ(http.requests.size(), 4u);
}

TEST_F(PromotionTest, TheIconIsAlwaysThePickedTitles) {
  ScriptedHttp& http = Visit({200, Reply({R"({"IconURL": "https://pictures.test/slow"})",
                                          R"({"IconURL": "icons/crane-post-icon.png"})", "{}"})});
  // Held by reference, so that each later pick shows through it.
  const Picture& icon = window->iconImage->Get<Image>()->picture;
  // The first title's icon is still on its way when the second is picked. Its late arrival must
  // not replace the second one's icon.
  http.held = true;
  Pick(0);
  Pick(1);
  http.held = false;
  Run(0.2f);
  EXPECT_EQ(icon.id, "promotions/crane-post-icon");
  Pick(2);
  EXPECT_FALSE(icon);
  // With replies held back again, a width of 16 can only come from what the earlier download left
  // behind.
  http.held = true;
  Pick(0);
  EXPECT_EQ(WidthOf(window->iconImage), 16);
}

TEST_F(PromotionTest, ALateReplyDropsTheSelectionAndWaitsForAClosedWindow) {
  for (const bool closed : {false, true}) {
    Launch("https://studio.test");
    ScriptedHttp& http = ScriptedHttp::Install();
    http.On("promo.php",
            {200, Reply({fmt::format(R"({{"MainImageURL": "https://pictures.test/{}"}})", closed)})});
    http.On("pictures.test", {200, Png(closed ? 32 : 16)});
    http.held = true;
    OpenWindow();
    // Picked while the list is still held back, so the selection belongs to a title that the reply
    // then replaces.
    Pick(0);
    window->Object().SetActive(!closed);
    http.held = false;
    Run(0.2f);
    // For the closed round this reopens the window, and the run after it gives the waiting reply
    // time to be applied.
    window->Object().SetActive(true);
    Run(0.2f);
    EXPECT_FALSE(TryFindObject("Buy_Button")) << closed;
    EXPECT_EQ(WidthOf(Tile(0)->mainImage), closed ? 32 : 16);
  }
}

TEST_F(PromotionTest, WhatARealServerSentIsStillShownWithoutIt) {
  httplib::Server server;
  // The system picks a free port, and binding before listening makes the address known in time to
  // be written into the reply.
  const std::string address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
  const std::string reply =
      Reply({fmt::format(R"({{"GameTitle": "Żuraw", "MainImageURL": "{}/main.png"}})", address)});
  // The handlers capture `reply` and `picture` by reference, so both are declared ahead of the
  // serving thread and outlive it.
  const std::string picture = Png(24);
  server.Post("/assets/Common/Crosspromo/promo.php",
              [&](const auto&, httplib::Response& to) { to.set_content(reply, "application/json"); });
  server.Get("/main.png", [&](const auto&, httplib::Response& to) { to.set_content(picture, "image/png"); });
  std::jthread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  Launch(address);
  Provide(MakeCurlHttp());
  OpenWindow();
  // The transfer takes real time, not scene time. The limit turns a picture that never comes into
  // a failed check instead of an endless loop.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (WidthOf(Tile(0)->mainImage) == 0 && std::chrono::steady_clock::now() < limit) Step();
  EXPECT_EQ(WidthOf(Tile(0)->mainImage), 24);

  Launch(address);
  // Stopped before the window opens, so the title and picture below can only come from what the
  // first visit stored. Stopping also lets the listening call return, without which the join would
  // wait forever.
  server.stop();
  serving.join();
  Provide(MakeCurlHttp());
  OpenWindow();
  EXPECT_THAT(Page(), ElementsAre("Żuraw", "-", "-"));
  EXPECT_EQ(WidthOf(Tile(0)->mainImage), 24);
}

TEST_F(PromotionTest, TheNoticeCountsUpToTheMenuWhichShowsTheVersion) {
  OpenWindow();
  hand.Click("Notice_Tab");
  FindObject("Accept_Button")->Get<Button>()->OnClick();
  Texts shown;
  // Takes one reading at each step until the menu is loaded, and gives up after 100 so that a
  // stuck loading screen ends the test.
  for (; GetWorld().SceneName() != "menu" && shown.size() < 100; Step())
    shown.push_back(FindObject("LoadingText")->Get<Text>()->text);
  EXPECT_EQ(shown.front(), "10%");
  EXPECT_EQ(FindObject("Version")->Get<Text>()->text, "v" + std::string(Device::Version()));
}

}  // namespace
