/*
 * Sets a text with Pango, paints its ink with Cairo and returns the pixels with their offset from
 * the box's corner. The constructor builds one private set of fonts and one context, which Render
 * and Lines share. Both set the context's language before they make a Paragraph, because the
 * layout is made from that context. Render also notes texts that did not fit or lacked a glyph,
 * and the notes pile up until TakeProblems empties them.
 */
#include "Backend/Text/TextRenderer.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <cstring>
#include <utility>

#include "Backend/Text/Paragraph.h"
#include "Platform/Storage/Content.h"

namespace {

// In pixels, for each side of an image. Larger ink is cut off at the right and bottom, since the
// offset stays as it is.
constexpr int kLargestSide = 4096;

// Only the game's own faces, or the system's would stand in for single letters of a word.
constexpr const char* kFontSet = R"(<fontconfig>
  <dir>/usr/share/fonts/truetype/open-sans</dir>
  <dir>/usr/share/fonts/truetype/vollkorn</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>)";

// Lists the installed faces instead of asking for the best match, because a match would answer
// with some other family when this one is absent.
void RequireFamily(FcConfig* config, const char* family, const char* package) {
  const Owned<FcPattern, FcPatternDestroy> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FAMILY, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), fields.get()));
  if (!found || found->nfont == 0) {
    throw StartupError(fmt::format("The font {} is missing: install the package {}.", family, package));
  }
}

// Cairo's pixels are premultiplied words. Clear ones take the colour that lies at the edge of the letters,
// so that filtering leaves no fringe.
Bitmap ToBitmap(cairo_surface_t* surface, Vec3 edgeColor) {
  // Cairo may still hold back drawing, so it must be flushed before its memory is read directly.
  cairo_surface_flush(surface);
  Bitmap bitmap =
      Bitmap::Blank(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* source = cairo_image_surface_get_data(surface);
  const glm::uvec3 clear(glm::clamp(edgeColor, 0.f, 1.f) * 255.f);
  // One running index serves both images: a row of ARGB32 is exactly four bytes a pixel, with no
  // padding between rows.
  for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
    uint32_t word = 0;
    std::memcpy(&word, source + at, sizeof word);
    const uint32_t alpha = word >> 24;
    // Undoes the premultiplying: a red of 64 under an alpha of 128 becomes 64 * 255 / 128 = 127.
    // An alpha of zero must not reach the division.
    const glm::uvec3 rgb =
        alpha ? glm::uvec3(word >> 16 & 255, word >> 8 & 255, word & 255) * 255u / alpha : clear;
    for (int channel = 0; channel < 3; ++channel) bitmap.pixels[at + channel] = uint8_t(rgb[channel]);
    bitmap.pixels[at + 3] = uint8_t(alpha);
  }
  return bitmap;
}

}  // namespace

// Members are destroyed from the last to the first, so the context goes before its map and the map
// before the configuration.
struct TextRenderer::Fonts {
  Owned<FcConfig, FcConfigDestroy> config{FcConfigCreate()};
  Owned<PangoFontMap, g_object_unref> map;
  Owned<PangoContext, g_object_unref> context;
};

TextRenderer::TextRenderer() : fonts_(std::make_unique<Fonts>()) {
  FcConfig* config = fonts_->config.get();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontSet), FcTrue);
  // Scans the directories named in the set. The checks below would find no family before this.
  FcConfigBuildFonts(config);
  RequireFamily(config, "Open Sans", "fonts-open-sans");
  RequireFamily(config, "Vollkorn", "fonts-vollkorn");
  RequireFamily(config, "Noto Sans CJK JP", "fonts-noto-cjk");
  FcConfigSetCurrent(config);  // or the library would load the system's set as well

  // The FreeType kind is asked for because only a map built on Fontconfig accepts a configuration
  // of its own.
  fonts_->map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts_->map.get()), config);
  fonts_->context.reset(pango_font_map_create_context(fonts_->map.get()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  // Without hinting or rounding, letter widths grow in step with the size instead of snapping to
  // whole pixels, which could move a line break.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(fonts_->context.get(), options.get());
  pango_context_set_round_glyph_positions(fonts_->context.get(), false);
}

TextRenderer::~TextRenderer() = default;

TextImage TextRenderer::Render(const TextRun& run) {
  pango_context_set_language(fonts_->context.get(), pango_language_from_string(run.language.c_str()));
  const Paragraph paragraph(fonts_->context.get(), run);
  // A text with a problem is still drawn. As the notes are a set, drawing it again adds no second
  // line.
  if (!paragraph.Fits()) {
    problems_.insert(fmt::format("clipped text in {}x{}: \"{}\"", run.box.x, run.box.y, run.text));
  }
  if (paragraph.LacksGlyphs()) problems_.insert(fmt::format("missing glyph: \"{}\"", run.text));

  const Rect ink = paragraph.InkBox();
  // Rounds outward to whole pixels: ink from 1.3 to 5.2 units at 2 pixels per unit spans 2.6 to
  // 10.4, so the offset is 2 and the size 11 - 2 = 9. The offset is negative for ink that begins
  // before the box.
  const glm::ivec2 offset(glm::floor(ink.min * run.pixelsPerUnit));
  const glm::ivec2 size = glm::min(glm::ivec2(glm::ceil(ink.max * run.pixelsPerUnit)) - offset, kLargestSide);
  if (size.x <= 0 || size.y <= 0) return {};

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  // Cairo applies the later call to a point first, so points are scaled and then moved. The offset
  // is in pixels and would be scaled too if these two were swapped.
  cairo_translate(cairo.get(), -offset.x, -offset.y);
  cairo_scale(cairo.get(), run.pixelsPerUnit, run.pixelsPerUnit);
  paragraph.Draw(cairo.get());
  // A visible outline lies outside the letters, so its colour is the one that meets the clear
  // pixels.
  const Vec3 edgeColor = run.style.outline.a > 0 ? Vec3(run.style.outline) : run.color;
  return {std::make_shared<const Bitmap>(ToBitmap(surface.get(), edgeColor)), offset};
}

std::vector<std::string> TextRenderer::Lines(const TextRun& run) {
  pango_context_set_language(fonts_->context.get(), pango_language_from_string(run.language.c_str()));
  return Paragraph(fonts_->context.get(), run).LineTexts();
}

std::set<std::string> TextRenderer::TakeProblems() {
  return std::exchange(problems_, {});
}
