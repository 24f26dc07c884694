#pragma once

#include <initializer_list>
#include <random>

#include "Check/Robot/Hand.h"

class StationClass;

// Plays the human seats of this game's match as a person does. It reads the game to decide, but acts only
// through its hand. It has its own chance, so it never disturbs the game's.
class Robot {
 public:
  Robot(Sandbox& game, uint64_t seed) : hand(game), game_(game), chance_(seed) {}

  // Does the next thing that the screen asks for, if any, and lets a moment pass.
  void Act();
  void PlayUntil(const std::function<bool()>& condition);
  void PlayToPodium();

  static bool IsOnPodium();
  // The board waits for a move from this device.
  static bool MayMove();

  bool Chance(double probability) { return std::bernoulli_distribution(probability)(chance_); }
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }

  Hand hand;
  bool mischievous = false;  // also taps, drags and presses the back key at random

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  // Robot.cpp. Each of the bool operations is true when it did something.
  bool AnswerPanels();
  bool AnswerPowerPanel();
  bool FollowTheGuide();
  bool Browse();
  void MakeMischief();
  bool ClickOneOf(Objects targets);
  bool ClickNamed(std::initializer_list<std::string_view> names);
  Vec2 AnyPoint();
  void TapAgain();

  // Moves.cpp
  bool Move();
  Ref<StationClass> ChooseStation();
  bool TapStation(const Ref<StationClass>& station);
  bool ClickSign(const Ref<StationClass>& station);
  bool AwaitRestingCamera();
  std::optional<Vec2> SecondAimAtSign(const StationClass& station) const;
  bool ClickMapBadge(const Ref<StationClass>& station);
  void ClickToChoose(const Ref<StationClass>& station, Vec2 point, std::string_view where);

  // Visits.cpp
  bool Visit();
  bool VisitInn();
  bool VisitShop();
  bool VisitTemple();
  bool OrderFromTheMenu(const Ref<SceneObject>& scene);
  bool OfferFromTheList(const Ref<SceneObject>& scene);
  bool VisitEncounter();
  bool Leave(const Ref<SceneObject>& scene);

  // Expansion.cpp
  bool UseAmulets();
  bool VisitPurchaseScene(const Ref<SceneObject>& scene);

  Sandbox& game_;
  std::mt19937_64 chance_;
  int turn_ = 0;       // that those below belong to
  int appetite_ = 0;   // purchases still to try on this visit
  int purchases_ = 0;  // the same in a second scene
  int browses_ = 0;
  int amuletLooks_ = 0;
  Ref<StationClass> goal_;
  // Where the click that selected a station on its sign landed; a player clicks there again to go.
  struct Aim {
    Ref<StationClass> station;
    Vec2 point;
  };
  std::optional<Aim> signAim_;
  double mischiefAt_ = -1;  // the game time of the last trick, or never
};
