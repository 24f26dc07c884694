/*
 * Turns sprites, particles, trails and UI canvases into triangles for a FlatDrawer. AddWorldFlats
 * gathers what the view shows, sorts it from back to front within fixed layers, and passes each
 * item to the function for its kind. Blending depends on that order, since the drawer keeps the
 * order in which things are added. AddCanvas also takes canvases laid out in window pixels, which
 * AddWorldFlats leaves out.
 */
#include "Backend/Render/Flats.h"

#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/Scene/Service.h"

namespace {

// Trails lie on the ground under everything; particles and canvases float over sprites.
enum class Layer { Trails, Sprites, Particles, Canvases, OnTop, CanvasesOnTop };

// One entry to sort, with either a renderer or a canvas set and the other null.
struct Flat {
  Layer layer;
  int order = 0;
  float nearness = 0;
  const Renderer* renderer = nullptr;
  const UiCanvasDraw* canvas = nullptr;
  size_t arrival = 0;  // settles ties the same way in every frame
};

Flat FlatOf(const View& view, const Renderer& renderer) {
  // Negated so that an ascending sort draws far things first: at distances 30 and 5 the values are
  // -30 and -5.
  const float nearness = -view.DistanceTo(renderer.Object().Position());
  if (renderer.kind == Renderer::Kind::Trail) return {Layer::Trails, 0, nearness, &renderer};
  if (renderer.kind == Renderer::Kind::Particles) return {Layer::Particles, 0, nearness, &renderer};
  // Whatever is neither trail nor particles is taken for a sprite, so meshes must be filtered out
  // beforehand, as FlatsInView does.
  const auto& sprite = static_cast<const SpriteRenderer&>(renderer);
  return {sprite.alwaysOnTop ? Layer::OnTop : Layer::Sprites, sprite.order, nearness, &renderer};
}

std::vector<Flat> FlatsInView(const View& view, std::span<const UiCanvasDraw> canvases) {
  std::vector<Flat> flats;
  for (const Renderer* renderer : LiveSet<Renderer>::All()) {
    if (renderer->kind == Renderer::Kind::Mesh || renderer->color.a <= 0 || !view.Shows(renderer->Object()))
      continue;
    if (view.camera.Sees(renderer->WorldBounds())) flats.push_back(FlatOf(view, *renderer));
  }
  for (const UiCanvasDraw& canvas : canvases) {
    if (canvas.inWorld)
      flats.push_back(
          {.layer = canvas.alwaysOnTop ? Layer::CanvasesOnTop : Layer::Canvases, .canvas = &canvas});
  }
  for (size_t i = 0; i < flats.size(); ++i) flats[i].arrival = i;
  // The layer decides first, then the order, then the distance, so a sprite of order 1 covers one
  // of order 0 even from farther away. Canvases all have order and nearness 0 and keep the order
  // in which they were given.
  std::ranges::sort(flats, {}, [](const Flat& flat) {
    return std::tuple(flat.layer, flat.order, flat.nearness, flat.arrival);
  });
  return flats;
}

// The world directions of the screen's right and up.
std::pair<Vec3, Vec3> ScreenAxes(const View& view) {
  // The inverse of a rotation is its transpose, so the first two columns here are the camera's
  // right and up in world space. Taking a Vec3 drops the translation that ends up in the fourth
  // component.
  const Mat4 axes = glm::transpose(view.toCamera);
  return {Vec3(axes[0]), Vec3(axes[1])};
}

void AddSprite(const View& view, const SpriteRenderer& sprite, TextureCache& textures, FlatDrawer& drawer) {
  const Gl::Texture* texture = textures.Find(sprite.picture);
  if (!texture || sprite.shownSpan.y <= sprite.shownSpan.x) return;
  const Mat4& matrix = sprite.Object().Matrix();
  Vec3 across = Vec3(matrix[0]) * sprite.size.x;
  Vec3 up = Vec3(matrix[1]) * sprite.size.y;
  // Only the directions are replaced; the lengths keep the object's scale and the sprite's size.
  if (sprite.facesCamera) {
    across = ScreenAxes(view).first * glm::length(across);
    up = ScreenAxes(view).second * glm::length(up);
  }
  // The edge closes up as the stroke reaches the end of the picture.
  const float edge = std::min(sprite.brushEdge, 2 * (1 - sprite.shownSpan.y));
  drawer.Begin({texture, true, !sprite.alwaysOnTop, edge > 0 ? Vec2(sprite.shownSpan.y, edge) : Vec2(0)});
  // The pivot is a fraction of the full size, so (0.5, 0.5) centres the picture on the object,
  // whatever part of it is shown.
  drawer.AddQuad(Vec3(matrix[3]) - across * sprite.pivot.x - up * sprite.pivot.y, across, up, sprite.color,
                 sprite.shownSpan);
}

void AddParticles(const View& view, const ParticleSystem& system, TextureCache& textures,
                  FlatDrawer& drawer) {
  if (system.Particles().empty()) return;
  // The soft disc stands in when no picture is set; a picture that is set but not found draws
  // nothing.
  const Gl::Texture* texture =
      system.settings.picture ? textures.Find(system.settings.picture) : &textures.SoftDisc();
  if (!texture) return;
  drawer.Begin({texture, true, true});
  const auto [right, up] = ScreenAxes(view);
  for (const ParticleSystem::Particle& particle : system.Particles()) {
    const float angle = glm::radians(particle.angle);
    // The turned axes lie in the screen's plane. An angle of 90 with size 2 gives turn (0, 2), so
    // x becomes 2 up and y becomes 2 to the left, a quarter turn anticlockwise.
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * system.SizeOf(particle);
    const Vec3 x = right * turn.x + up * turn.y;
    const Vec3 y = up * turn.x - right * turn.y;
    // Stepping back half of both axes centres the quad on the particle.
    drawer.AddQuad(particle.position - (x + y) / 2.f, x, y, system.ColorOf(particle));
  }
}

void AddTrail(const TrailRenderer& trail, TextureCache& textures, FlatDrawer& drawer) {
  constexpr float kLift = 0.12f;
  const float radius = trail.DotRadius();
  drawer.Begin({&textures.Disc(), true, true});
  for (const Vec3& dot : trail.Dots()) {
    // An ink rim keeps pale dots readable on the sand of the road.
    for (const auto& [r, color] :
         {std::pair(radius * 1.25f, Rgb(0x2A2623)), std::pair(radius, trail.color)}) {
      // The larger dark disc comes first and the coloured one covers its middle: a radius of 1
      // leaves a rim 0.25 wide.
      drawer.AddQuad(dot + Vec3(-r, kLift, -r), kRight * 2.f * r, kForward * 2.f * r, color);
    }
  }
}

}  // namespace

void AddWorldFlats(const View& view, std::span<const UiCanvasDraw> canvases, TextureCache& textures,
                   FlatDrawer& drawer) {
  for (const Flat& flat : FlatsInView(view, canvases)) {
    // Tested first, because a canvas entry has no renderer to ask for its kind.
    if (flat.canvas) {
      AddCanvas(*flat.canvas, textures, drawer);
    } else if (flat.renderer->kind == Renderer::Kind::Sprite) {
      AddSprite(view, static_cast<const SpriteRenderer&>(*flat.renderer), textures, drawer);
    } else if (flat.renderer->kind == Renderer::Kind::Particles) {
      AddParticles(view, static_cast<const ParticleSystem&>(*flat.renderer), textures, drawer);
    } else {
      AddTrail(static_cast<const TrailRenderer&>(*flat.renderer), textures, drawer);
    }
  }
}

// World canvases go through their matrix, while the others pass their positions on as window
// pixels. A batch whose picture is not found is skipped, and one without a picture uses the white
// texture, so that its vertex colours show unchanged.
void AddCanvas(const UiCanvasDraw& canvas, TextureCache& textures, FlatDrawer& drawer) {
  for (const UiBatch& batch : canvas.batches) {
    const Gl::Texture* texture = batch.picture ? textures.Find(batch.picture) : &textures.White();
    if (!texture) continue;
    drawer.Begin({texture, canvas.inWorld, canvas.inWorld && !canvas.alwaysOnTop});
    for (const UiVertex& vertex : std::span(canvas.vertices).subspan(batch.first, batch.count)) {
      const Vec4 position(vertex.position, 0, 1);
      drawer.Add(canvas.inWorld ? canvas.matrix * position : position, vertex.uv, vertex.color);
    }
  }
}
