/*
 * Strips bold, italic and colour tags from a text in one pass and records them as spans of byte
 * offsets into what is left. A tag that cannot be applied stays in the text.
 */
#include "Backend/Text/Markup.h"

#include <charconv>
#include <optional>

namespace {

using Kind = Markup::Span::Kind;

constexpr size_t kOpenEnded = std::string::npos;

// "RRGGBB", or with two more digits for opacity.
std::optional<Color> ParseColor(std::string_view digits) {
  uint32_t hex = 0;
  const char* end = digits.data() + digits.size();
  // The whole string has to be hexadecimal. Of eight digits the last two are opacity, so 80 gives
  // 128 / 255, about 0.5.
  if (std::from_chars(digits.data(), end, hex, 16).ptr != end) return std::nullopt;
  if (digits.size() == 8) return Rgb(hex >> 8, float(hex & 255) / 255);
  return digits.size() == 6 ? std::optional(Rgb(hex)) : std::nullopt;
}

bool Open(Markup& markup, Kind kind, Color color = kWhite) {
  markup.spans.push_back({kind, markup.text.size(), kOpenEnded, color});
  return true;
}

// Ends the innermost open span of this kind, so tags may cross, as in <b><i></b></i>. With none
// open it fails, and the tag stays as text.
bool Close(Markup& markup, Kind kind) {
  for (auto span = markup.spans.rbegin(); span != markup.spans.rend(); ++span) {
    if (span->kind != kind || span->to != kOpenEnded) continue;
    span->to = markup.text.size();
    return true;
  }
  return false;
}

bool ApplyTag(Markup& markup, std::string_view tag) {
  constexpr std::string_view kColor = "color=#";
  if (tag == "b") return Open(markup, Kind::Bold);
  if (tag == "i") return Open(markup, Kind::Italic);
  if (tag == "/b") return Close(markup, Kind::Bold);
  if (tag == "/i") return Close(markup, Kind::Italic);
  if (tag == "/color") return Close(markup, Kind::Color);
  const std::optional<Color> color =
      tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt;
  return color && Open(markup, Kind::Color, *color);
}

}  // namespace

Markup Markup::Parse(std::string_view tagged) {
  Markup markup;
  for (size_t at = 0; at < tagged.size(); ++at) {
    const size_t end = tagged[at] == '<' ? tagged.find('>', at) : std::string_view::npos;
    if (end != std::string_view::npos && ApplyTag(markup, tagged.substr(at + 1, end - at - 1))) {
      at = end;
    } else {
      // Only the bracket is copied and the scan goes on right behind it, so the real tag in "<x
      // <b>" is still found.
      markup.text += tagged[at];
    }
  }
  // A span left open runs to the end of the text.
  for (Span& span : markup.spans) span.to = std::min(span.to, markup.text.size());
  return markup;
}
