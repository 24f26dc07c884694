/*
 * Shared ground for tests that open a station's close-up. A test begins a match, enters a station,
 * clicks through the scene and finally expects the turn to have passed on once and the view to be
 * back on the board.
 */
#pragma once

#include "Check/Robot/Hand.h"
#include "Platform/Render/Camera.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"
#include "Support/MatchTest.h"

// Three humans, so that nothing moves unless the test moves it.
class CloseUpTest : public MatchTest {
 protected:
  using CloseUp = CameraNewControlsScript::CloseUp;

  static CameraNewControlsScript& Board() { return *CameraNewControlsScript::ccs; }
  static bool IsOnBoard() {
    return Camera::Top() == Board().Get<Camera>() && Board().closeUp == CloseUp::None;
  }
  // Returns the key of the line, not the words shown, so the tests hold in any language.
  static std::string LineAt(const Ref<SceneObject>& scene, std::string_view path) {
    return scene->Find<ChangeTextDynamicScript>(path)->baliseLocalizationName;
  }

  void Begin(const std::string& traveller = "Brevanco", bool expansion = false) {
    Start({.humans = 3, .computers = 0, .traveller = traveller, .expansion = expansion});
    me = Player(1);
    // A known purse, so that a price can be read from what is left: a meal of 3 leaves 4.
    me->SetPiece(7);
  }

  void AwaitOpening() {
    ASSERT_TRUE(RunUntil([] { return Board().isInStationEffect; }, 5));
    Interface().CloseCharacterPouvoirPanel();
    Run(0.6f);
  }

  void Enter(const std::string& station) {
    ASSERT_TRUE(Move(me, StationNamed(station)));
    // Taken after the move and before the opening, so that the hand-over can be counted from it.
    visit = Turn().Number();
    AwaitOpening();
  }

  void ClickTwice(std::string_view path) {
    // The first click selects and the second confirms.
    hand.Click(path);
    hand.Click(path);
  }

  void ExpectOneHandOver() {
    // Waits long enough for a second hand-over to show up as visit + 2.
    Run(4);
    EXPECT_EQ(Turn().Number(), visit + 1);
    EXPECT_TRUE(Turn().IsChoosing());
    EXPECT_TRUE(IsOnBoard());
  }

  Hand hand{*this};
  Ref<PlayerClass> me;
  int visit = 0;
};
