#pragma once

#include <chrono>

struct NetTiming {
  std::chrono::seconds stallLimit{30};
  // How long a frame may wait for the network. A headless game needs some, or its clock outruns the reply.
  std::chrono::milliseconds framePatience{0};
};
