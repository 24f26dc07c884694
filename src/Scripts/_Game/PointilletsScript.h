#pragma once

#include "Platform/Scene/SceneObject.h"

class NavAgent;
class TrailRenderer;

// The dotted trail: it runs along the road from a pawn to the station its player has tapped.
class PointilletsScript : public Component {
 public:
  void Start() override;
  void Update() override;

  Ref<SceneObject> startPlayer, stationPlayer;
  Ref<NavAgent> agent;
  Ref<TrailRenderer> spline;
};
