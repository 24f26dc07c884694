/*
 * Turns named integer parameters into poses by moving each motion's value a little every frame and
 * handing it to the motion's callback. Setters only change state and raise busy_; the callbacks
 * run from LateUpdate, or from PoseAtRest when the object is enabled or rebound. Once a pass finds
 * nothing left to move, busy_ stays down and LateUpdate returns early, unless there are loops to
 * keep turning.
 */
#include "Platform/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Time.h"

namespace {

// A motion of 0.25 seconds gets speed 4. The floor keeps zero seconds from dividing by zero.
float PerSecond(float seconds) {
  return 1 / std::max(seconds, 1e-4f);
}

}  // namespace

void Animator::OnEnable() {
  PoseAtRest();
}

void Animator::OnDisable() {
  // Disabling only the component keeps its state; the rebind is for an object that has become
  // inactive, so that its intro starts afresh next time.
  if (!Object().IsActiveInTree()) Rebind();
}

void Animator::LateUpdate() {
  // Visibility matters only when nothing else is under way: while busy_ is set, loops advance
  // unseen too.
  if (!busy_ && (!loops_ || (seenThrough && !seenThrough->IsVisible()))) return;
  const float delta = Time::Delta();
  // Cleared before the pass, so that a pose callback that sets a parameter can raise it again for
  // the next frame.
  busy_ = false;
  for (Motion& motion : motions_) busy_ |= Advance(motion, delta);
}

// True while the motion has somewhere to get to.
bool Animator::Advance(Motion& motion, float delta) {
  using enum Motion::Kind;
  const float step = motion.speed * delta;
  if (motion.kind == Blend) {
    const float goal = float(GetBool(motion.name));
    if (motion.value == goal) return false;
    motion.value = MoveTowards(motion.value, goal, step);
    motion.pose(Eased(motion.ease, motion.value));
    return true;
  }
  if (!motion.playing) return false;
  // A loop carries the excess over, so 0.9 plus a step of 0.25 gives 0.15; other motions stop at
  // exactly 1 and so reach their final pose.
  motion.value = motion.loop ? std::fmod(motion.value + step, 1.f) : std::min(motion.value + step, 1.f);
  motion.playing = motion.loop || motion.value < 1;
  motion.pose(motion.value);
  // A Loop never counts as busy, or the visibility test in LateUpdate could not let it rest. A
  // looping Clip does count.
  return motion.kind != Loop;
}

void Animator::PoseAtRest() {
  using enum Motion::Kind;
  for (const Motion& motion : motions_) {
    if (motion.kind == Blend) {
      motion.pose(Eased(motion.ease, motion.value));
    } else if (motion.playing) {
      motion.pose(motion.value);
    }
  }
}

Animator::Parameter& Animator::Declare(std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  // The reference holds only until another new name is declared, which may move the vector's
  // elements.
  return found != parameters_.end() ? *found : parameters_.emplace_back(std::string(name));
}

void Animator::SetInteger(std::string_view name, int value) {
  // Setting the value it already has does not wake a resting animator.
  busy_ |= std::exchange(Declare(name).value, value) != value;
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  return found != parameters_.end() ? found->value : 0;
}

void Animator::SetTrigger(std::string_view name) {
  bool taken = false;
  for (Motion& motion : motions_) {
    if (motion.kind != Motion::Kind::Clip || motion.name != name) continue;
    motion.value = 0;
    motion.playing = busy_ = taken = true;
  }
  if (!taken) SetBool(name, true);
}

void Animator::Play(std::string_view clip) {
  for (Motion& motion : motions_) {
    if (motion.kind == Motion::Kind::Clip) motion.playing = false;
  }
  SetTrigger(clip);
}

bool Animator::IsPlaying(std::string_view clip) const {
  return std::ranges::any_of(motions_,
                             [&](const Motion& motion) { return motion.playing && motion.name == clip; });
}

void Animator::Rebind() {
  using enum Motion::Kind;
  // Parameters go back first, because the blends below take their values from them.
  for (Parameter& parameter : parameters_) parameter.value = parameter.initial;
  for (Motion& motion : motions_) {
    motion.playing = motion.kind == Intro || motion.kind == Loop;
    motion.value = motion.kind == Blend ? float(GetInteger(motion.name)) : 0;
  }
  busy_ = true;
  if (IsLive()) PoseAtRest();
}

Animator& Animator::AddMotion(Motion motion) {
  loops_ |= motion.kind == Motion::Kind::Loop;
  // A blend whose parameter is already set starts at that value instead of easing towards it.
  if (motion.kind != Motion::Kind::Clip) motion.value = float(GetInteger(motion.name));
  motions_.push_back(std::move(motion));
  busy_ = true;
  return *this;
}

Animator& Animator::Blend(std::string parameter, float seconds, Pose pose, Ease ease) {
  return AddMotion({Motion::Kind::Blend, std::move(parameter), PerSecond(seconds), std::move(pose), ease});
}

Animator& Animator::Clip(std::string name, float seconds, Pose pose, bool loop) {
  return AddMotion(
      {Motion::Kind::Clip, std::move(name), PerSecond(seconds), std::move(pose), Ease::Linear, loop});
}

Animator& Animator::Intro(float seconds, Pose pose) {
  return AddMotion({Motion::Kind::Intro, "", PerSecond(seconds), std::move(pose), Ease::Linear, false, true});
}

Animator& Animator::Loop(float seconds, Pose pose) {
  return AddMotion({Motion::Kind::Loop, "", PerSecond(seconds), std::move(pose), Ease::Linear, true, true});
}

Animator& Animator::Default(std::string_view parameter, int value) {
  Parameter& declared = Declare(parameter);
  declared.value = declared.initial = value;
  for (Motion& motion : motions_) {
    if (motion.name == parameter) motion.value = float(value);
  }
  return *this;
}

// Without a blend of that name the weight jumps between 0 and 1.
float Animator::Weight(std::string_view parameter) const {
  for (const Motion& motion : motions_) {
    if (motion.kind == Motion::Kind::Blend && motion.name == parameter)
      return Eased(motion.ease, motion.value);
  }
  return float(GetBool(parameter));
}
