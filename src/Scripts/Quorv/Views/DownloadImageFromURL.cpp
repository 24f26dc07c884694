/*
 * Shows a picture from a web address, with a disk cache and a named sprite to fall back on. Show
 * resets the view and calls SetupURL, which displays the cached copy and starts Download to fetch
 * a fresh one. The view's imageURL ties these together: a download that ends after it has changed
 * is cached but not displayed.
 */
#include "Scripts/Quorv/Views/DownloadImageFromURL.h"

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/Http.h"
#include "Platform/Storage/Files.h"
#include "Scripts/Quorv/Managers/SaveDataHandler_core.h"
#include "Scripts/Quorv/Managers/SpritesManager_core.h"

namespace Quorv::ControllersAndViews {
namespace {

using Managers::SaveDataHandler_core;
using Managers::SpritesManager_core;

bool IsWellFormed(std::string_view url) {
  return Http::IsWebAddress(url) && url.find(' ') == url.npos;
}

// By the time it arrives the view may be gone, or showing something else; the picture is still worth keeping.
Routine Download(Ref<DownloadImageFromURL> view, std::string url) {
  const HttpCall call = Http::Send(HttpRequest::Get(url));
  co_await call.Done();
  const HttpReply& reply = call.Reply();
  const Picture texture = reply.Succeeded() ? SaveDataHandler_core::TextureFromBytes(reply.body) : Picture();
  const bool isWanted = view && view->imageURL == url;
  if (texture) {
    if (isWanted) view->SetSprite(texture);
    SaveDataHandler_core::SaveTextureToFile(texture, DownloadImageFromURL::CachePathOf(url));
  } else {
    Log::Warning("Pobieranie obrazu nie powiodło się. URL: {}, Błąd: {}", url,
                 reply.Succeeded() ? "not a picture, or too large" : reply.error);
  }
  // Emitted after a failure too, so listeners must not take it as proof of a picture.
  if (isWanted) view->OnDownloadFinished.Emit(*view);
}

}  // namespace

void DownloadImageFromURL::Awake() {
  if (!image) image = TryGet<Image>();
  RefreshVisibility();
}

std::string DownloadImageFromURL::CachePathOf(const std::string& url) {
  // Hashing gives a name of fixed length with no characters from the address that a path could not
  // hold.
  return SaveDataHandler_core::GetPathForFile("promotion-pictures/" + Crypto::ToHex(Crypto::Sha256(url)) +
                                              ".jpg");
}

void DownloadImageFromURL::SetupURL(const std::string& url, Component& requester) {
  // Asking again for the current address starts no second download.
  if (!IsWellFormed(url) || url == imageURL) return;
  // Set before the download starts, as Download compares it to decide whether its picture is still
  // wanted.
  imageURL = url;
  const std::string cached = CachePathOf(url);
  if (Files::Exists(cached)) SetSprite(SaveDataHandler_core::LoadTextureFromFile(cached));
  requester.StartRoutine(Download(this, url));
}

void DownloadImageFromURL::Show(const std::string& url, const std::string& spriteName, Component& requester) {
  // The same address keeps its picture. For another, imageURL is cleared first, so a malformed one
  // leaves the view bound to no address and any earlier download unwanted.
  if (url.empty() || url != imageURL) {
    imageURL.clear();
    SetSprite({});
  }
  SetupURL(url, requester);
  if (!IsAnyTextureLoaded())
    SetSprite(SpritesManager_core::GetSprite(spriteName, SpritesManager_core::CrosspromotionAtlasName));
}

void DownloadImageFromURL::SetSprite(Picture sprite) {
  if (image) image->picture = std::move(sprite);
  RefreshVisibility();
}

void DownloadImageFromURL::RefreshVisibility() {
  if (!image) return;
  const Color color = image->picture ? kWhite : Color(0);
  // Swapping one picture for another leaves the colour white, so the event fires only when a
  // picture appears or goes.
  if (std::exchange(image->color, color) != color) OnImageVisibleStateChanged.Emit(*this);
}

}  // namespace Quorv::ControllersAndViews
