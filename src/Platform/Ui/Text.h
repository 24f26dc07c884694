#pragma once

#include <string>

#include "Platform/Ui/Image.h"
#include "Platform/Ui/UiDrawList.h"

// Words set in its object's rectangle.
class Text : public Graphic, public TextStyle {
 public:
  explicit Text(std::string text = {}) : text(std::move(text)) {}

  // The setting of `run`, made again only when it differs from the last.
  const TextImage& Rendered(const TextRun& run, UiAssets& assets);

  std::string text;
  TextCaret caret;

 private:
  TextRun run_;
  TextImage image_;
};
