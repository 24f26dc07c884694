#pragma once

#include <pango/pangocairo.h>

#include "Backend/Text/Owned.h"
#include "Platform/Ui/Rect.h"
#include "Platform/Ui/UiDrawList.h"

// A text fitted into its box. Everything is in units from the box's top left corner, y down, so that lines
// break alike at every window size.
class Paragraph {
 public:
  Paragraph(PangoContext* context, const TextRun& run);

  bool Fits() const { return fits_; }
  bool LacksGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0; }
  Rect InkBox() const;
  std::vector<std::string> LineTexts() const;
  void Draw(cairo_t* cairo) const;

 private:
  struct Line {
    PangoLayoutLine* line;
    Vec2 origin;  // the start of its baseline
    float width;
  };

  void SetText();
  void SetSize(float size);
  void Shrink();
  bool IsWithinBox() const;
  float CaretX() const;
  std::vector<Line> Lines() const;

  const TextRun& run_;
  Owned<PangoLayout, g_object_unref> layout_;
  float size_ = 0;
  bool fits_ = true;
};
