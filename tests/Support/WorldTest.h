#pragma once

#include <gmock/gmock.h>

#include "Check/Sandbox.h"

// A test with a running world, which fails if an error is left in `errors`.
class WorldTest : public ::testing::Test, public Sandbox {
 protected:
  using Sandbox::Run;

  void TearDown() override { EXPECT_THAT(errors, ::testing::IsEmpty()); }
};
