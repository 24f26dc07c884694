#pragma once

#include "Check/Robot/Hand.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Support/MatchTest.h"

// A match with the expansion, played by pointer. Its human has no power that opens a panel.
class ExpansionTest : public MatchTest {
 protected:
  void StartAs(const std::string& traveller = "Falbrin", int humans = 1) {
    Start({.humans = humans, .computers = 2, .traveller = traveller, .expansion = true});
  }

  static CameraNewControlsScript& Board() { return *CameraNewControlsScript::ccs; }
  static Ref<PlayerClass> Human() { return Player(1); }

  static void GiveAmulet(const std::string& name, int id = 1) {
    MyExtensions::RemoveFirst(Game().amulets, Give(Player(id), name));
  }

  // To the next station of that name, as by a second tap on it.
  static void Walk(const std::string& station) {
    GiveTurnTo(Human());
    Board().ConfirmStation(StationNamed(station, Human()->idStationOccupied));
  }

  void Enter(const std::string& station) {
    Walk(station);
    AwaitScene();
  }

  void AwaitScene() {
    hand.Await("a scene", [] { return Board().isInStationEffect; });
  }

  void Use(const std::string& amulet) {
    hand.Click("Amulets_Button");
    hand.Click("Rows/" + amulet + "/Use_Button");
  }

  Hand hand{*this};
};
