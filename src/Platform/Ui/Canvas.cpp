/*
 * Measures the window in canvas units and times how elements ease in and out. MarkDrawn notes the
 * last frame in which a shown Transition was drawn; OnEnable and OnDisable compare it with the
 * current frame to decide whether an ease has to start, and Presence turns the stored times into a
 * fraction.
 */
#include "Platform/Ui/Canvas.h"

#include "Platform/Animation/Ease.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"

namespace {

constexpr float kEaseInSeconds = 0.2f;
constexpr float kEaseOutSeconds = 0.12f;

Vec2 WindowSize() {
  // At least 1 each way, so that ScreenScale is above 0 and ScreenSize can divide by it.
  return glm::max(Vec2(Service<Device>().screenSize), 1.f);
}

}  // namespace

void Canvas::OnEnable() {
  LiveSet<Canvas>::Enter(*this);
}

void Canvas::OnDisable() {
  LiveSet<Canvas>::Leave(*this);
}

float Canvas::ScreenScale() {
  const Vec2 ratio = WindowSize() / kReferenceSize;
  // A window of 2560 by 1080 has ratios 2 and 1.5; the scale is 1.5 and ScreenSize about 1707 by
  // 720.
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() {
  return WindowSize() / ScreenScale();
}

void Transition::OnEnable() {
  shown_ = true;
  // Hidden and shown again between two drawings, it was never seen to leave.
  if (Time::FrameCount() - drawnInFrame_ > 1) arrivedAt_ = Time::RealNow();
}

void Transition::OnDisable() {
  shown_ = false;
  // If it was not being drawn, there is nothing to ease out: counted from -1, the ease is already
  // over and Presence gives 0.
  leftAt_ = Time::FrameCount() - drawnInFrame_ <= 1 ? Time::RealNow() : -1;
}

float Transition::Presence() const {
  if (shown_) return Eased(Ease::OutQuad, Clamp01(float(Time::RealNow() - arrivedAt_) / kEaseInSeconds));
  return 1 - Clamp01(float(Time::RealNow() - leftAt_) / kEaseOutSeconds);
}

void Transition::MarkDrawn() {
  if (shown_) drawnInFrame_ = Time::FrameCount();
}
