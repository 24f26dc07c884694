#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Check/Online/Schedule.h"

namespace {

using namespace std::chrono_literals;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Helper threads that spin, all on one core, so that each waits for it most of the time.
class Crowd {
 public:
  explicit Crowd(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    int core = 0;
    while (!CPU_ISSET(core, &allowed)) ++core;
    for (int i = 0; i < count; ++i) {
      threads_.emplace_back([this, core] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof one, &one);
        while (!done_) {
        }
      });
    }
  }
  ~Crowd() {
    done_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  std::atomic<bool> done_ = false;
  std::vector<std::thread> threads_;
};

// A frame spent asleep on the renderer's threads while they wait for a core is starved; one in which every
// thread sleeps is not.
TEST(ScheduleTest, AFrameAsleepOnHelpersKeptFromACoreIsStarvedAndOneAsleepWithThemIsNot) {
  if (ReadSchedule().ran == 0) GTEST_SKIP() << "the kernel keeps no figures of its scheduling";
  {
    Crowd crowd(3);
    std::this_thread::sleep_for(100ms);
    const Schedule before = ReadSchedule();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(1s);
    const Schedule after = ReadSchedule();
    EXPECT_GE(after.helpers, 3);
    EXPECT_LT(after.waited - before.waited, 0.1) << "the main thread slept";
    EXPECT_TRUE(WasStarved(before, after, Seconds(start))) << WaitedForACore(before, after);
  }
  std::vector<std::thread> sleepers;
  for (int i = 0; i < 3; ++i) sleepers.emplace_back([] { std::this_thread::sleep_for(1500ms); });
  const Schedule before = ReadSchedule();
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(1s);
  const Schedule after = ReadSchedule();
  EXPECT_FALSE(WasStarved(before, after, Seconds(start))) << WaitedForACore(before, after);
  for (std::thread& sleeper : sleepers) sleeper.join();
}

}  // namespace
