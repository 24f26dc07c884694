#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Animation/Ease.h"
#include "Platform/Scene/SceneObject.h"

class Renderer;

// Named parameters that the game sets, and motions that the scene hangs on them. A parameter reads back
// as set whether or not a motion uses it. Deactivating the object rebinds the animator.
class Animator : public Component {
 public:
  using Pose = std::function<void(float)>;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // Starts the clip of that name. A trigger that no clip takes stays set.
  void SetTrigger(std::string_view name);
  // Starts the clip of that name and stops the other clips.
  void Play(std::string_view clip);
  bool IsPlaying(std::string_view clip) const;
  // Back to the first state: parameters at their defaults, clips stopped, the intro from its start.
  void Rebind();

  // Motions, given when the scene is built. They are posed in the order given.
  // pose(weight) as the weight eases between 0 and 1 after a bool.
  Animator& Blend(std::string parameter, float seconds, Pose pose, Ease ease = Ease::InOutQuad);
  // pose(t) from 0 to 1, once or in a loop, after SetTrigger or Play.
  Animator& Clip(std::string name, float seconds, Pose pose, bool loop = false);
  // pose(t) from 0 to 1 each time the object becomes active.
  Animator& Intro(float seconds, Pose pose);
  // pose(t) from 0 to 1 for ever.
  Animator& Loop(float seconds, Pose pose);
  Animator& Default(std::string_view parameter, int value);

  // The bool's eased weight, for a Loop that depends on it.
  float Weight(std::string_view parameter) const;

  std::string controllerName;
  // When set, loops rest while no camera sees this renderer.
  Ref<Renderer> seenThrough;

 private:
  struct Parameter {
    std::string name;
    int value = 0;
    int initial = 0;
  };

  struct Motion {
    enum class Kind { Blend, Clip, Intro, Loop } kind;
    std::string name;
    float speed;
    Pose pose;
    Ease ease = Ease::Linear;
    bool loop = false;
    bool playing = false;
    float value = 0;
  };

  Parameter& Declare(std::string_view name);
  Animator& AddMotion(Motion motion);
  void PoseAtRest();
  bool Advance(Motion& motion, float delta);

  std::vector<Parameter> parameters_;
  std::vector<Motion> motions_;
  bool busy_ = true;
  bool loops_ = false;
};
