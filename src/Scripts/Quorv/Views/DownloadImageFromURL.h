#pragma once

#include <string>

#include "Platform/Scene/Signal.h"
#include "Platform/Ui/Image.h"

namespace Quorv::ControllersAndViews {

// Shows the picture at a web address: the cached copy at once, then the download. Without one it is
// transparent.
class DownloadImageFromURL : public Component {
 public:
  void Awake() override;

  // Takes an HTTP or HTTPS address once. The download runs on `requester`, and ends with it.
  void SetupURL(const std::string& url, Component& requester);
  void SetSprite(Picture sprite);
  // The picture at `url`, and no other: until there is one, the promotion atlas's `spriteName` or nothing.
  void Show(const std::string& url, const std::string& spriteName, Component& requester);
  bool IsAnyTextureLoaded() const { return image && image->picture; }

  // Named after a digest, since an address comes from outside and must not choose a file.
  static std::string CachePathOf(const std::string& url);

  Ref<Image> image;
  std::string imageURL;  // the last one taken
  Signal<DownloadImageFromURL&> OnImageVisibleStateChanged;
  Signal<DownloadImageFromURL&> OnDownloadFinished;

 private:
  void RefreshVisibility();
};

}  // namespace Quorv::ControllersAndViews
