#pragma once

#include "Platform/Scene/SceneObject.h"

class CameraPanoramaScript;
class ParticleSystem;
class SpriteRenderer;

// Brushes the last part named by its animator's "indicePanorama" over the sketch, with the view following
// the brush. It also sets the view's markers as far apart as this screen needs to show both ends, and
// shows the hint about dragging on a screen that is too narrow for the print.
class PanoramaPainting : public Component {
 public:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  int parts = 0;
  float width = 0;  // of the print, in interface units
  Ref<SpriteRenderer> paint;
  Ref<SceneObject> brush, dragHint;
  Ref<ParticleSystem> celebration;
  Ref<SceneObject> start, stop;
  Ref<CameraPanoramaScript> view;

 private:
  void FitToScreen() const;
  void Paint(float progress);
  void FollowBrush() const;
  void Finish();

  int level_ = 0;
  float elapsed_ = 0;
  int strokesHeard_ = 0;
  bool finished_ = false;
};
