/*
 * Shapes linear progress into eased progress, with input outside 0 to 1 clamped first.
 */
#include "Platform/Animation/Ease.h"

#include <cmath>
#include <numbers>

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // OutExpo's formula gives only about 0.999 at 1, so this makes it arrive exactly.
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::OutBack:
      // Halfway, at t = 0.5, this is already about 1.088.
      return 1 - left * left * (2.70158f * left - 1.70158f);
  }
  return t;
}
