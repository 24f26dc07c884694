/*
 * Turns the mesh colours and depth into the finished print in the window. Ink draws lines where
 * the depth bends. When no later effect, smoothing or scaling is wanted, it writes straight to the
 * window; otherwise it fills a buffer, which Blur shrinks and softens if an effect needs that, and
 * Finish combines the results. Whether buffers_ exists is what tells Ink which case it is in, so
 * Draw settles that first.
 */
#include "Backend/Render/PrintPass.h"

#include "Platform/Scene/Time.h"

namespace {

// One triangle covers the window without any vertex data: vertices 0, 1 and 2 land at (-1, -1),
// (3, -1) and (-1, 3), and vUv runs from 0 to 1 over the visible part.
const char* const kCover = R"(
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Where the paper is rough it takes less ink.
const std::string kGrain = R"(
uniform sampler2D uPaper;

vec4 OnPaper(vec3 color) {
  float grain = texelFetch(uPaper, ivec2(gl_FragCoord.xy) & 255, 0).r - 0.5;
  return vec4(color + grain * (0.115 - 0.075 * color), 1.0);
}
)";

// The depth buffer changes evenly across a flat face, so wherever it bends there is an edge: a sharp bend
// is a silhouette, and a slight one a crease, inked more lightly. Each vec4 holds four ways across the pixel,
// and the more of them cross a silhouette, the nearer it runs, which is what makes the line smooth.
const char* const kInk = R"(
uniform sampler2D uColors;
uniform vec2 uTexel;
uniform vec2 uPixelSize;
uniform float uWidth;
in vec2 vUv;
out vec4 oColor;

const vec3 kInk = vec3(42.0, 38.0, 35.0) / 255.0;

float DepthAt(vec2 offset) {
  return texture(uDepth, vUv + offset * uTexel).r;
}

vec4 DepthsAround(float r) {
  return vec4(DepthAt(vec2(r, 0.0)), DepthAt(vec2(0.0, r)), DepthAt(vec2(r, r)), DepthAt(vec2(r, -r)));
}

void main() {
  vec4 color = texture(uColors, vUv);
  float depth = DepthAt(vec2(0.0));
  float divisor = uUnproject.z * depth + uUnproject.w;
  float distance = DistanceOf(depth);
  float toSlope = (uUnproject.x - distance * uUnproject.z) / (divisor * (uPixelSize.x * distance + uPixelSize.y) * uWidth);

  vec4 before = (depth - DepthsAround(-uWidth)) * toSlope;
  vec4 after = (DepthsAround(uWidth) - depth) * toSlope;
  vec2 inside = step(abs(vUv - 0.5), 0.5 - uWidth * uTexel);
  vec4 bend = (after - before) * inside.x * inside.y;
  vec4 gap = bend / (vec4(1.0, 1.0, 1.4, 1.4) + 0.5 * min(abs(before), abs(after)));
  float onEdge = dot(clamp(gap * 0.4 - 0.68, 0.0, 1.0), vec4(0.31));
  float besideEdge = dot(clamp(-gap * 0.4 - 0.68, 0.0, 1.0), vec4(0.19));

  vec2 sine = abs(bend.xy) * inversesqrt((1.0 + before.xy * before.xy) * (1.0 + after.xy * after.xy));
  // A round thing shows no ridges between its facets, but still a line where it meets another.
  sine *= max(vec2(2.0 * color.a - 1.0), step(bend.xy, vec2(0.0)));
  float crease = clamp((max(sine.x, sine.y) - 0.4) * 1.1, 0.0, 0.45) * max(1.0 - 2.5 * besideEdge, 0.0);

  float nearerInk = texture(uColors, vUv - sign(before.xy + after.xy) * uWidth * uTexel).a;
  float ink = max(min(max(onEdge, crease), 1.0) * min(2.0 * color.a, 1.0),
                  besideEdge * besideEdge * min(2.0 * nearerInk, 1.0));

#ifdef OCCLUSION
  vec2 reach = vec2(5.0, 2.0) * uWidth;
  vec2 across = vec2(-reach.y, reach.x);
  vec2 hollow = (2.0 * depth - vec2(DepthAt(reach) + DepthAt(-reach), DepthAt(across) + DepthAt(-across))) * toSlope;
  vec2 occlusion = clamp(hollow * 0.08, 0.0, 1.0) * clamp(2.0 - hollow * 0.03, 0.0, 1.0);
  vec2 inReach = step(abs(vUv - 0.5), 0.5 - reach.x * uTexel);
  color.rgb *= 1.0 - (occlusion.x + occlusion.y) * inReach.x * inReach.y * min(2.0 * color.a, 1.0) * vec3(0.09, 0.085, 0.06);
#endif

  vec3 inked = mix(color.rgb, mix(kInk, color.rgb * 0.3, 0.25), ink);
#ifdef LAST
  oColor = OnPaper(inked);
#else
  oColor = vec4(inked, dot(inked, vec3(0.3, 0.55, 0.15)));
#endif
}
)";

// Averages four points placed diagonally around the pixel. The lightness in alpha is blurred as
// well, and bloom later takes its threshold from it.
const char* const kBlur = R"(
uniform sampler2D uSource;
uniform vec2 uReach;
in vec2 vUv;
out vec4 oColor;

void main() {
  vec2 across = vec2(uReach.x, -uReach.y);
  oColor = 0.25 * (texture(uSource, vUv + uReach) + texture(uSource, vUv - uReach) +
                   texture(uSource, vUv + across) + texture(uSource, vUv - across));
}
)";

const char* const kFinish = R"(
uniform sampler2D uInked;  // its alpha is its lightness
uniform sampler2D uBlurred;
uniform vec2 uTexel;
uniform vec2 uFocus;
uniform mat4 uToLastFrame;
in vec2 vUv;
out vec4 oColor;

// The way to blur so that steps melt and lines stay sharp: further, the longer the steps are.
vec2 AlongEdge() {
  vec2 up = 0.5 * uTexel;
  vec2 down = vec2(up.x, -up.y);
  float rising = texture(uInked, vUv + up).a - texture(uInked, vUv - up).a;
  float falling = texture(uInked, vUv + down).a - texture(uInked, vUv - down).a;
  vec2 along = vec2(falling - rising, rising + falling);
  vec2 size = abs(along);
  return along * (0.45 / (max(min(size.x, size.y), 0.4 * max(size.x, size.y)) + 0.02)) * uTexel;
}

void main() {
  vec2 along = AlongEdge();
#if defined(MOTION_BLUR) || defined(DEPTH_OF_FIELD)
  float depth = texture(uDepth, vUv).r;
#endif
#ifdef MOTION_BLUR
  vec4 last = uToLastFrame * vec4(vec3(vUv, depth) * 2.0 - 1.0, 1.0);
  vec2 smear = clamp((last.xy / last.w * 0.5 + 0.5 - vUv) * 0.06, -1.5 * uTexel, 1.5 * uTexel);
  vec3 color = 0.25 * (texture(uInked, vUv + along + smear).rgb + texture(uInked, vUv - along - smear).rgb +
                       texture(uInked, vUv + 2.5 * smear).rgb + texture(uInked, vUv - 2.5 * smear).rgb);
#else
  vec3 color = 0.5 * (texture(uInked, vUv + along).rgb + texture(uInked, vUv - along).rgb);
#endif

#if defined(BLOOM) || defined(DEPTH_OF_FIELD)
  vec4 blurred = texture(uBlurred, vUv);
#endif
#ifdef DEPTH_OF_FIELD
  color = mix(color, blurred.rgb, 0.7 * clamp((DistanceOf(depth) - uFocus.x) / (uFocus.y - uFocus.x), 0.0, 1.0));
#endif
#ifdef BLOOM
  color += (1.0 - color) * blurred.rgb * vec3(0.2, 0.17, 0.12) * clamp((blurred.a - 0.6) * 3.0, 0.0, 1.0);
#endif
#ifdef GRADING
  // Fuller inks, cool depths, and a sheet that has yellowed toward its corners.
  float lightness = dot(color, vec3(0.3, 0.55, 0.15));
  color = mix(vec3(lightness), color, 1.0 + 0.3 * (1.0 - lightness)) + (1.0 - lightness) * vec3(-0.02, -0.012, 0.012);
  vec2 fromCentre = vUv - 0.5;
  float corner = dot(fromCentre, fromCentre);
  color *= 1.0 - corner * corner * vec3(0.28, 0.4, 0.58);
#endif

  oColor = OnPaper(color);
}
)";

constexpr int kBlurShrink = 3;
constexpr float kHeightForOnePixelLines = 800;

}  // namespace

// Linear sampling matters here, since the blur and the finish read between texels. The + 1 keeps
// the small targets from having a size of zero.
PrintPass::Buffers::Buffers(glm::ivec2 size)
    : inked(size, GL_RGBA8, Gl::Texture::Sampling::Linear),
      small(size / kBlurShrink + 1, GL_RGBA8, Gl::Texture::Sampling::Linear),
      blurred(size / kBlurShrink + 1, GL_RGBA8, Gl::Texture::Sampling::Linear) {}

// The ink and finish sources use the depth texture and DistanceOf without declaring them, so
// kDepthSource has to come first, and kGrain before the code that calls OnPaper.
PrintPass::PrintPass(const Gl::Texture& paper)
    : paper_(paper),
      ink_(kCover, View::kDepthSource + kGrain + kInk),
      blur_(kCover, kBlur),
      finish_(kCover, View::kDepthSource + kGrain + kFinish) {}

void PrintPass::Draw(const View& view, const Gl::Texture& colors, const Gl::Texture& depth, bool smooth) {
  const bool blurs = view.Effect<Bloom>() || view.Effect<DepthOfField>();
  // A pass over the whole window is a fifth of a frame to a software renderer, so the plain print has one.
  if (!smooth && !blurs && !view.Effect<ColorGrading>() && !view.Effect<MotionBlur>() &&
      view.sceneSize == view.windowSize) {
    // Must happen before Ink, which takes missing buffers to mean that it draws to the window.
    buffers_.reset();
    return Ink(view, colors, depth);
  }
  // Reached too when the scene and window sizes differ, as Finish is the step that stretches one
  // to the other.
  if (!buffers_ || buffers_->inked.texture.Size() != view.sceneSize) buffers_.emplace(view.sceneSize);
  Ink(view, colors, depth);
  if (blurs) Blur();
  Finish(view, depth);
}

void PrintPass::Ink(const View& view, const Gl::Texture& colors, const Gl::Texture& depth) {
  buffers_ ? buffers_->inked.Use() : Gl::UseWindow(view.windowSize);
  // LAST adds the paper grain. Without it the shader stores lightness in alpha and leaves the
  // grain to Finish, so it is applied once, at window resolution.
  const Gl::Program& program =
      ink_.Use({{"OCCLUSION", view.Effect<AmbientOcclusion>() != nullptr}, {"LAST", !buffers_}});
  // The alpha of these colours steers the lines: twice alpha, capped at 1, scales silhouettes, and
  // twice alpha minus 1 scales ridges. At 0.75 silhouettes are full and ridges half as strong; at
  // 0.5 ridges vanish.
  program.Set("uColors", colors, 0);
  view.SetDepth(program, depth);
  program.Set("uTexel", 1.f / Vec2(view.sceneSize));
  program.Set("uPaper", paper_, 2);
  program.Set("uPixelSize", view.PixelSize());
  // Lines thicken in whole pixels: a scene 800 high gets 1, 1200 gets 2 and 2160 gets 3. The width
  // is also the distance between depth samples and a divisor in the shader, so it must not reach
  // 0.
  program.Set("uWidth", std::max(std::round(float(view.sceneSize.y) / kHeightForOnePixelLines), 1.f));
  Cover();
}

void PrintPass::Blur() {
  const Gl::Program& program = blur_.Use();
  // Reach is counted in texels of the source, so the same number spreads wider on a smaller
  // picture.
  const auto step = [&](const Gl::Target& from, const Gl::Target& to, float reach) {
    to.Use();
    program.Set("uSource", from.texture, 0);
    program.Set("uReach", reach / Vec2(from.texture.Size()));
    Cover();
  };
  // Two targets of the same small size are needed because a pass cannot read the texture it is
  // drawing into.
  step(buffers_->inked, buffers_->small, 0.75f);
  step(buffers_->small, buffers_->blurred, 0.4f);
}

void PrintPass::Finish(const View& view, const Gl::Texture& depth) {
  // Called whether or not motion blur is on, so that the camera's last matrix is at hand when it
  // is switched on.
  const std::optional<Mat4> toLastFrame = FollowCamera(view);
  const DepthOfField* focus = view.Effect<DepthOfField>();
  Gl::UseWindow(view.windowSize);
  const Gl::Program& program = finish_.Use({{"GRADING", view.Effect<ColorGrading>() != nullptr},
                                            {"BLOOM", view.Effect<Bloom>() != nullptr},
                                            {"MOTION_BLUR", view.Effect<MotionBlur>() != nullptr},
                                            {"DEPTH_OF_FIELD", focus != nullptr}});
  program.Set("uInked", buffers_->inked.texture, 0);
  view.SetDepth(program, depth);
  program.Set("uPaper", paper_, 2);
  // Bound even if Blur did not run; the shader reads it just under BLOOM or DEPTH_OF_FIELD, the
  // two effects that make Draw call Blur.
  program.Set("uBlurred", buffers_->blurred.texture, 4);
  program.Set("uTexel", 1.f / Vec2(view.sceneSize));
  // With the identity each pixel maps back onto itself, so the smear comes out as zero.
  program.Set("uToLastFrame", toLastFrame.value_or(Mat4(1)));
  // Holds the far end at least 0.01 beyond the near one, as the shader divides by their
  // difference: 10 and 10 become 10 and 10.01.
  if (focus) program.Set("uFocus", Vec2(focus->blur.x, std::max(focus->blur.y, focus->blur.x + 0.01f)));
  Cover();
}

// Gives the matrix from this frame's clip space to the last one's, or nothing if there is no
// movement to show. The last frame counts only if it was the one directly before and had the same
// camera, so a cut to another view, or a return from the plain print, does not smear.
std::optional<Mat4> PrintPass::FollowCamera(const View& view) {
  const bool follows = lastCamera_ == &view.camera && lastFrame_ + 1 == Time::FrameCount();
  // The stored state is replaced before any return, or the next frame would compare itself with an
  // old one.
  const Mat4 last = std::exchange(lastToClip_, view.toClip);
  lastCamera_ = &view.camera;
  lastFrame_ = Time::FrameCount();
  if (!follows || last == view.toClip) return std::nullopt;
  // Goes back to the world and forward through the old matrix. The two nearly cancel out, so
  // doubles keep rounding errors from showing up as movement.
  return Mat4(glm::dmat4(last) * glm::inverse(glm::dmat4(view.toClip)));
}

void PrintPass::Cover() const {
  // The cover shader reads no attributes, but a core profile still refuses to draw without a
  // vertex array bound.
  glBindVertexArray(noAttributes_.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}
