/*
 * Gives widgets their movement: EaseIn fills in a Transition, while the others hand callbacks to
 * an Animator. Ensure reuses a component that is already there, so several effects can share one
 * Animator. Pop in ShowWhile, BounceOn and Pulse all set the local scale outright, so on one
 * element the last to run wins.
 */
#include <cmath>
#include <numbers>

#include "Platform/Animation/Animator.h"
#include "Scenes/Widgets/Widgets.h"

namespace Ui {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kShowSeconds = 0.3f;

struct HiddenPose {
  float scale = 1;
  Vec2 offset;
};

HiddenPose PoseOf(Motion motion) {
  constexpr float kSlide = 72;
  switch (motion) {
    case Motion::Pop:
      return {0.88f};
    case Motion::FromLeft:
      return {1, {-kSlide, 0}};
    case Motion::FromRight:
      return {1, {kSlide, 0}};
    case Motion::FromTop:
      return {1, {0, kSlide}};
    case Motion::FromBottom:
      return {1, {0, -kSlide}};
    // The remaining motions neither scale nor slide, so just the alpha changes.
    default:
      return {};
  }
}

template <class T>
T& Ensure(SceneObject& object) {
  const Ref<T> existing = object.TryGet<T>();
  return existing ? *existing : object.Add<T>();
}

}  // namespace

SceneObject& EaseIn(SceneObject& element, Motion motion) {
  Transition& transition = Ensure<Transition>(element);
  transition.hiddenScale = PoseOf(motion).scale;
  transition.hiddenOffset = PoseOf(motion).offset;
  return element;
}

void ShowWhile(SceneObject& animated, std::string parameter, SceneObject& element, Motion motion,
               bool inverted) {
  const auto pose = [group = Ref(Ensure<CanvasGroup>(element)), hidden = PoseOf(motion),
                     inverted](float weight) {
    const float shown = inverted ? 1 - weight : weight;
    group->alpha = shown;
    // From half shown downward, presses pass through an element that is fading out.
    group->blocksPointer = shown > 0.5f;
    // Motions that do not scale leave the scale alone, free for another effect.
    if (hidden.scale != 1) group->Object().SetLocalScale(Lerp(hidden.scale, 1.f, shown));
    if (hidden.offset != Vec2()) group->Object().SetLocalPosition(Vec3(hidden.offset * (1 - shown), 0));
  };
  // Takes the pose of weight 0 at once, without waiting for the Animator; an inverted element thus
  // starts fully shown.
  pose(0);
  Ensure<Animator>(animated).Blend(std::move(parameter), kShowSeconds, pose);
}

void ShowWhile(SceneObject& element, std::string parameter, Motion motion) {
  ShowWhile(element, std::move(parameter), element, motion);
}

void BounceOn(SceneObject& element, std::string trigger) {
  Ensure<Animator>(element).Clip(std::move(trigger), 0.35f, [&element](float t) {
    // Swells to about 1.105 at a quarter of the time, dips to 0.965 at three quarters and ends at
    // exactly 1.
    element.SetLocalScale(1 + 0.14f * std::sin(t * 2 * kPi) * (1 - t));
  });
}

void Pulse(SceneObject& element, float amount) {
  Ensure<Animator>(element).Loop(1.4f, [&element, amount](float t) {
    // Runs from 1 up to 1 + amount and back, so the loop has no jump.
    element.SetLocalScale(1 + amount * (0.5f - 0.5f * std::cos(t * 2 * kPi)));
  });
}

}  // namespace Ui
