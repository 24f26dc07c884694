#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Ui/UiDrawList.h"

// Sets text in the game's own fonts.
class TextRenderer {
 public:
  // Throws a StartupError when a font is not installed.
  TextRenderer();
  ~TextRenderer();

  TextImage Render(const TextRun& run);
  // Where the lines of `run` break.
  std::vector<std::string> Lines(const TextRun& run);

  // A line for each text so far that did not fit its box or lacked a glyph; taking them forgets them.
  std::set<std::string> TakeProblems();

 private:
  struct Fonts;

  std::unique_ptr<Fonts> fonts_;
  std::set<std::string> problems_;
};
