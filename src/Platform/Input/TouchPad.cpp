/*
 * Slides a target over the ground by listening to the drag signal while enabled, scaled by a
 * sensitivity per axis that is 1 until set.
 */
#include "Platform/Input/TouchPad.h"

#include "Platform/Input/Input.h"
#include "Platform/Scene/Device.h"

float InputAxes::Sensitivity(const std::string& axis) const {
  const auto found = sensitivities_.find(axis);
  return found == sensitivities_.end() ? 1 : found->second;
}

void TouchPad::OnEnable() {
  Service<Input>().drag.Add(*this, [this](const Gesture& gesture) {
    if (gesture.isOverInterface) return;
    const InputAxes& axes = Service<InputAxes>();
    // Both axes are divided by the height, so a pixel counts the same either way: 108 of 1080 at
    // sensitivity 5 is 0.5.
    const Vec2 slide = gesture.deltaPosition / float(Service<Device>().screenSize.y) *
                       Vec2(axes.Sensitivity("Horizontal"), axes.Sensitivity("Vertical"));
    // Subtracted, so the target moves against the finger; screen y becomes z.
    target->SetLocalPosition(target->LocalPosition() - Vec3(slide.x, 0, slide.y));
  });
}

void TouchPad::OnDisable() {
  Service<Input>().drag.Remove(*this);
}
