/*
 * Pins down the axis, angle and rotation order conventions by turning unit vectors.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Math.h"

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Space, IsLeftHandedWithAnglesAppliedZThenXThenY) {
  ExpectNear(Euler(0, 90, 0) * kForward, kRight);
  ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
  ExpectNear(Euler(0, 0, 90) * kRight, kUp);
  // Z turns right to up, X turns up to forward, and Y turns forward to right, back where it began.
  ExpectNear(Euler(90, 90, 90) * kRight, kRight);
  ExpectNear(EulerAngles(Euler(20, -130, 45)), {20, -130, 45});
  ExpectNear(LookRotation({3, 0, 4}) * kForward, {0.6f, 0, 0.8f});
  ExpectNear(LookRotation(kUp) * kForward, kUp);
}

}  // namespace
