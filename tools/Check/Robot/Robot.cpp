/*
 * Plays the game as a person would, through taps, drags and keys on what the screen shows. Act is
 * one step: during a match it tries its possible actions in a fixed order until one succeeds, then
 * lets the game run for a moment, sometimes with mischief in between. PlayUntil repeats this until
 * a condition holds. The helpers that click report whether a click was made, and that answer
 * decides if the next action is tried.
 */
#include "Check/Robot/Robot.h"

#include <fmt/format.h>

#include <algorithm>

#include "Check/Soak/SoakModes.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/UiEvents.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr float kMoment = 0.3f;

// Mischief is about getting in the game's way, not about giving the match up.
bool GivesUp(const Ref<SceneObject>& element) {
  constexpr std::string_view kWaysOut[] = {"Menu_Button", "Quit_Button", "Replay_Button", "Button_Menu"};
  return element && std::ranges::find(kWaysOut, element->Name()) != std::end(kWaysOut);
}

}  // namespace

bool Robot::IsOnPodium() {
  return UIManager::uim && UIManager::uim->sceneFinal->IsActiveInTree();
}

// The condition is tested before the first step, so nothing is done if it already holds. There is
// no limit here: only the condition or an exception ends the loop.
void Robot::PlayUntil(const std::function<bool()>& condition) {
  while (!condition()) Act();
}

void Robot::PlayToPodium() {
  PlayUntil(IsOnPodium);
}

void Robot::Act() {
  if (UIManager::uim) {
    if (std::exchange(turn_, PlayerManager::pmscript->turn.Number()) != turn_) {
      appetite_ = Chance(0.15) ? 0 : Between(1, 3);
      browses_ = Chance(0.15) ? 1 : 0;
      purchases_ = appetite_;
      amuletLooks_ = 2;
      goal_ = nullptr;
      signAim_.reset();
    }
    // The first action that returns true ends the chain, so the order is one of priority: guide
    // boxes and open panels are dealt with before a move on the board. If none succeeds, the step
    // is simply a wait.
    static_cast<void>(FollowTheGuide() || UseAmulets() || AnswerPanels() || Browse() || Visit() || Move());
  }
  // The moment is cut into three parts of 0.1 seconds, with a chance of mischief before each. It
  // is rarer while the robot may move, 5 in 100 against 25.
  for (int part = 0; part < 3; ++part) {
    if (mischievous && UIManager::uim && Chance(MayMove() ? 0.05 : 0.25)) MakeMischief();
    game_.Run(kMoment / 3);
  }
}

// The list is a copy, so shuffling leaves the caller's order alone. Targets are tried until one
// click succeeds; an empty list gives false.
bool Robot::ClickOneOf(Objects targets) {
  std::ranges::shuffle(targets, chance_);
  return std::ranges::any_of(targets, [&](const Ref<SceneObject>& target) { return hand.TryClick(target); });
}

// Searches every live canvas and gathers all matches first, so the choice among equal names is
// random.
bool Robot::ClickNamed(std::initializer_list<std::string_view> names) {
  Objects named;
  for (const Canvas* canvas : LiveSet<Canvas>::All()) {
    for (const Ref<SceneObject>& element : canvas->Object().Descendants()) {
      if (std::ranges::find(names, element->Name()) != names.end()) named.push_back(element);
    }
  }
  return ClickOneOf(std::move(named));
}

// While a guide box is open only its own button is tried; if that fails, the result is false and
// Act goes on to the other actions.
bool Robot::FollowTheGuide() {
  if (TryFindObject("DialogueBox_Collection")) return ClickNamed({"Collection_Button"});
  if (TryFindObject("DialogueBox_BonusMenu")) return ClickNamed({"Objectives_Button"});
  return false;
}

bool Robot::AnswerPanels() {
  const UIManager& ui = *UIManager::uim;
  if (ClickOneOf(Hand::ButtonsInReach(ui.annaibito_Panel))) return true;
  if (AnswerPowerPanel()) return true;
  if (ClickOneOf(Hand::ButtonsInReach(ui.restrictionsPanel))) return true;
  // The magnifier is tried only about half the time, so that an open collection also gets closed.
  if (ui.collection_Panel->IsActive() && Chance(0.5) && ClickNamed({"Loupe"})) return true;
  return ClickNamed({"Close_Button", "Next_Button", "End_Button", "PlayOn_Button", "Resume_Button",
                     "Back_Button", "Continue_Button", "Choose_Button", "Yes_Button"}) ||
         hand.TryClick(TryFindObject("WaitingWorldCanvas/Button"));
}

// Answers the power panel that is open, and notes which traveller's it was.
bool Robot::AnswerPowerPanel() {
  const UIManager& ui = *UIManager::uim;
  Objects buttons = Hand::ButtonsInReach(ui.characterPouvoir_Panel);
  std::ranges::shuffle(buttons, chance_);
  for (const Ref<SceneObject>& button : buttons) {
    std::string panel;
    // Climbs from the button towards the root and stops at the direct child of "Panel". The last
    // name ending in _Panel wins, so the outermost panel is the one noted. It is read before the
    // click, which can change what is open.
    for (const SceneObject* above = &*button; above; above = above->Parent().Pointer()) {
      if (above->Name().ends_with("_Panel")) panel = above->Name();
      if (above->Parent() == ui.characterPouvoir_Panel->Find("Panel")) break;
    }
    if (!hand.TryClick(button)) continue;
    Tally(fmt::format("power panel answered: {} {}", panel, button->Name()));
    return true;
  }
  return false;
}

// Now and then, on the board or in a close-up, a look at a collection or at the objectives.
bool Robot::Browse() {
  const bool atLeisure = MayMove() || CameraNewControlsScript::ccs->isInStationEffect;
  // When a look is still due and there is leisure, about four steps in ten get past this.
  if (browses_ == 0 || !atLeisure || Chance(0.6)) return false;
  // Spent before the click, so a look that finds no button is not tried again.
  --browses_;
  return ClickNamed({"Collection_Button", "Objectives_Button", "Player1_Infos", "Player2_Infos"});
}

// The second tap of a purchase, unless a dialog has opened over the thing picked up meanwhile.
void Robot::TapAgain() {
  if (!GivesUp(UiEvents::ElementAt(hand.LastPoint()))) hand.ClickAt(hand.LastPoint());
}

Vec2 Robot::AnyPoint() {
  const glm::ivec2 screen = Service<Device>().screenSize;
  return Vec2{Between(0, screen.x - 1), Between(0, screen.y - 1)};
}

void Robot::MakeMischief() {
  mischiefAt_ = Time::Now();
  signAim_.reset();  // a trick may unselect the station, or select it again from elsewhere
  // Three times in ten the trick goes where the robot last tapped, which is likely to disturb
  // something in use.
  const Vec2 point = Chance(0.3) ? hand.LastPoint() : AnyPoint();
  // Looks afresh at what lies under the point for each tap, since the first may have opened a
  // dialog with a way out there.
  const auto tap = [&] {
    if (!GivesUp(UiEvents::ElementAt(point))) hand.ClickAt(point);
  };
  // 0 presses Back, 1 turns the wheel, 2 to 4 drag, 5 to 11 tap twice and the rest tap once.
  const int trick = Between(0, 19);
  if (trick == 0) return hand.Press(Key::Back);
  if (trick == 1) return hand.TurnWheel(point, float(Between(-3, 3)));
  if (trick < 5) {
    // A drag starts only where no interface element lies; otherwise the trick is dropped.
    if (!UiEvents::ElementAt(point)) hand.Drag(point, AnyPoint(), Between(1, 8));
    return;
  }
  tap();
  if (trick < 12) tap();
}
