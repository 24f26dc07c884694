/*
 * Captures the lower left of the screen into a bitmap and shows it on an image found by name.
 * TakeAPic starts a routine that waits for the end of the frame, stores the shared bitmap and only
 * then applies it.
 */
#include "SceneTests/SnapshotTestScript.h"

#include <algorithm>

#include "Platform/Scene/Device.h"
#include "Platform/Ui/Image.h"

namespace {

Bitmap OpaqueLowerLeft(const Bitmap& screen, int width, int height) {
  Bitmap part = Bitmap::Blank(width, height);
  for (int up = 1; up <= std::min(height, screen.height); ++up) {
    for (int x = 0; x < std::min(width, screen.width); ++x) {
      // Three of a pixel's four bytes are copied, so the fourth stays as Blank set it.
      std::copy_n(&screen.pixels[size_t((screen.height - up) * screen.width + x) * 4], 3,
                  &part.pixels[size_t((height - up) * width + x) * 4]);
    }
  }
  return part;
}

}  // namespace

void SnapshotTestScript::TakeAPic() {
  const glm::ivec2 size = Service<Device>().screenSize;
  StartRoutine(TakeSnapshot(size.x, size.y));
}

Routine SnapshotTestScript::TakeSnapshot(int width, int height) {
  co_await EndOfFrame();
  snapshot.bitmap =
      std::make_shared<const Bitmap>(OpaqueLowerLeft(Service<Device>().captureScreen(), width, height));
  ApplyShot();
}

void SnapshotTestScript::ApplyShot() {
  FindObject("Snapshot_Image")->Get<Image>()->picture = snapshot;
}
