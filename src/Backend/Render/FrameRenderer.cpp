/*
 * Takes one frame from scene to window. Meshes are drawn off-screen and printed to the window,
 * then world flats and screen canvases are gathered and flushed on top. Passes also answers the
 * interface's questions about pictures and texts, so the draw list is built from the same caches
 * that later draw it. Capture draws a fresh frame before it reads the window.
 */
#include "Backend/Render/FrameRenderer.h"

#include "Backend/Render/Flats.h"
#include "Backend/Render/MeshPass.h"
#include "Backend/Render/Paper.h"
#include "Backend/Render/PrintPass.h"
#include "Backend/Text/TextRenderer.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"

class FrameRenderer::Passes : public UiAssets {
 public:
  Vec2 PictureSize(const Picture& picture) override {
    const Gl::Texture* texture = textures.Find(picture);
    return texture ? Vec2(texture->Size()) : Vec2(0);
  }

  TextImage RenderText(const TextRun& run) override { return text.Render(run); }

  void Draw(const Device& device) {
    AgeCaches();
    const std::vector<UiCanvasDraw> canvases = BuildUiDrawList(*this);
    std::optional<View> view;
    if (const Ref<Camera> camera = Camera::Top())
      view.emplace(*camera, device.screenSize, device.RenderScale());

    const bool hasMeshes = view && meshes_.Draw(*view, device.antiAliasing);
    if (hasMeshes) {
      print_.Draw(*view, meshes_.Colors(), meshes_.Depth(), device.antiAliasing > 0);
    } else {
      // The print pass covers the whole window, so a clear is needed just when no mesh was drawn.
      Clear(device.screenSize, view ? view->camera.background : kBlankSheet);
    }
    if (view) AddWorldFlats(*view, canvases, textures, flats_);
    for (const UiCanvasDraw& canvas : canvases) {
      if (!canvas.inWorld) AddCanvas(canvas, textures, flats_);
    }
    // Depth() may be read once MeshPass::Draw has returned true; before that its buffers may not
    // exist, hence the null.
    flats_.Flush(device.screenSize, view ? &*view : nullptr, hasMeshes ? &meshes_.Depth() : nullptr);
  }

  TextureCache textures;
  TextRenderer text;

 private:
  // The same tone as kPaper in the mesh shaders: 241, 230, 207.
  static constexpr Color kBlankSheet = Rgb(0xF1E6CF);

  static void Clear(glm::ivec2 size, Color color) {
    Gl::UseWindow(size);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void AgeCaches() {
    const float seconds = float(std::abs(Time::RealNow() - std::exchange(drawnAt_, Time::RealNow())));
    textures.Advance(seconds);
    meshes_.Advance(seconds);
  }

  // Declared ahead of the passes that take it by reference, as members are built in this order.
  Gl::Texture paper_ = MakePaperTexture();
  MeshPass meshes_{paper_};
  PrintPass print_{paper_};
  FlatDrawer flats_{paper_};
  double drawnAt_ = 0;
};

FrameRenderer::FrameRenderer() : passes_(std::make_unique<Passes>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw() {
  passes_->Draw(Service<Device>());
}

Bitmap FrameRenderer::Capture() {
  Draw();
  const glm::ivec2 size = Service<Device>().screenSize;
  Bitmap bitmap = Bitmap::Blank(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  if (const GLenum error = glGetError()) Log::Error("Drawing failed with OpenGL error {:#x}", error);
  const auto row = [&](int y) { return bitmap.pixels.begin() + ptrdiff_t(y) * size.x * 4; };
  // OpenGL hands over the bottom row first, so rows trade places around the middle: of 5 rows, 0
  // swaps with 4 and 1 with 3, while 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return bitmap;
}

UiAssets& FrameRenderer::Assets() {
  return *passes_;
}

std::set<std::string> FrameRenderer::TakeProblems() {
  std::set<std::string> problems = passes_->text.TakeProblems();
  for (const std::string& id : passes_->textures.TakeMissing()) problems.insert("missing picture: " + id);
  return problems;
}
