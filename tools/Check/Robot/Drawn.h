#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "Platform/Render/Picture.h"
#include "Platform/Ui/Rect.h"

class SceneObject;
class Text;
class Image;

// What the interface draws at this moment, read as the renderer walks it: the canvases in view, and under
// them the elements that are active, not faded to nothing, of some size and at least partly on screen and
// inside their masks. Only texts and images count. It reads the tree and changes nothing in it.
class Drawn {
 public:
  Drawn();

  bool Shows(const SceneObject& element) const { return shown_.contains(&element); }
  // The words of a text that is drawn; none when it is not drawn, or has no text.
  std::optional<std::string> TextOf(const SceneObject& element) const;
  // The picture of an image that is drawn.
  std::optional<Picture> PictureOf(const SceneObject& element) const;

  // Every text drawn, with its words.
  template <class F>
  void ForEachText(F&& visit) const {
    for (const auto& [element, sight] : shown_) {
      if (sight.text) visit(*element, *sight.text);
    }
  }

  struct Sight {
    const Text* text = nullptr;
    const Image* image = nullptr;
  };
  using Sights = std::unordered_map<const SceneObject*, Sight>;

 private:
  Sights shown_;
};
