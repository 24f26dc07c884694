/*
 * Turns images and texts into triangles cut to the clip edges, and appends them to the canvas draw
 * given at construction. An image is fitted to its frame, limited by its fill and split into
 * slices; a text is first set as a bitmap. Both end in AddQuad, which cuts the rectangle and
 * extends the last batch or opens another. Clipping is a list of half-planes in canvas space, to
 * which masks, covering pictures and partial fills add in their own copy of the context.
 */
#include "Platform/Ui/Painter.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Platform/Text/Localization.h"

using Layout::Frame;

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSlicePixelsPerUnit = 2;
constexpr int kRoundMaskSides = 40;
constexpr Rect kWhole{Vec2(0), Vec2(1)};

// Keeps what lies to the left of the way from `a` to `b`, both in the frame's own space.
Vec3 Edge(const Frame& frame, Vec2 a, Vec2 b) {
  // The cross product of two homogeneous points is the line through them: for (0, 0) and (1, 0) it
  // is (0, 1, 0), whose dot with (p, 1) is p.y, positive on the left. A mirrored frame swaps the
  // sides, so there the sign is turned back.
  const Vec3 line = glm::cross(Vec3(frame.ToCanvas(a), 1), Vec3(frame.ToCanvas(b), 1));
  return glm::determinant(frame.matrix) < 0 ? -line : line;
}

// Walks the outline once, keeping the vertices on the inner side and adding one where a side
// crosses the edge. A polygon wholly outside comes back empty, and an empty one stays so.
void Cut(std::vector<UiVertex>& polygon, Vec3 edge) {
  const auto side = [&](const UiVertex& vertex) { return glm::dot(edge, Vec3(vertex.position, 1)); };
  if (std::ranges::all_of(polygon, [&](const UiVertex& vertex) { return side(vertex) >= 0; })) return;
  std::vector<UiVertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& a = polygon[i];
    const UiVertex& b = polygon[(i + 1) % polygon.size()];
    if (side(a) >= 0) kept.push_back(a);
    if ((side(a) >= 0) == (side(b) >= 0)) continue;
    // The two distances differ in sign here, so the divisor is not zero; 3 and -1 give t = 0.75.
    const float t = side(a) / (side(a) - side(b));
    kept.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.color});
  }
  polygon = std::move(kept);
}

// Spares the setting of a text that cannot show. It can miss a rectangle that is outside the clip
// but not wholly beyond a single edge; AddQuad then cuts that one to nothing.
bool IsClippedAway(const Frame& frame, const std::vector<Vec3>& clip) {
  return std::ranges::any_of(clip, [&](Vec3 edge) {
    return std::ranges::all_of(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, [&](Vec2 corner) {
      return glm::dot(edge, Vec3(frame.ToCanvas(frame.rect.At(corner)), 1)) < 0;
    });
  });
}

Rect Around(Vec2 center, Vec2 size) {
  return {center - size * 0.5f, center + size * 0.5f};
}

}  // namespace

// Adds to the edges already there, so nested masks intersect. The corners run counter-clockwise
// from (0, 0), because Edge keeps the left; a round mask is a polygon inscribed in the rectangle's
// ellipse.
void Painter::Context::ClipTo(const Frame& frame, bool round) {
  const auto corner = [&](int i) {
    if (!round) return frame.rect.At({i % 4 == 1 || i % 4 == 2, i % 4 >= 2});
    const float angle = kTurn * float(i) / kRoundMaskSides;
    return frame.rect.At(Vec2(std::cos(angle), std::sin(angle)) * 0.5f + 0.5f);
  };
  for (int i = 0; i < (round ? kRoundMaskSides : 4); ++i)
    clip.push_back(Edge(frame, corner(i), corner(i + 1)));
}

void Painter::Paint(const Image& image, Frame frame, Context context) {
  context.tint *= image.color;
  if (context.tint.a <= 0 || image.fillAmount <= 0 || (image.keepAspect && !image.picture)) return;
  if (image.picture && (image.keepAspect || image.covers)) {
    // A missing picture has size zero; the floor of 1 keeps the division finite.
    const Vec2 pixels = glm::max(assets_.PictureSize(image.picture), 1.f);
    const Vec2 ratio = frame.rect.Size() / pixels;
    if (image.covers) context.ClipTo(frame, false);
    // A 100 by 100 picture in a 200 by 100 frame has the ratios 2 and 1: covering draws it 200 by
    // 200, cut to the frame as it was before, while keeping the aspect draws it 100 by 100 in the
    // middle.
    const float scale = image.covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    frame.rect = Around(frame.rect.Center(), pixels * scale);
  }
  if (image.fillAmount < 1) {
    if (image.fillMethod == Image::FillMethod::Clockwise) return PaintClockwise(image, frame, context);
    // A partial fill clips the picture instead of squeezing it, so PaintSlices still gets the full
    // frame.
    Frame filled = frame;
    const bool upward = image.fillMethod == Image::FillMethod::Upward;
    filled.rect.max = frame.rect.At(upward ? Vec2(1, image.fillAmount) : Vec2(image.fillAmount, 1));
    context.ClipTo(filled, false);
  }
  PaintSlices(image, frame, context);
}

// Each half of the dial is convex, and so can be cut out by two edges.
void Painter::PaintClockwise(const Image& image, const Frame& frame, const Context& context) {
  const Vec2 center = frame.rect.Center();
  // Zero turns points up and 0.25 points right. The length does not matter, as Edge takes the
  // endless line through its points.
  const auto hand = [&](float turns) {
    return center + Vec2(std::sin(turns * kTurn), std::cos(turns * kTurn)) * 100.f;
  };
  // An amount of 0.75 draws the right half whole, then the left one from 0.5 to 0.75 turns.
  for (const float from : {0.f, 0.5f}) {
    if (image.fillAmount <= from) break;
    Context half = context;
    half.clip.push_back(Edge(frame, hand(from), center));
    half.clip.push_back(Edge(frame, center, hand(std::min(image.fillAmount, from + 0.5f))));
    PaintSlices(image, frame, half);
  }
}

void Painter::PaintSlices(const Image& image, const Frame& frame, const Context& context) {
  if (image.border <= 0 || !image.picture) return AddQuad(image.picture, frame, kWhole, context);
  const Vec2 size = frame.rect.Size();
  // In a frame of 100 by 30 a border of 20 shrinks to 15, so the rims meet without overlapping,
  // and AddQuad drops the empty middle row.
  const float rim = std::min({image.border, size.x / 2, size.y / 2});
  // A border of 10 units takes 20 pixels, which is 0.2 of a picture 100 pixels wide.
  const Vec2 part = image.border * kSlicePixelsPerUnit / glm::max(assets_.PictureSize(image.picture), 1.f);
  const std::array points{frame.rect.min, frame.rect.min + rim, frame.rect.max - rim, frame.rect.max};
  const std::array parts{Vec2(0), part, 1.f - part, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
      const Rect source{{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}};
      AddQuad(image.picture, {frame.matrix, slice}, source, context);
    }
  }
}

void Painter::Paint(Text& text, Frame frame, const Context& context) {
  // An empty text is still painted while it is edited, for the sake of its caret.
  if ((text.text.empty() && text.caret.index < 0) || text.color.a <= 0) return;
  if (IsClippedAway(frame, context.clip)) return;
  const float density = TextDensity(frame);
  const std::string language(Service<Localization>().Current().code);
  // Whatever is in the run causes a new setting when it changes. Alpha is left out and the box is
  // rounded, so that a fade or a tiny change of size keeps the bitmap.
  const TextImage& image = text.Rendered(
      {text.text, text, Vec3(text.color), glm::round(frame.rect.Size()), density, language, text.caret},
      assets_);
  if (!image.bitmap) return;

  // The offset has y down: (4, 6) at density 2 moves the corner 2 units right and 3 down.
  const Vec2 topLeft = frame.rect.At({0, 1}) + Vec2(image.offset.x, -image.offset.y) / density;
  const Vec2 size = Vec2(image.bitmap->width, image.bitmap->height) / density;
  frame.rect = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
  if (!out_.inWorld) {
    const Vec2 corner = frame.ToCanvas(topLeft);
    frame.matrix[2] += Vec3(glm::round(corner) - corner, 0);  // letters are sharp only on whole pixels
  }
  AddQuad({"", image.bitmap}, frame, kWhole, {context.tint * WithAlpha(kWhite, text.color.a), context.clip});
}

// It changes in steps, so that a text is not set again in every frame of a motion.
float Painter::TextDensity(const Frame& frame) const {
  const float scale = glm::length(Vec2(frame.matrix[1])) / (out_.inWorld ? 1 : density_);
  // A control swollen to 1.04 stays below the limit and its label keeps its bitmap; a scale of 1.2
  // goes up to 1.5.
  const float enlargement = scale < 1.12f ? 1 : std::min(std::ceil(scale * 2) / 2, 3.f);
  if (!out_.inWorld) return density_ * enlargement;
  // In the world the steps are half powers of two: 1.2 becomes about 1.41.
  return std::clamp(std::exp2(std::ceil(std::log2(density_ * enlargement) * 2) / 2), 0.5f, 4.f);
}

void Painter::AddQuad(const Picture& picture, const Frame& frame, Rect part, const Context& context) {
  if (frame.rect.Size().x <= 0 || frame.rect.Size().y <= 0) return;
  std::vector<UiVertex> polygon;
  polygon.reserve(4);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 uv = part.At(corner);
    polygon.push_back({frame.ToCanvas(frame.rect.At(corner)), {uv.x, 1 - uv.y}, context.tint});
  }
  for (const Vec3& edge : context.clip) Cut(polygon, edge);
  if (polygon.size() < 3) return;

  // Only the last batch may grow; joining an earlier one would break the back to front order.
  if (out_.batches.empty() || out_.batches.back().picture != picture) {
    out_.batches.push_back({picture, out_.vertices.size(), 0});
  }
  // A convex polygon stays convex when cut by a line, so a fan from its first vertex fills it: 5
  // vertices give 3 triangles.
  for (size_t i = 2; i < polygon.size(); ++i) {
    out_.vertices.insert(out_.vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    out_.batches.back().count += 3;
  }
}
