#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Check/Sandbox.h"
#include "Platform/Input/InputEvent.h"

class Renderer;

// The game did not do what a player may expect of it.
class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A person's hand on the mouse and keys. It acts only by events at screen positions, through the real
// picking, so it cannot work what is hidden, covered, off screen or disabled. Each action runs frames.
class Hand {
 public:
  explicit Hand(Sandbox& game) : game_(game) {}

  // A screen point where a click lands on this control, or on a collider of this object or under it.
  static std::optional<Vec2> Reach(const Ref<SceneObject>& target);
  // The screen point where this drawn thing shows its middle, when that is on screen and no control covers
  // it. Unlike Reach, it does not ask whether a click there lands on the thing.
  static std::optional<Vec2> DrawnAt(const Renderer& drawn);
  // The buttons under `panel` that can be clicked now.
  static std::vector<Ref<SceneObject>> ButtonsInReach(const Ref<SceneObject>& panel);

  // False when it is out of reach.
  bool TryClick(const Ref<SceneObject>& target);
  // These wait a while for it to come in reach, scrolling to it if need be, then throw a PlayFailure.
  void Click(const Ref<SceneObject>& target);
  void Click(std::string_view path);  // of active objects, as for FindObject
  // Empties the input field and types into it.
  void Fill(std::string_view path, const std::string& text);

  void ClickAt(Vec2 point);
  Vec2 LastPoint() const { return lastPoint_; }
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  void TurnWheel(Vec2 point, float notches);
  void Press(Key key);

  // Runs frames until the condition holds, else throws a PlayFailure that names `what`.
  void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 30);

 private:
  void Send(InputEvent event);
  void ClickWhenInReach(const std::string& what, const std::function<Ref<SceneObject>()>& find);
  void ScrollToward(const SceneObject& element);

  Sandbox& game_;
  Vec2 lastPoint_;
};
