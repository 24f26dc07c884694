#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"

// A text with its tags taken out. Anything else in angle brackets stays as it is written.
struct Markup {
  struct Span {
    enum class Kind { Color, Bold, Italic } kind;
    size_t from;
    size_t to;
    Color color;
  };

  static Markup Parse(std::string_view tagged);

  std::string text;
  std::vector<Span> spans;  // outer ones first
};
