#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "Check/LocalServer.h"

// On a thread of its own until it is stopped: opens a TLS connection to a local server's accounts from
// `from`, says a request's first line and then one header line every two seconds, and opens another whenever
// the server cuts it.
class SlowClient {
 public:
  SlowClient(const LocalServer& server, std::string from);
  ~SlowClient();
  SlowClient(const SlowClient&) = delete;
  SlowClient& operator=(const SlowClient&) = delete;

  // Within two seconds or so, it lets go; Join waits for that.
  void Stop() { stop_ = true; }
  void Join();
  // How often the server cut a connection or refused one, and the longest that one lasted.
  int Cuts() const { return cuts_; }
  double LongestHeldS() const { return longestHeld_; }
  // Whether a connection is open and has said its first line.
  bool Holds() const { return holds_; }

 private:
  void HoldOne(struct ssl_ctx_st* context);

  const LocalServer& server_;
  const std::string from_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> cuts_ = 0;
  std::atomic<double> longestHeld_ = 0;
  std::atomic<bool> holds_ = false;
  std::thread thread_;
};
