/*
 * Answers questions about the desktop, through SDL where it has a call for them and through Xlib
 * where it has not. The X functions borrow the display and window handles from SDL; on any other
 * system they report a window manager and no frame. ArrangesWindows looks for a manager that names
 * itself, IsManaged for any at all, and FrameAround measures the frame from the tree of windows.
 * Nothing is kept between calls.
 */
#include "Backend/Window/Desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <utility>

#include "Platform/Core/Log.h"

// Last, for the X headers define plain words such as None and Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace Desktop {

bool IsWebAddress(std::string_view address) {
  // Takes the letter as unsigned, or the bytes of UTF-8 text above 127 could turn negative and
  // count as blank.
  const auto isBlank = [](unsigned char letter) { return letter <= ' ' || letter == 127; };
  const auto hasScheme = [&](std::string_view scheme) {
    return address.starts_with(scheme) && address != scheme;
  };
  // A scheme with nothing after it is refused, and so is one in capitals, because the comparison
  // is exact.
  return (hasScheme("https://") || hasScheme("http://")) && std::ranges::none_of(address, isBlank);
}

void OpenWebAddress(const std::string& address) {
  if (!IsWebAddress(address)) return Log::Warning("A link was not opened: it is not a web address");
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("A link was not opened: {}", SDL_GetError());
}

std::string Country() {
  // The list is one block, freed whole, and ends with an entry whose language is null. Only the
  // first entry, the most preferred, is looked at.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language && locales->country ? locales->country : "";
}

std::string ReadClipboard() {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

// A window manager that follows the common desktop conventions names a window of its own on the root window.
bool ArrangesWindows(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to learn the layout of the struct, so it must be filled in before the
  // call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // True asks only for a name that already exists. If no program has ever used it on this server,
  // no manager can have set it.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* value = nullptr;
  const int read = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                      &type, &format, &count, &left, &value);
  // A property that is not there still reads as Success, but with no type and a count of zero, so
  // all three are checked.
  const bool named = read == Success && type == XA_WINDOW && count == 1;
  if (value) XFree(value);
  return named;
}

namespace {

// The display and the window of the X server that shows the window; none on another system.
std::optional<std::pair<Display*, ::Window>> OnX(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  // SDL owns the connection, so callers must not close it.
  return std::pair{info.info.x11.display, info.info.x11.window};
}

::Window ParentOf(Display* display, ::Window window) {
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  // The server hands over a list of children as well, which has to be freed though only the parent
  // is wanted. The 0 on failure ends the climb in FrameAround.
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

}  // namespace

// Only one program can have the display's windows sent to it to be placed, and that is the manager.
bool IsManaged(SDL_Window* window) {
  const auto x = OnX(window);
  if (!x) return true;
  XWindowAttributes root;
  // This mask joins what all programs have selected on the root window, so another program's
  // choice shows here.
  return XGetWindowAttributes(x->first, DefaultRootWindow(x->first), &root) &&
         (root.all_event_masks & SubstructureRedirectMask) != 0;
}

std::optional<Frame> FrameAround(SDL_Window* window) {
  const auto x = OnX(window);
  if (!x) return std::nullopt;
  const auto [display, client] = *x;
  const ::Window root = DefaultRootWindow(display);
  ::Window frame = client;
  // Climbs to the outermost window below the root, since a manager may nest several around the
  // client.
  for (::Window parent = ParentOf(display, frame); parent && parent != root;
       parent = ParentOf(display, frame))
    frame = parent;
  XWindowAttributes outer, inner;
  int left = 0, top = 0;
  ::Window child = 0;
  // A client that sits directly on the root has not been taken into a frame.
  if (frame == client || !XGetWindowAttributes(display, frame, &outer) ||
      !XGetWindowAttributes(display, client, &inner) ||
      !XTranslateCoordinates(display, client, frame, 0, 0, &left, &top, &child))
    return std::nullopt;
  // X leaves the border out of a window's width and height, so it is added on each side. With a
  // rim of 1, a frame of 810x640 and a client of 800x600 at (5, 35) in it, the top is 36 and the
  // other three sides are 6.
  const int rim = outer.border_width;
  return Frame{.top = rim + top,
               .left = rim + left,
               .bottom = rim + outer.height - top - inner.height,
               .right = rim + outer.width - left - inner.width,
               .rim = rim};
}

}  // namespace Desktop
