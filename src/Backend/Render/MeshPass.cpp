/*
 * Draws the meshes in view as flat blocks of colour, with a depth texture beside them, for the
 * print pass to ink. Draw updates the shadow map first, then fills the scene buffers with opaque
 * meshes, evenly coloured ones before partly painted ones, and lays translucent ones over them
 * from back to front. With multisampling, it all lands in renderbuffers that are copied into the
 * textures at the end. The colour texture's alpha carries ink strength instead of opacity, which
 * shapes the clear value, the blending and both shaders.
 */
#include "Backend/Render/MeshPass.h"

#include "Platform/Scene/Service.h"
#include "Platform/Scene/Time.h"

namespace {

// Paint is 1 minus the mapped alpha, so alpha 0 is fully painted. Without WASH it snaps to 0 or 1
// at each vertex and the sketch is mixed in here. An unlit mesh gets shadow depth -1, later
// clamped to 0, and a full facing of 1. Outline strength is halved where no creases are wanted,
// and creases are gone by a third of the way into the haze. Sway is added last, growing with
// height above the origin, so light and wash stay in place while the mesh moves.
const char* const kVertex = R"(
uniform mat4 uToClip;
uniform mat4 uToShadow;
uniform vec4 uHazePlane;
uniform vec3 uToLight;
uniform float uShadowLift;
uniform float uWind;
uniform float uTranslucent;
out vec4 vColor;  // a: how far it is painted
out vec4 vLight;  // the place in the shadow map, and how squarely it faces the light
out vec2 vAir;    // haze, outline
#ifdef WASH
out vec3 vWash;   // the place on the paper, and the pale tint
#endif

// A sine of period 1, near enough.
float Wave(float x) {
  float t = fract(x) * 2.0 - 1.0;
  return 4.0 * t * (1.0 - abs(t));
}

void main() {
  vec3 world = WorldPosition();
  vec3 normal = WorldNormal();
  vLight.xyz = (uToShadow * vec4(world + normal * uShadowLift, 1.0)).xyz;
  vLight.zw = mix(vec2(-1.0, 1.0), vec2(vLight.z, dot(normal, uToLight)), aAxisY.w);
  vColor = vec4(aColor.rgb * aTint, 1.0 - (aColor.a * aAlphaMap.x + aAlphaMap.y));
  float haze = dot(uHazePlane, vec4(world, 1.0));
  float creased = max(aNormal.w * clamp(1.0 - 3.0 * haze, 0.0, 1.0), uTranslucent);
  vAir = vec2(haze, aAxisX.w * (0.5 + 0.5 * creased));
#ifdef WASH
  vWash = vec3((world.xz + world.y * vec2(0.4, 0.9)) * 0.07, aOrigin.w);
#else
  vColor.a = step(0.5, vColor.a);
  vColor.rgb = mix(Sketch(vColor.rgb), vColor.rgb, max(vColor.a, aOrigin.w));
#endif
  float phase = uWind - world.x * 0.035 - world.z * 0.02;
  float gust = 0.7 * Wave(phase) + 0.3 * Wave(phase * 3.0);
  world.xz += vec2(1.0, 0.35) * gust * aAxisZ.w * max(world.y - aOrigin.y, 0.0);
  gl_Position = uToClip * vec4(world, 1.0);
}
)";

// The offsets in soaked keep the ends clean: paint 0 gives at most -0.02, so bare paper stays dry,
// and paint 1 gives at least 0.28, past both the wet edge and the rim. Between them the blotches
// decide: at paint 0.5 a blotch of 0.5 leaves 0.13, wet and just beyond the rim. Light falls into
// three tones, shade below a facing of 0.17, half tone from 0.22 to 0.57 and full light from 0.61.
// Haze fades the ink along with the colour.
const char* const kFragment = R"(
uniform sampler2DShadow uShadow;
uniform sampler2D uPaper;
uniform vec3 uBackground;
uniform float uShadowBlur;
in vec4 vColor;
in vec4 vLight;
in vec2 vAir;
#ifdef WASH
in vec3 vWash;
#endif
out vec4 oColor;

const vec3 kHalfTone = vec3(0.91, 0.885, 0.88);
const vec3 kShade = vec3(0.73, 0.755, 0.85);
const vec3 kBareHalfTone = vec3(0.975, 0.97, 0.96);
const vec3 kBareShade = vec3(0.84, 0.83, 0.83);

float Ramp(float from, float to, float x) {
  return clamp((x - from) / (to - from), 0.0, 1.0);
}

void main() {
  vec3 color = vColor.rgb;
  float paint = vColor.a;
#ifdef WASH
  // Wet colour runs ahead along the blotches of the paper, and gathers in a darker rim where it stops.
  float soaked = paint * 1.3 - 0.02 - texture(uPaper, vWash.xy).g;
  float wet = Ramp(0.0, 0.03, soaked);
  float rim = wet * (1.0 - Ramp(0.02, 0.12, soaked));
  paint = mix(0.3 * paint, mix(0.72, 1.0, Ramp(0.1, 0.45, soaked + 0.2 * paint)), wet);
  color = mix(Sketch(color), color, mix(vWash.z, 1.0, min(paint + 0.3 * rim, 1.0))) * (1.0 - 0.07 * rim);
#endif
  float sun = Ramp(0.17, 0.22, vLight.w);
#ifdef SHADOWS
  // Scattering the one look-up gives the soft, speckled edge of a wiped block.
  vec2 seed = fract(gl_FragCoord.xy * vec2(0.1031, 0.0973));
  seed += dot(seed, seed.yx + 33.33);
  vec2 scatter = (fract((seed.x + seed.y) * seed) - 0.5) * uShadowBlur;
  sun *= texture(uShadow, vec3(vLight.xy + scatter, clamp(vLight.z, 0.0, 1.0)));
#endif
  vec3 lit = mix(mix(kBareHalfTone, kHalfTone, paint), vec3(1.0), Ramp(0.57, 0.61, vLight.w));
  color *= mix(mix(kBareShade, kShade, paint), lit, sun);
  float haze = clamp(vAir.x, 0.0, 1.0);
  oColor = vec4(mix(color, uBackground, haze), vAir.y * (1.0 - haze));
}
)";

// Unpainted, a thing is the under-drawing of the print: bare paper, with a thin wash of ink where its colour
// will be dark, so that roofs, beams and boats keep their shapes before the colour comes.
const std::string kPaper = R"(
const vec3 kPaper = vec3(241.0, 230.0, 207.0) / 255.0;
const vec3 kInkWash = vec3(0.7, 0.6, 0.52);
vec3 Sketch(vec3 color) {
  float dark = 1.0 - dot(color, vec3(0.3, 0.55, 0.15));
  return kPaper * mix(vec3(1.0), kInkWash, 0.55 * dark);
}
)";
// Seconds for the wind's phase to go from 0 to 1. Wave repeats at every whole number, also at
// three times the phase, so the wrap makes no jump.
constexpr double kWindPeriod = 4.5;

// Keeps meshes outside the camera's sight, since their shadows may still fall into it; Draw
// narrows the list later.
std::vector<const MeshRenderer*> MeshesShownBy(const View& view) {
  std::vector<const MeshRenderer*> meshes;
  for (const Renderer* renderer : LiveSet<Renderer>::All()) {
    if (renderer->kind != Renderer::Kind::Mesh || renderer->color.a <= 0 || !view.Shows(renderer->Object()))
      continue;
    const auto* mesh = static_cast<const MeshRenderer*>(renderer);
    // Dropping renderers without a mesh here lets the sorting and drawing below use GetMesh()
    // unchecked.
    if (mesh->GetMesh() && !mesh->GetMesh()->indices.empty()) meshes.push_back(mesh);
  }
  return meshes;
}

// Copies of a mesh together, for few calls; otherwise near before far. Wide things such as the ground go
// first, so that a software renderer fills them while it is still placing the triangles of the rest.
void SortForDrawing(const View& view, std::vector<const MeshRenderer*>& meshes) {
  // The order of the members is the sort order. The mesh pointer keeps copies together when two
  // meshes have equal ranks, and the renderer pointer settles what is left.
  struct Ranked {
    float meshRank;
    const Mesh* mesh;
    float rank;
    const MeshRenderer* renderer;
    auto operator<=>(const Ranked&) const = default;
  };
  std::vector<Ranked> ranked;
  std::unordered_map<const Mesh*, float> meshRanks;
  for (const MeshRenderer* renderer : meshes) {
    const Bounds bounds = renderer->WorldBounds();
    // Size counts as nearness: ground of 100 by 100 at distance 50 ranks 50 - 800 = -750, ahead of
    // a 1 by 1 crate at distance 5 with 5 - 8 = -3.
    const float rank = view.DistanceTo(bounds.Center()) - 4 * (bounds.Size().x + bounds.Size().z);
    const Mesh* mesh = renderer->GetMesh().get();
    // The first copy met sets the rank of its whole mesh. If copies come with ranks 20 and 5, both
    // get mesh rank 20, and the one with 5 is then drawn first.
    ranked.push_back({meshRanks.try_emplace(mesh, rank).first->second, mesh, rank, renderer});
  }
  std::sort(ranked.begin(), ranked.end());
  std::ranges::transform(ranked, meshes.begin(), &Ranked::renderer);
}

}  // namespace

MeshPass::Multisampled::Multisampled(glm::ivec2 size, int samples)
    : colors(size, GL_RGBA8, samples), depth(size, GL_DEPTH_COMPONENT24, samples) {
  framebuffer.Attach(GL_COLOR_ATTACHMENT0, colors);
  framebuffer.Attach(GL_DEPTH_ATTACHMENT, depth);
}

MeshPass::Buffers::Buffers(glm::ivec2 size, int samples)
    : samples(samples),
      colors(size, GL_RGBA8, Gl::Texture::Sampling::Nearest),
      depth(size, GL_DEPTH_COMPONENT24, Gl::Texture::Sampling::Nearest) {
  // The depth texture joins the plain target so that meshes can be drawn straight into it, or
  // multisampled depth be copied to it.
  colors.framebuffer.Attach(GL_DEPTH_ATTACHMENT, depth);
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // The limit applies to the renderbuffers alone. The samples field keeps the number asked for;
  // were it the limited one, Begin would see a difference and rebuild on every frame.
  if (samples > 1) multisampled.emplace(size, std::min(samples, most));
}

MeshPass::MeshPass(const Gl::Texture& paper)
    : paper_(paper), shader_(kPaper + MeshDrawer::kVertexSource + kVertex, kPaper + kFragment) {}

bool MeshPass::Draw(const View& view, int samples) {
  const Meshes all = MeshesShownBy(view);
  Meshes opaque, translucent;
  for (const MeshRenderer* mesh : all) {
    if (view.camera.Sees(mesh->WorldBounds())) (mesh->color.a < 1 ? translucent : opaque).push_back(mesh);
  }
  // Leaves before Begin, so Colors() and Depth() must not be used after a false.
  if (opaque.empty() && translucent.empty()) return false;

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Comes before Begin, whose framebuffer has to stay bound for the draws that follow. The map
  // gets all meshes, in sight or not, and is created when a camera first asks for shadows.
  if (view.camera.shadowDistance > 0) (shadows_ ? *shadows_ : shadows_.emplace()).Update(view, all, drawer_);
  Begin(view, samples);
  DrawOpaque(view, opaque);
  DrawTranslucent(view, std::move(translucent));
  if (buffers_->multisampled) {
    // Shaders read the textures, not the renderbuffers, so both colour and depth are resolved
    // here.
    buffers_->multisampled->framebuffer.CopyTo(buffers_->colors.framebuffer, {0, 0}, view.sceneSize,
                                               GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Left on, culling could drop the print pass's single triangle, because the front face stays as
  // the last mesh set it.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  return true;
}

void MeshPass::Begin(const View& view, int samples) {
  if (!buffers_ || buffers_->depth.Size() != view.sceneSize || buffers_->samples != samples) {
    buffers_.emplace(view.sceneSize, samples);
  }
  buffers_->colors.Use();
  if (buffers_->multisampled) glBindFramebuffer(GL_FRAMEBUFFER, buffers_->multisampled->framebuffer.Id());
  const Color background = view.camera.background;
  // Alpha 0 means that the empty background takes no ink.
  glClearColor(background.r, background.g, background.b, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void MeshPass::DrawOpaque(const View& view, const Meshes& meshes) {
  Meshes even, washed;
  // Just the partly painted meshes pay for the wash shader, and each group goes through with one
  // program.
  for (const MeshRenderer* mesh : meshes) (drawer_.IsPartlyPainted(*mesh) ? washed : even).push_back(mesh);
  SortForDrawing(view, even);
  SortForDrawing(view, washed);
  DrawWith(view, even, Coat::Even);
  DrawWith(view, washed, Coat::Washed);
}

void MeshPass::DrawTranslucent(const View& view, Meshes meshes) {
  // Negated distance puts the farthest first, as blending needs; the pointer keeps equal distances
  // in a steady order.
  std::ranges::sort(meshes, {}, [&](const MeshRenderer* mesh) {
    return std::pair(-view.DistanceTo(mesh->WorldBounds().Center()), mesh);
  });
  glEnable(GL_BLEND);
  // Colour blends as usual, while alpha is only reduced: ink strength 0.5 behind a surface of
  // opacity 0.4 becomes 0.5 * 0.6 = 0.3. This needs the shader to output the plain opacity, which
  // uTranslucent sees to by forcing creased to 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  // With no depth written, the ink pass finds no edges of translucent meshes, and they do not hide
  // one another.
  glDepthMask(GL_FALSE);
  DrawWith(view, meshes, Coat::Translucent);
  // The mask governs glClear too, so leaving it off would keep the next frame's depth from being
  // cleared.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::DrawWith(const View& view, const Meshes& meshes, Coat coat) {
  if (meshes.empty()) return;
  const Camera& camera = view.camera;
  const bool shadowed = camera.shadowDistance > 0;
  const Gl::Program& program = shader_.Use({{"WASH", coat != Coat::Even}, {"SHADOWS", shadowed}});
  program.Set("uToClip", view.toClip);
  // Rescales distance so that haze is 0 at haze.x and 1 at haze.y: with 50 and 150, a point at 100
  // gets 0.5. The lower limit avoids a division by zero when the two are equal.
  program.Set("uHazePlane", (view.distancePlane - Vec4(0, 0, 0, camera.haze.x)) /
                                std::max(camera.haze.y - camera.haze.x, 0.01f));
  program.Set("uBackground", Vec3(camera.background));
  program.Set("uToLight", -glm::normalize(camera.lightDirection));
  program.Set("uWind", float(std::fmod(Time::Now() / kWindPeriod, 1)));
  program.Set("uTranslucent", float(coat == Coat::Translucent));
  program.Set("uPaper", paper_, 2);
  if (shadowed) {
    program.Set("uShadow", shadows_->Texture(), 3);
    program.Set("uToShadow", shadows_->ToTexture());
    // The shader scatters by half of this either way, so a look-up strays up to 0.65 texels.
    program.Set("uShadowBlur", 1.3f / float(shadows_->Texture().Size().x));
    // Moves the look-up 1.6 texels out along the normal, which keeps a surface from shadowing
    // itself.
    program.Set("uShadowLift", 1.6f * shadows_->TexelSize());
  }
  drawer_.Draw(meshes);
}
