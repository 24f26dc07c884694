#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "Platform/Net/Transport.h"

// A network inside one process, on a clock that the caller advances. Delays come from the seed, so a run
// repeats exactly. Its ends may live on different threads as long as only one runs at a time.
class MemoryNetwork : public ServerTransport {
 public:
  struct Timing {
    double shortestDelay = 0;
    double longestDelay = 0;
    double shortestTimeout = 5;  // until an end notices that its line is cut
    double longestTimeout = 5;
  };

  MemoryNetwork() : MemoryNetwork(0, {}) {}
  MemoryNetwork(unsigned seed, Timing timing) : random_(seed), timing_(timing) {}

  // The transport of the machine numbered `line`. It must not outlive the network.
  std::unique_ptr<ClientTransport> Client(int line);

  void Advance(double seconds) { now_ += seconds; }
  double Now() const { return now_; }

  // Loses whatever is on its way, and refuses connections until the line is mended.
  void Cut(int line);
  void Mend(int line) { lines_[line].cut = false; }
  // The end of `line` was not running when its line was cut: it learns of the cut by a time-out from now.
  void NoticeLate(int line);
  // Where the service sees the line come from; each line has an address of its own unless told otherwise.
  void SetAddress(int line, std::string address) { lines_[line].address = std::move(address); }

  void Disconnect(ConnectionId connection) override;
  void Send(ConnectionId connection, const Packet& packet) override;
  std::optional<TransportEvent> Poll() override;
  std::size_t Unsent(ConnectionId connection) const override;

 private:
  class End;

  struct Timed {
    double due;
    TransportEvent event;
  };
  using Queue = std::deque<Timed>;

  struct Line {
    bool cut = false;
    std::optional<double> silentSince;  // from a cut to the next connection
    ConnectionId connection = 0;
    Queue down;
    std::string address;
  };

  void Connect(int line);
  void HangUp(int line);
  Line* LineOf(ConnectionId connection);
  void Push(Queue& queue, double delay, TransportEvent event);
  std::optional<TransportEvent> Pop(Queue& queue) const;
  double Delay() { return Between(timing_.shortestDelay, timing_.longestDelay); }
  double Timeout() { return Between(timing_.shortestTimeout, timing_.longestTimeout); }
  double Between(double low, double high);

  std::mt19937 random_;
  Timing timing_;
  double now_ = 0;
  ConnectionId lastConnection_ = 0;
  std::map<int, Line> lines_;
  std::map<ConnectionId, Queue> up_;
};
