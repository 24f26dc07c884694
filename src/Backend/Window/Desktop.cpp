#include "Backend/Window/Desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

#include "Platform/Core/Log.h"

// Last, for the X headers define plain words such as None and Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace Desktop {

bool IsWebAddress(std::string_view address) {
  const auto isBlank = [](unsigned char letter) { return letter <= ' ' || letter == 127; };
  const auto hasScheme = [&](std::string_view scheme) {
    return address.starts_with(scheme) && address != scheme;
  };
  return (hasScheme("https://") || hasScheme("http://")) && std::ranges::none_of(address, isBlank);
}

void OpenWebAddress(const std::string& address) {
  if (!IsWebAddress(address)) return Log::Warning("A link was not opened: it is not a web address");
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("A link was not opened: {}", SDL_GetError());
}

std::string Country() {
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
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* value = nullptr;
  const int read = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                      &type, &format, &count, &left, &value);
  const bool named = read == Success && type == XA_WINDOW && count == 1;
  if (value) XFree(value);
  return named;
}

}  // namespace Desktop
