#pragma once

#include <vector>

#include "Platform/Render/Renderer.h"

// Scenery that takes colour while a traveller is near and goes back to bare paper once he has left. Each
// change opens a window of four seconds, and the colours move only while a window is open.
class InteractiveItemScript : public Component {
 public:
  enum class DetectionMod { Default, CloseDetection, WalkOnDetection, CloseDetectionParent, Mixed };

  static constexpr int kPawnLayer = 11;

  void Awake() override { renderer_ = TryGet<MeshRenderer>(); }
  void Update() override;

  Routine ToSetColor(float time);
  // Fades this object and its InteractiveChildrenItemScripts toward `alpha`: 0 painted, 1 bare.
  void PeindreEnfants(int alpha);
  void ResetVertexColor();

  DetectionMod detection = DetectionMod::Default;
  float radius = 5;
  // A second's share of the way. CloseDetection colours at fadeWhiteSpeed and whitens at fadeColorSpeed.
  float fadeColorSpeed = 1;
  float fadeWhiteSpeed = 1;
  Vec3 offsetSphereDetection;  // decides the way of the fade, not the opening of the window
  uint32_t layerMask = 1u << kPawnLayer;

  bool needToSetColor = false;  // a window is open
  bool isColored = false;       // a pawn was present when the last one opened
  bool presencePlayer = false;
  // Colours handed in from outside, which replace the mesh's at the next fade; empty when there are none.
  std::vector<Color> vertexcolors;

 private:
  bool DetectPawn(Vec3 offset);
  void FollowPawns();
  void WhitenUnlessWalkedOn();
  void Fade(float alpha, float speed);

  Ref<MeshRenderer> renderer_;
};
