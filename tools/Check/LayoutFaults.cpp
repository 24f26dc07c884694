#include "Check/LayoutFaults.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Scene/Device.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Painter.h"

using Layout::Enabled;
using Layout::Frame;

namespace {

// The skins that hide what lies under them. Rings, such as the focus skin, leave their middle clear.
constexpr std::string_view kPanelSkins[]{"ui/card",   "ui/plate",  "ui/well", "ui/banner",
                                         "ui/bubble", "ui/button", "ui/field"};
constexpr std::string_view kBubbleSkin = "ui/bubble";
constexpr float kOpaque = 0.6f;        // a fainter panel still lets the words show through
constexpr float kVeil = 0.3f;          // over the whole screen, enough to put what is under it out of play
constexpr float kSlackUnits = 2;       // ink that strays this far is not worth a word
constexpr float kPanelSlackUnits = 6;  // panels have soft, rounded rims
constexpr float kPlateLines = 3;       // how much higher than a line of its words a plate may be
constexpr float kBubbleRimUnits = 10;  // the clear margin around a bubble's picture

struct Drawn {
  const SceneObject* object;
  std::string text;  // empty for a panel
  Rect seen;         // in window pixels from the lower left, as far as masks let it show
  bool bubble = false;
};

Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
  const Vec2 size = Intersection(a, b).Size();
  return size.x > slack && size.y > slack;
}

bool Holds(const Rect& outer, const Rect& inner, float slack) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min - slack)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max + slack));
}

bool IsUnder(const SceneObject& object, const SceneObject& ancestor) {
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (&*above == &ancestor) return true;
  }
  return false;
}

Rect Screen() {
  return {Vec2(0), Vec2(Service<Device>().screenSize)};
}

bool IsPanel(const Image& image, float alpha) {
  return alpha * image.color.a >= kOpaque &&
         std::ranges::find(kPanelSkins, image.picture.id) != std::end(kPanelSkins);
}

// Walks the canvases as the interface draws them, and notes where each text and panel shows.
class Walk {
 public:
  explicit Walk(UiAssets& assets) : assets_(assets) {}

  void Visit(const Canvas& canvas) {
    canvas_ = &canvas;
    // An open list lies over the form it belongs to only until a choice is made.
    const Ref<SceneObject> owner = canvas.Object().Parent();
    if (owner && Enabled<Dropdown>(*owner)) drawn.clear();
    Visit(canvas.Object(), Layout::RootFrame(canvas), {});
  }

  std::vector<Drawn> drawn;

 private:
  static bool Present(const SceneObject& object, Frame& frame, float& alpha) {
    const Transition* transition = Enabled<Transition>(object);
    if (!transition) return object.IsActive();
    const float presence = object.IsActive() && !object.IsActiveInTree() ? 1 : transition->Presence();
    frame.Shift(transition->hiddenOffset * (1 - presence));
    frame.ScaleAboutCenter(Lerp(transition->hiddenScale, 1.f, presence));
    alpha *= presence;
    return presence > 0;
  }

  void Visit(const SceneObject& object, Frame frame, Painter::Context context) {
    if (!Present(object, frame, context.tint.a)) return;
    if (const CanvasGroup* group = Enabled<CanvasGroup>(object)) context.tint.a *= group->alpha;
    if (context.tint.a <= 0 || glm::determinant(frame.matrix) == 0) return;
    if (const Mask* mask = Enabled<Mask>(object)) context.ClipTo(frame, mask->round);
    if (const Image* image = Enabled<Image>(object)) Note(*image, frame, context);
    if (Text* text = Enabled<Text>(object); text && context.tint.a * text->color.a >= kOpaque) {
      NoteLines(*text, frame, context);
    }
    for (const Layout::Element& child : Layout::Children(object, frame))
      Visit(*child.object, child.frame, context);
  }

  void Note(const Image& image, const Frame& frame, const Painter::Context& context) {
    const std::optional<Rect> seen = Seen([&](Painter& painter) { painter.Paint(image, frame, context); });
    if (!seen) return;
    // A veil or a backdrop over the whole screen puts all that was drawn before behind a dialog or a scene.
    if (context.tint.a * image.color.a >= kVeil && Holds(*seen, Screen(), 1)) drawn.clear();
    if (IsPanel(image, context.tint.a))
      drawn.push_back({&image.Object(), {}, *seen, image.picture.id == kBubbleSkin});
  }

  template <class Paint>
  UiCanvasDraw Painted(const Paint& paint) {
    UiCanvasDraw scratch{canvas_->inWorld, canvas_->alwaysOnTop};
    Painter painter(scratch, assets_, Density());
    paint(painter);
    return scratch;
  }

  // Where these points of the canvas show on the screen, if they all do.
  std::optional<Rect> OnScreen(const std::vector<Vec2>& points) const {
    std::optional<Rect> bounds;
    for (const Vec2& at : points) {
      const std::optional<Vec2> point = Layout::CanvasToScreen(*canvas_, at);
      if (!point) return std::nullopt;
      bounds =
          bounds ? Rect{glm::min(bounds->min, *point), glm::max(bounds->max, *point)} : Rect{*point, *point};
    }
    return bounds;
  }

  // Where what `paint` paints shows on the screen, if anywhere.
  template <class Paint>
  std::optional<Rect> Seen(const Paint& paint) {
    std::vector<Vec2> points;
    for (const UiVertex& vertex : Painted(paint).vertices) points.push_back(vertex.position);
    return OnScreen(points);
  }

  // The lines of letters themselves: their picture has room around them, for strokes that reach out of
  // their box, and a paragraph's lines leave its corners clear.
  void NoteLines(Text& text, const Frame& frame, const Painter::Context& context) {
    const std::optional<Rect> seen = Seen([&](Painter& painter) { painter.Paint(text, frame, context); });
    const UiCanvasDraw whole =
        Painted([&](Painter& painter) { painter.Paint(text, frame, {context.tint, {}}); });
    if (!seen || whole.batches.size() != 1 || whole.vertices.size() != 6) return;
    const Quad picture = QuadOf(whole);
    for (const Rect& line : LinesOf(*whole.batches[0].picture.bitmap)) {
      const std::optional<Rect> ink = OnScreen({picture.At(line.min), picture.At({line.max.x, line.min.y}),
                                                picture.At(line.max), picture.At({line.min.x, line.max.y})});
      const Rect shown = ink ? Intersection(*ink, *seen) : Rect{};
      if (glm::all(glm::lessThan(shown.min, shown.max))) drawn.push_back({&text.Object(), text.text, shown});
    }
  }

  // A picture laid on the canvas, by its top left corner and its sides.
  struct Quad {
    Vec2 origin, across, down;
    Vec2 At(Vec2 fraction) const { return origin + fraction.x * across + fraction.y * down; }
  };

  static Quad QuadOf(const UiCanvasDraw& draw) {
    const auto at = [&](Vec2 uv) {
      const auto vertex = std::ranges::find(draw.vertices, uv, &UiVertex::uv);
      return vertex == draw.vertices.end() ? Vec2(0) : vertex->position;
    };
    return {at({0, 0}), at({1, 0}) - at({0, 0}), at({0, 1}) - at({0, 0})};
  }

  // The bands of rows that are not clear, each as wide as its letters, in fractions from the top left.
  static std::vector<Rect> LinesOf(const Bitmap& bitmap) {
    const auto inked = [&](int x, int y) {
      return bitmap.pixels[(size_t(y) * size_t(bitmap.width) + size_t(x)) * 4 + 3] >= 64;
    };
    const Vec2 size(bitmap.width, bitmap.height);
    std::vector<Rect> lines;
    std::optional<glm::ivec4> band;  // left, top, right, bottom
    for (int y = 0; y <= bitmap.height; ++y) {
      int left = bitmap.width, right = -1;
      for (int x = 0; y < bitmap.height && x < bitmap.width; ++x) {
        if (inked(x, y)) left = std::min(left, x), right = std::max(right, x);
      }
      if (right >= 0) {
        band = band ? glm::ivec4(std::min(band->x, left), band->y, std::max(band->z, right), y)
                    : glm::ivec4(left, y, right, y);
      } else if (band) {
        lines.push_back({Vec2(band->x, band->y) / size, Vec2(band->z + 1, band->w + 1) / size});
        band.reset();
      }
    }
    return lines;
  }

  // As the interface sets it, so that each text is found already set.
  float Density() const {
    if (!canvas_->inWorld) return Canvas::ScreenScale();
    const std::optional<Vec2> center = Layout::CanvasToScreen(*canvas_, {0, 0});
    const std::optional<Vec2> beside = Layout::CanvasToScreen(*canvas_, {1, 0});
    return center && beside ? std::max(glm::distance(*center, *beside), 0.01f) : 1;
  }

  UiAssets& assets_;
  const Canvas* canvas_ = nullptr;
};

class Faults {
 public:
  explicit Faults(std::vector<Drawn> drawn)
      : drawn_(std::move(drawn)), screen_(Screen()), slack_(kSlackUnits * Canvas::ScreenScale()) {}

  std::set<std::string> Find() {
    std::vector<const Drawn*> texts;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      const std::string what = Describe(i);
      if (what.empty() || !CheckCover(i, what)) continue;
      CheckEdge(drawn_[i], what);
      if (!drawn_[i].text.empty()) texts.push_back(&drawn_[i]);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      for (size_t j = i + 1; j < texts.size(); ++j) {
        if (texts[i]->object != texts[j]->object && Overlap(texts[i]->seen, texts[j]->seen, slack_))
          found_.insert(fmt::format("labels overlap: \"{}\" and \"{}\"", texts[i]->text, texts[j]->text));
      }
      for (const Drawn& bubble : drawn_) {
        if (bubble.bubble) CheckBubble(*texts[i], bubble);
      }
    }
    return std::move(found_);
  }

 private:
  // A plate is the ground of a label, a line or two high: its words are drawn on it, or after it beside them
  // on the same ground. A card of many words is a background, and what it shows is checked word by word.
  bool Carries(const Drawn& plate, const Drawn& text) const {
    if (plate.seen.Size().y > kPlateLines * text.seen.Size().y) return false;
    if (IsUnder(*text.object, *plate.object)) return true;
    return text.object->Parent() == plate.object->Parent() && Holds(plate.seen, text.seen, slack_);
  }

  // A text by its words and a plate by the words on it. A panel without words is only a background.
  std::string Describe(size_t index) const {
    const Drawn& drawn = drawn_[index];
    if (!drawn.text.empty()) return fmt::format("text \"{}\"", drawn.text);
    for (size_t later = index + 1; later < drawn_.size(); ++later) {
      const Drawn& inside = drawn_[later];
      if (!inside.text.empty() && Carries(drawn, inside)) return fmt::format("plate of \"{}\"", inside.text);
    }
    return {};
  }

  void CheckEdge(const Drawn& drawn, const std::string& what) {
    if (Overlap(drawn.seen, screen_, 0) && !Holds(screen_, drawn.seen, slack_))
      found_.insert(fmt::format("the {} is cut by the screen's edge", what));
  }

  // False when a panel drawn later hides all of it, which a player then does not miss. What lies on a panel
  // is part of it.
  bool CheckCover(size_t index, const std::string& what) {
    const Drawn& drawn = drawn_[index];
    for (size_t later = index + 1; later < drawn_.size(); ++later) {
      const Drawn& panel = drawn_[later];
      if (!panel.text.empty() || IsUnder(*panel.object, *drawn.object) ||
          !Overlap(drawn.seen, panel.seen, slack_))
        continue;
      if (Holds(panel.seen, drawn.seen, 0)) return false;
      if (drawn.text.empty() && !CutsPlate(drawn, panel)) continue;
      found_.insert(fmt::format("the {} is cut by the panel {}", what, panel.object->Name()));
    }
    return true;
  }

  // Panels have soft, rounded rims, and one that is laid beside a plate, or on its face, is meant to be.
  bool CutsPlate(const Drawn& plate, const Drawn& panel) const {
    const float slack = kPanelSlackUnits * Canvas::ScreenScale();
    return Overlap(plate.seen, panel.seen, slack) && !Holds(plate.seen, panel.seen, slack_) &&
           plate.object->Parent() != panel.object->Parent();
  }

  void CheckBubble(const Drawn& text, const Drawn& bubble) {
    const float rim = kBubbleRimUnits * Canvas::ScreenScale();
    const Rect inside{bubble.seen.min + rim, bubble.seen.max - rim};
    if (!IsUnder(*text.object, *bubble.object) && Overlap(text.seen, inside, slack_))
      found_.insert(fmt::format("label on the bubble {}: \"{}\"", bubble.object->Name(), text.text));
  }

  std::vector<Drawn> drawn_;
  Rect screen_;
  float slack_;
  std::set<std::string> found_;
};

}  // namespace

std::set<std::string> FindLayoutFaults(UiAssets& assets) {
  Walk walk(assets);
  for (const Canvas* canvas : Layout::VisibleCanvases()) walk.Visit(*canvas);
  return Faults(std::move(walk.drawn)).Find();
}
