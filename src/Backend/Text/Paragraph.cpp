/*
 * Lays out one run of text with Pango and draws it with Cairo. The constructor sets text and font,
 * then wraps and shrinks the run to its box, unless it has a caret: a line being edited keeps its
 * size and scrolls instead. Lines places the baselines by this file's own pitch, and the drawing,
 * the ink box and the line texts build on it.
 */
#include "Backend/Text/Paragraph.h"

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "Backend/Text/Markup.h"

namespace {

// In multiples of the type size. Lines are spaced by these and not by the fonts' own metrics, which differ
// widely between Latin and CJK faces.
constexpr float kLinePitch = 1.28f;
// Counted once for a block, with the pitch added for each further line: three lines at size 20
// take 20 × (1.05 + 2 × 1.28) = 72.2.
constexpr float kLineHeight = 1.05f;
constexpr float kCapitalHeight = 0.7f;
constexpr float kOutlineWidth = 0.2f;

constexpr float kShrinkStep = 0.94f;
constexpr float kCaretWidth = 2;

float FromPango(int length) {
  return float(length) / PANGO_SCALE;
}

bool HasWideLetters(const std::string& text) {
  // Stepping by letters relies on valid UTF-8, and Families passes the run's text as it came.
  if (!g_utf8_validate(text.c_str(), -1, nullptr)) return false;
  for (const char* letter = text.c_str(); *letter != 0; letter = g_utf8_next_char(letter)) {
    if (g_unichar_iswide(g_utf8_get_char(letter))) return true;
  }
  return false;
}

std::string Families(const TextRun& run) {
  // Chinese and Japanese share code points for ideographs that they draw differently, so the
  // language picks the face.
  const char* region = run.language.starts_with("zh") ? "SC" : "JP";
  if (run.style.face != Face::Title) return fmt::format("Open Sans,Noto Sans CJK {}", region);
  // Beside ideographs, Vollkorn's digits look small and raised.
  return HasWideLetters(run.text) ? fmt::format("Noto Serif CJK {},Vollkorn,Open Sans", region)
                                  : fmt::format("Vollkorn,Noto Serif CJK {},Open Sans", region);
}

guint16 Channel(float value) {
  return guint16(Clamp01(value) * 65535);
}

// Takes over the attribute. Where one of the same type already covers part of the range, the new
// one replaces it there, so an inner colour wins over the outer one.
void Insert(PangoAttrList* list, PangoAttribute* attribute, size_t from, size_t to) {
  attribute->start_index = guint(from);
  attribute->end_index = guint(to);
  pango_attr_list_change(list, attribute);
}

// Japanese sets no spaces between words, and may break a line between any two letters; a word kept whole
// reads better, as "パソコン" rather than "パソ" and "コン" on two lines. Breaks stay where the words meet.
void KeepJapaneseWordsWhole(PangoAttrList* list, const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> words(
      icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
  if (U_FAILURE(status)) return;
  const icu::UnicodeString letters = icu::UnicodeString::fromUTF8(text);
  words->setText(letters);
  // Counts UTF-8 bytes, as Pango does, while ICU counts UTF-16 units: "パソコン" is 4 units but 12
  // bytes. It has to advance past the words that get no attribute too.
  size_t from = 0;
  for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
       start = end, end = words->next()) {
    std::string word;
    letters.tempSubString(start, end - start).toUTF8String(word);
    if (letters.countChar32(start, end - start) > 1 && HasWideLetters(word)) {
      PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
      whole->start_index = guint(from);
      whole->end_index = guint(from + word.size());
      pango_attr_list_insert(list, whole);  // not merged with the next word, or the break between them goes
    }
    from += word.size();
  }
}

PangoAttribute* Attribute(const Markup::Span& span) {
  if (span.kind == Markup::Span::Kind::Bold) return pango_attr_weight_new(PANGO_WEIGHT_BOLD);
  if (span.kind == Markup::Span::Kind::Italic) return pango_attr_style_new(PANGO_STYLE_ITALIC);
  return pango_attr_foreground_new(Channel(span.color.r), Channel(span.color.g), Channel(span.color.b));
}

}  // namespace

Paragraph::Paragraph(PangoContext* context, const TextRun& run)
    : run_(run), layout_(pango_layout_new(context)) {
  SetText();
  SetSize(run.style.size);
  if (run.caret.index >= 0) return;
  if (run.style.wraps) pango_layout_set_width(layout_.get(), int(run.box.x * PANGO_SCALE));
  Shrink();
}

void Paragraph::SetText() {
  // Pango needs valid UTF-8, so broken bytes are replaced first.
  const Owned<char, g_free> valid(g_utf8_make_valid(run_.text.data(), gssize(run_.text.size())));
  const Markup markup = run_.style.plain ? Markup{valid.get()} : Markup::Parse(valid.get());
  const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
  pango_attr_list_insert(list.get(), pango_attr_font_features_new("lnum=1"));
  for (const Markup::Span& span : markup.spans) Insert(list.get(), Attribute(span), span.from, span.to);
  if (run_.language.starts_with("ja")) KeepJapaneseWordsWhole(list.get(), markup.text);
  if (const TextCaret& caret = run_.caret; caret.markFrom < caret.markTo) {
    Insert(list.get(), pango_attr_background_new(0xE800, 0xCA00, 0x8C00), caret.markFrom, caret.markTo);
  }
  // Keeps a plain, unwrapped text on one line even if it contains line breaks.
  pango_layout_set_single_paragraph_mode(layout_.get(), run_.style.plain && !run_.style.wraps);
  pango_layout_set_text(layout_.get(), markup.text.data(), int(markup.text.size()));
  // The layout has its own copy of the text and its own reference to the list, so the locals may
  // go.
  pango_layout_set_attributes(layout_.get(), list.get());
}

void Paragraph::SetSize(float size) {
  size_ = size;
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), Families(run_).c_str());
  pango_font_description_set_weight(font.get(),
                                    run_.style.face == Face::Body ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
  // An absolute size is in device units, so the font resolution does not scale it.
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout_.get(), font.get());
}

void Paragraph::Shrink() {
  // A minimum above the normal size must not enlarge the text. From 30 the sizes go 28, 26, 24 and
  // so on, whole numbers until the minimum is reached.
  const float least = std::min(run_.style.minSize, run_.style.size);
  while (!IsWithinBox() && size_ > least) SetSize(std::max(std::floor(size_ * kShrinkStep), least));
  if (IsWithinBox()) return;
  // Breaking inside words is a last resort, allowed only once the smallest size has failed.
  pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
  if (run_.style.plain) {
    const int lines = run_.style.wraps ? std::max(int(run_.box.y / (size_ * kLinePitch)), 1) : 1;
    pango_layout_set_width(layout_.get(), int(run_.box.x * PANGO_SCALE));
    // A negative height is a number of lines to Pango. A box 60 high at size 16 holds 60 / 20.48,
    // so 2 lines, and the rest becomes an ellipsis.
    pango_layout_set_height(layout_.get(), -lines);
    pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
  } else {
    // Tagged text is not cut; the flag records that it did not fit.
    fits_ = false;
  }
}

bool Paragraph::IsWithinBox() const {
  int width = 0;
  pango_layout_get_size(layout_.get(), &width, nullptr);
  const float height =
      size_ * (kLineHeight + kLinePitch * float(pango_layout_get_line_count(layout_.get()) - 1));
  // Half a unit of tolerance keeps rounding from setting off another shrink.
  return FromPango(width) <= run_.box.x + 0.5f && height <= run_.box.y + 0.5f;
}

float Paragraph::CaretX() const {
  PangoRectangle position;
  const int length = int(std::string_view(pango_layout_get_text(layout_.get())).size());
  // The index is in bytes and may lie past the end of the text, so it is held to the length.
  pango_layout_get_cursor_pos(layout_.get(), std::min(run_.caret.index, length), &position, nullptr);
  return FromPango(position.x);
}

std::vector<Paragraph::Line> Paragraph::Lines() const {
  const int count = pango_layout_get_line_count(layout_.get());
  // Negative when the text is too tall; centred text then overflows equally above and below.
  const float spare = run_.box.y - size_ * (kLineHeight + kLinePitch * float(count - 1));
  const float top = spare * float(run_.style.verticalAlign) / 2;
  // Brings the caret just inside the right edge: at 130 in a box 100 wide, the line moves left by
  // 32. Once it scrolls, alignment no longer applies.
  const float scroll = run_.caret.index >= 0 ? std::max(CaretX() + kCaretWidth - run_.box.x, 0.f) : 0;
  std::vector<Line> lines;
  for (int i = 0; i < count; ++i) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout_.get(), i);
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    const float width = FromPango(extent.width);
    const float x = scroll > 0 ? -scroll : (run_.box.x - width) * float(run_.style.align) / 2;
    // The baseline that centres capitals in the line height. At size 20 it lies 17.5 below the
    // top, so capitals 14 high leave 3.5 above and below in a line of 21.
    const float y = top + size_ * ((kLineHeight + kCapitalHeight) / 2 + kLinePitch * float(i));
    lines.push_back({line, {x, y}, width});
  }
  return lines;
}

std::vector<std::string> Paragraph::LineTexts() const {
  const std::string_view text = pango_layout_get_text(layout_.get());
  std::vector<std::string> texts;
  for (const Line& line : Lines())
    texts.emplace_back(text.substr(size_t(line.line->start_index), size_t(line.line->length)));
  return texts;
}

Rect Paragraph::InkBox() const {
  const std::vector<Line> lines = Lines();
  // Even an empty layout has one line, so front and back exist. The allowances are in type sizes
  // and leave room for accents, descenders and the outline.
  Rect box{lines.front().origin - Vec2(0, size_ * 1.2f), lines.back().origin + Vec2(0, size_ * 0.45f)};
  for (const Line& line : lines) {
    box.min.x = std::min(box.min.x, line.origin.x - size_ * 0.3f);
    box.max.x = std::max(box.max.x, line.origin.x + line.width + size_ * 0.3f);
  }
  // A line being edited is cut at its box; any other text may overflow a little, and is reported.
  const float slack = run_.caret.index >= 0 ? 1 : size_ * 4;
  return {glm::max(box.min, -Vec2(slack, size_ * 4)), glm::min(box.max, run_.box + Vec2(slack, size_ * 4))};
}

void Paragraph::Draw(cairo_t* cairo) const {
  const std::vector<Line> lines = Lines();
  // The outline goes under the letters, so only its outer half shows, a tenth of the type size.
  // One stroke for all lines keeps a translucent outline from darkening where letters overlap.
  if (const Color& outline = run_.style.outline; outline.a > 0) {
    for (const Line& line : lines) {
      cairo_move_to(cairo, line.origin.x, line.origin.y);
      pango_cairo_layout_line_path(cairo, line.line);
    }
    cairo_set_source_rgba(cairo, outline.r, outline.g, outline.b, outline.a);
    cairo_set_line_width(cairo, size_ * kOutlineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  cairo_set_source_rgb(cairo, run_.color.r, run_.color.g, run_.color.b);
  for (const Line& line : lines) {
    cairo_move_to(cairo, line.origin.x, line.origin.y);
    pango_cairo_show_layout_line(cairo, line.line);
  }
  if (run_.caret.index >= 0 && run_.caret.lit) {
    // CaretX counts from the start of the line, whose origin already includes the scroll. The
    // caret takes the text colour set above.
    cairo_rectangle(cairo, lines[0].origin.x + CaretX(), lines[0].origin.y - size_ * 0.95f, kCaretWidth,
                    size_ * 1.2f);
    cairo_fill(cairo);
  }
}
