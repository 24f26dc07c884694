#include <gmock/gmock.h>

#include "Server/Accounts/Throttle.h"

namespace {

// Logins turned away before their proof are refunded, and a flood of them names a new e-mail address each
// time.
TEST(ThrottleTest, AttemptsRefundedUnderEverNewKeysKeepNothingAndOthersStaySpent) {
  Throttle throttle({.free = 2, .firstWait = 60, .longestWait = 60, .memory = 3600});
  for (int i = 0; i < 1000; ++i) {
    const std::string key = "nobody" + std::to_string(i);
    ASSERT_EQ(throttle.Take(key, 0), 0);
    throttle.Refund(key);
  }
  EXPECT_EQ(throttle.Keys(), 0);

  EXPECT_EQ(throttle.Take("ann", 0), 0);
  EXPECT_EQ(throttle.Take("ann", 1), 0);
  throttle.Refund("ann");
  EXPECT_EQ(throttle.Keys(), 1);
  EXPECT_EQ(throttle.Take("ann", 2), 0);
  EXPECT_EQ(throttle.Take("ann", 3), 59) << "the attempt not refunded still counts";
}

}  // namespace
