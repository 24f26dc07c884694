#include "Check/Robot/Hand.h"
#include "Check/ScriptedHttp.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Platform/Storage/Content.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Settings.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

constexpr auto kReply = R"({"PromotionsList": [
  {"GameTitle": "Snow Bell", "MainImageURL": "https://pictures.test/bell", "IconURL": "snow-bell-icon",
   "PromoURL": "https://store.test/bell", "IsStoreURL": true, "CrossPromoType": 1},
  {"GameTitle": "Crane Post", "MainImageURL": "crane-post", "IconURL": "crane-post-icon",
   "PromoURL": "https://studio.test/crane", "CrossPromoType": 2},
  {"GameTitle": "Paper Kites", "MainImageURL": "https://pictures.test/missing", "CrossPromoType": 3}]})";

void OpenSecondShelf(Tour& tour, Hand& hand) {
  tour.GetWorld().LoadScene("menu");
  hand.Click("Gallery_Button");
  hand.Click("Bar/More_Button");
}

void ServePromotions() {
  Service<Settings>().Set("studio.promotions", "https://studio.test");
  Service<Settings>().Set("studio.store", "https://store.test");
  ScriptedHttp& http = ScriptedHttp::Install();
  http.On("promo.php", {200, kReply});
  http.On("pictures.test/bell", {200, Files::Read(ContentPath("pictures/promotions/snow-bell.png")).value()});
}

void PlayBench(Tour& tour, Hand& hand, const std::string& name) {
  hand.Click(name + "_Tab");
  tour.Shot(name);
  hand.Click("Try_Button");
  const auto isOurTurn = [] {
    const Ref<PlayerManager>& manager = PlayerManager::pmscript;
    return manager && manager->turn.IsChoosing() && !manager->turn.Mover()->isIA;
  };
  hand.Await("our turn", isOurTurn, 60);
  tour.Shot(name + "-match", 4);
  for (int step = 0; step < 2; ++step) hand.Click("ZoomOut_Button");
  hand.Click("Centre_Button");
  tour.Shot(name + "-far", 2.5f);
  hand.Click("Bench/Gallery_Button");
}

}  // namespace

void TourStudio(Tour& tour) {
  Hand hand(tour);
  OpenSecondShelf(tour, hand);
  tour.Shot("promotion");
  hand.Click("Next_Button");
  hand.Click("Title_Button");
  tour.Shot("promotion-picked");
  hand.Click("Notice_Tab");
  tour.Shot("notice");
  hand.Click("Accept_Button");
  tour.Shot("notice-loading", 0);
  hand.Await("the menu", [&] { return tour.GetWorld().SceneName() == "menu"; });

  tour.Relaunch();
  ServePromotions();
  OpenSecondShelf(tour, hand);
  tour.Run(0.5f);
  hand.Click("Title_Button");
  tour.Shot("promotion-downloaded");
}

void TourCameras(Tour& tour) {
  Hand hand(tour);
  OpenSecondShelf(tour, hand);
  PlayBench(tour, hand, "Perspective");
  PlayBench(tour, hand, "Isometric");

  hand.Click("PathFollow_Tab");
  for (const std::string shot : {"LookAtTarget", "LookAlongPath", "HoldStill"}) {
    hand.Click(shot + "_Button");
    tour.Shot(shot, 6);
  }
  hand.Click("Rotation_Tab");
  hand.Click("Things_Toggle");
  hand.Click("Camera_Toggle");
  tour.Shot("Rotation", 2);
}
