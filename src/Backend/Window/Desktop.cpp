#include "Backend/Window/Desktop.h"

#include <SDL.h>

#include <algorithm>

#include "Platform/Core/Log.h"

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

}  // namespace Desktop
