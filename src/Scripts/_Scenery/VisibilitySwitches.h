#pragma once

#include "Platform/Render/Renderer.h"

// Components that rest another component of their object while no camera sees it.

class Animator;
class InteractiveChildrenItemScript;
class InteractiveItemScript;
class RotationYScript;

// Painted scenery also rests before the match and while the camera travels between two days.
class PlaceOptimizationScript : public Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  Ref<InteractiveItemScript> itemscript;
  Ref<MeshRenderer> mesh;
};

// The same for a child mesh, which first finishes a running fade.
class PlaceChildrenOptimizationScript : public Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  Ref<InteractiveChildrenItemScript> itemscript;
  Ref<MeshRenderer> mesh;
};

class AnimatorOptimizationScript : public Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  Ref<Animator> anim;
  Ref<MeshRenderer> mesh;
};

class RotationSwitch : public Component {
 public:
  Ref<RotationYScript> rotscript;
  Ref<MeshRenderer> mesh;

 protected:
  void Watch(const SceneObject& seen);
  void Switch() const;
};

// Watches "bat_mer", under the object's first child.
class RotationBateauOptimizationScript : public RotationSwitch {
 public:
  void Awake() override { Watch(*Object().Child(0).Find("bat_mer")); }
  void Update() override { Switch(); }
};

class RotationCloudOptimizationScript : public RotationSwitch {
 public:
  void Awake() override { Watch(Object()); }
  void FixedUpdate() override { Switch(); }
};

class RotationCochonOptimizationScript : public RotationSwitch {
 public:
  void Awake() override { Watch(*Object().Find("Cochons")); }
  void FixedUpdate() override { Switch(); }
};
