/*
 * Collects coloured, textured triangles on the CPU and draws them all in Flush. Begin names the
 * style for the vertices that follow, and Add and AddQuad append to the current run. Flush uploads
 * the vertices once, draws each run with the shader variant its style needs, and empties both
 * lists, so the next batch has to start with Begin again.
 */
#include "Backend/Render/FlatDrawer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// Colours are multiplied by their alpha here, to match the GL_ONE blending in Flush.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// The brush edge keeps a pixel where its distance from the end, in edge widths, exceeds the
// paper's blue value. With uBrushEdge (0.5, 0.2), a pixel at u = 0.4 is 0.5 widths away: it shows
// fully over a paper value of 0.3 and vanishes over 0.6. The texture bias of -0.35 favours a
// sharper mip level.
const char* const kFragment = R"(
uniform sampler2D uPicture;
uniform sampler2D uPaper;
uniform vec2 uWindowTexel;
uniform float uDepthSlack;
uniform vec2 uBrushEdge;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
  oColor = vColor * texture(uPicture, vUv, -0.35);
#ifdef BEHIND_MESHES
  float scene = DistanceOf(texture(uDepth, gl_FragCoord.xy * uWindowTexel).r);
  oColor *= step(DistanceOf(gl_FragCoord.z), scene * uDepthSlack);
#endif
#ifdef BRUSH_EDGE
  float bristle = texture(uPaper, vUv * vec2(1.0, 0.9)).b;
  oColor *= clamp(((uBrushEdge.x - vUv.x) / uBrushEdge.y - bristle) * 9.0, 0.0, 1.0);
#endif
}
)";

// Lets a picture that lies on a mesh show, even where the depth texture is coarser than the window.
float DepthSlack(const View& view) {
  // At equal sizes, a mesh 50 units away hides only what lies beyond 50.02.
  return view.sceneSize == view.windowSize ? 1.0004f : 1 + 3 * view.PixelSize().x;
}

}  // namespace

FlatDrawer::FlatDrawer(const Gl::Texture& paper)
    : paper_(paper), shader_(kVertex, View::kDepthSource + kFragment) {
  glBindVertexArray(layout_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
  Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// Compares with the last run only, because joining an earlier one would change the drawing order:
// styles A, A, B, A make three runs.
void FlatDrawer::Begin(const Style& style) {
  if (runs_.empty() || runs_.back().style != style) runs_.push_back({style});
}

void FlatDrawer::Add(Vec3 position, Vec2 uv, Color color) {
  vertices_.push_back({position, uv, Gl::Pack(color)});
  ++runs_.back().count;
}

// A narrower span cuts the quad instead of squeezing the picture: with 200 pixels across, a span
// of 0.25 to 0.75 covers pixels 50 to 150. The v coordinate runs against up, so the lower edge
// gets v = 1.
void FlatDrawer::AddQuad(Vec3 lowerLeft, Vec3 across, Vec3 up, Color color, Vec2 span) {
  const auto [left, right] = std::pair(span.x, span.y);
  for (const Vec2& at :
       {Vec2(left, 0), Vec2(right, 0), Vec2(right, 1), Vec2(left, 0), Vec2(right, 1), Vec2(left, 1)}) {
    Add(lowerLeft + across * at.x + up * at.y, {at.x, 1 - at.y}, color);
  }
}

void FlatDrawer::Flush(glm::ivec2 windowSize, const View* view, const Gl::Texture* depth) {
  Gl::UseWindow(windowSize);
  glBindVertexArray(layout_.Id());
  buffer_.Fill(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Runs lie end to end in the buffer: counts of 6, 12 and 6 start at 0, 6 and 18.
  size_t first = 0;
  for (const auto& [style, count] : runs_) {
    Use(style, windowSize, view, depth);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
    first += count;
  }
  glDisable(GL_BLEND);
  vertices_.clear();
  runs_.clear();
}

void FlatDrawer::Use(const Style& style, glm::ivec2 windowSize, const View* view, const Gl::Texture* depth) {
  // Without a depth texture there is nothing to compare with, so the flat is drawn unhidden.
  const bool hidden = style.behindMeshes && depth;
  // A width of zero means no ragged edge, and leaving the code out also avoids dividing by it.
  const bool brushed = style.brushEdge.y > 0;
  const Gl::Program& program = shader_.Use({{"BEHIND_MESHES", hidden}, {"BRUSH_EDGE", brushed}});
  program.Set("uToClip",
              style.inWorld ? view->toClip : glm::ortho(0.f, float(windowSize.x), 0.f, float(windowSize.y)));
  program.Set("uPicture", *style.texture, 0);
  if (hidden) {
    view->SetDepth(program, *depth);
    program.Set("uWindowTexel", 1.f / Vec2(windowSize));
    program.Set("uDepthSlack", DepthSlack(*view));
  }
  if (brushed) {
    program.Set("uPaper", paper_, 2);
    program.Set("uBrushEdge", style.brushEdge);
  }
}
