#pragma once

#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"

// Copies the screen into the image named "Snapshot_Image".
class SnapshotTestScript : public Component {
 public:
  void TakeAPic();
  // Of that size from the screen's lower left corner.
  Routine TakeSnapshot(int width, int height);
  void ApplyShot();

  Picture snapshot;
};
