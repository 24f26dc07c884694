/*
 * Turns one SDL event at a time into an InputEvent, or into nothing when the game has no use for
 * it. Positions come out in pixels from the window's bottom left corner, so windowSize and
 * pixelsPerPoint must be up to date before Translate is called. Between events it remembers where
 * the mouse was, for the wheel, and which pointer number belongs to each finger that is down. Keys
 * are looked up in a table; typed text arrives by events of its own.
 */
#include "Backend/Window/Events.h"

#include <SDL.h>

#include <memory>

namespace {

using Type = InputEvent::Type;

struct Binding {
  SDL_Keycode code;
  Key key;
  // Whether holding the key down goes on sending events.
  bool repeats = false;
  // Any one of these bits is enough, so KMOD_CTRL accepts the left or the right key.
  int modifier = KMOD_NONE;
};

// Searched from the top, and the first match wins. An entry without a modifier matches whatever
// modifiers are held.
constexpr Binding kBindings[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_v, Key::Paste, false, KMOD_CTRL},
    {SDLK_INSERT, Key::Paste, false, KMOD_SHIFT},
    {SDLK_a, Key::SelectAll, false, KMOD_CTRL},
};

// A layout without Latin letters keeps its shortcuts where the Latin ones are.
SDL_Keycode CodeOf(const SDL_Keysym& key) {
  const bool isLetterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  // On a Cyrillic layout the key at V gives a code above 127, so its place counts: 21 after A,
  // which is v. A Latin layout that moves its letters keeps its own codes.
  return isLetterKey && key.sym > 127 ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
  for (const Binding& binding : kBindings) {
    const bool modified = binding.modifier == KMOD_NONE || (event.keysym.mod & binding.modifier) != 0;
    // Held down, Backspace sends an event for each repeat, but Enter only for the first press.
    if (binding.code == CodeOf(event.keysym) && modified && (binding.repeats || !event.repeat)) {
      return InputEvent{.type = Type::KeyDown, .key = binding.key};
    }
  }
  return std::nullopt;
}

// The long form of a composition leaves its text to be freed by whoever takes the event.
std::string ComposedText(const SDL_Event& event) {
  // The short form keeps its text inside the event, so there is nothing to free.
  if (event.type == SDL_TEXTEDITING) return event.edit.text;
  // Frees the event's own text, so this may run only once for an event.
  const std::unique_ptr<char, void (*)(void*)> text(event.editExt.text, SDL_free);
  return text ? text.get() : "";
}

}  // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Mouse(Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, event.button.x,
                   event.button.y);
    case SDL_MOUSEWHEEL:
      // Zero means that the wheel moved only sideways. The precise value keeps the fractions that
      // smooth scrolling sends.
      if (event.wheel.preciseY == 0) return std::nullopt;
      return InputEvent{.type = Type::Wheel, .position = mouse_, .wheel = event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return Finger(Type::PointerDown, event);
    case SDL_FINGERMOTION:
      return Finger(Type::PointerMove, event);
    case SDL_FINGERUP:
      return Finger(Type::PointerUp, event);
    case SDL_KEYDOWN:
      return KeyEvent(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.type = Type::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
      return InputEvent{.type = Type::Composition, .text = ComposedText(event)};
    default:
      return std::nullopt;
  }
}

InputEvent EventTranslator::Mouse(Type type, int x, int y) {
  // Aims at the middle of the point. In a window 720 pixels high with 2 pixels per point, the top
  // row is 1 pixel down and comes out at 719.
  const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
  mouse_ = {fromTop.x, windowSize.y - fromTop.y};
  return {.type = type, .position = mouse_};
}

std::optional<InputEvent> EventTranslator::Finger(Type type, const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // Each touch takes a fresh number, even if the system gives the same finger id again.
  if (type == Type::PointerDown) fingers_[touch.fingerId] = nextPointer_++;
  const auto finger = fingers_.find(touch.fingerId);
  // A move or lift whose touch was never seen has no number and is dropped.
  if (finger == fingers_.end()) return std::nullopt;
  // Touches come as fractions of the window with y down: (0.25, 0.1) in 1280x720 becomes (320,
  // 648).
  InputEvent translated{
      .type = type, .position = Vec2(touch.x, 1 - touch.y) * windowSize, .pointer = finger->second};
  // Only now, for the event above still read its number through this iterator.
  if (type == Type::PointerUp) fingers_.erase(finger);
  return translated;
}
