#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

// What the desktop around the window offers.
namespace Desktop {

// An http or https address with no space or control character in it.
bool IsWebAddress(std::string_view address);
// Hands a web address to the browser as one argument, with no shell between; refuses anything else.
void OpenWebAddress(const std::string& address);

std::string ReadClipboard();
// Of the preferred locale; empty when it names none.
std::string Country();

// Whether a window manager looks after the window's place and size. A bare X display has none: there a
// request for full screen changes only what the library reports, and the window must be placed by hand.
bool ArrangesWindows(SDL_Window* window);

// In pixels on each side of the window. The rim is the border of the manager's own frame window, a part of
// each side.
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0, rim = 0;
};
// Whether any manager looks after the display's windows, one that does not name itself included.
bool IsManaged(SDL_Window* window);
// The frame that a manager draws by taking the window into a window of its own; none until it has.
std::optional<Frame> FrameAround(SDL_Window* window);

}  // namespace Desktop
