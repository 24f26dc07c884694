#pragma once

#include <optional>
#include <set>
#include <string>

#include "Backend/Gl/Objects.h"
#include "Backend/Render/AgingCache.h"
#include "Platform/Render/Picture.h"

// Pictures as premultiplied textures, loaded when first drawn and dropped when long unused.
class TextureCache {
 public:
  TextureCache();

  // Null for an empty picture or a missing one. Good until the next Advance.
  const Gl::Texture* Find(const Picture& picture);
  const Gl::Texture& White() const { return white_; }
  const Gl::Texture& SoftDisc() const { return softDisc_; }
  const Gl::Texture& Disc() const { return disc_; }

  void Advance(float seconds);
  // The ids that had no file since this was last asked.
  std::set<std::string> TakeMissing() { return std::exchange(missing_, {}); }

 private:
  struct Made {
    std::shared_ptr<const Bitmap> bitmap;  // held so that its address is not reused
    Gl::Texture texture;
  };

  std::optional<Gl::Texture> Load(const std::string& id);

  Gl::Texture white_, softDisc_, disc_;
  AgingCache<std::string, std::optional<Gl::Texture>> loaded_;
  AgingCache<const Bitmap*, Made> made_;
  std::set<std::string> missing_;
};
