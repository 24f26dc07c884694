/*
 * Simulates connections with queues of timed events: one down to the client of each line, and one
 * up to the server for each connection. Both ends push events with a due time and poll the head of
 * their queue, which comes out once the caller has advanced the clock far enough. Connection
 * numbers only grow, so an old connection is never confused with a new one, and 0 means that a
 * line has none. Delays and time-outs share one random generator, so the order of calls is part of
 * what makes a run repeat.
 */
#include "Platform/Net/MemoryNetwork.h"

#include <algorithm>
#include <utility>

using Kind = TransportEvent::Kind;

class MemoryNetwork::End : public ClientTransport {
 public:
  End(MemoryNetwork& network, int line) : network_(network), line_(line) {}

  void Connect() override { network_.Connect(line_); }
  void Disconnect() override { network_.HangUp(line_); }
  std::optional<TransportEvent> Poll() override { return network_.Pop(network_.lines_[line_].down); }

  double SecondsSinceHeard() const override {
    const std::optional<double>& since = network_.lines_[line_].silentSince;
    // Counts from the cut, also after mending, until a connection is made: cut at 10 and asked at
    // 13, it gives 3.
    return since ? network_.now_ - *since : 0;
  }

  void Send(const Packet& packet) override {
    const ConnectionId connection = network_.lines_[line_].connection;
    // Without a connection the packet is lost silently.
    if (!connection) return;
    network_.Push(network_.up_[connection], network_.Delay(), {Kind::Received, connection, packet});
  }

 private:
  MemoryNetwork& network_;
  int line_;
};

std::unique_ptr<ClientTransport> MemoryNetwork::Client(int line) {
  return std::make_unique<End>(*this, line);
}

void MemoryNetwork::Cut(int number) {
  Line& line = lines_[number];
  line.cut = true;
  // A second cut does not restart the silence.
  if (!line.silentSince) line.silentSince = now_;
  const ConnectionId connection = std::exchange(line.connection, 0);
  if (!connection) return;
  // Packets under way are lost in both directions. Each end then draws its own time-out, so one
  // may notice before the other.
  line.down.clear();
  up_[connection].clear();
  Push(line.down, Timeout(), {Kind::Disconnected});
  Push(up_[connection], Timeout(), {Kind::Disconnected, connection});
}

void MemoryNetwork::NoticeLate(int line) {
  const double due = now_ + Timeout();
  // Only postpones: at time 4 with a time-out of 5, an event due at 7 moves to 9, and one due at
  // 12 stays.
  for (Timed& waiting : lines_[line].down) waiting.due = std::max(waiting.due, due);
}

void MemoryNetwork::Disconnect(ConnectionId connection) {
  // Drops what the server has not yet polled. The client's queue is kept, so earlier packets still
  // reach it before the disconnection.
  up_.erase(connection);
  Line* line = LineOf(connection);
  if (!line) return;
  line->connection = 0;
  Push(line->down, Delay(), {Kind::Disconnected});
}

void MemoryNetwork::Send(ConnectionId connection, const Packet& packet) {
  if (Line* line = LineOf(connection)) Push(line->down, Delay(), {Kind::Received, 0, packet});
}

std::optional<TransportEvent> MemoryNetwork::Poll() {
  for (auto& [connection, queue] : up_) {
    if (auto event = Pop(queue)) return event;
  }
  return std::nullopt;
}

std::size_t MemoryNetwork::Unsent(ConnectionId connection) const {
  std::size_t bytes = 0;
  for (const auto& [number, line] : lines_) {
    if (line.connection != connection) continue;
    for (const Timed& waiting : line.down) bytes += waiting.event.packet.size();
  }
  return bytes;
}

void MemoryNetwork::Connect(int number) {
  // Ends any earlier connection first, so that none of its events reach the client after the new
  // one starts.
  HangUp(number);
  Line& line = lines_[number];
  if (line.cut) return Push(line.down, Timeout(), {Kind::Disconnected});
  line.connection = ++lastConnection_;
  line.silentSince.reset();
  const std::string address = line.address.empty() ? "line " + std::to_string(number) : line.address;
  Push(up_[line.connection], Delay(), {Kind::Connected, line.connection, {}, address});
  Push(line.down, Delay(), {Kind::Connected});
}

void MemoryNetwork::HangUp(int number) {
  Line& line = lines_[number];
  // The client gets no event for its own hang-up. Packets it sent before stay queued, and the
  // server reads them first.
  line.down.clear();
  const ConnectionId connection = std::exchange(line.connection, 0);
  if (connection) Push(up_[connection], Delay(), {Kind::Disconnected, connection});
}

// Null once the connection has ended. Do not ask for 0, which every unconnected line carries.
MemoryNetwork::Line* MemoryNetwork::LineOf(ConnectionId connection) {
  for (auto& [number, line] : lines_) {
    if (line.connection == connection) return &line;
  }
  return nullptr;
}

// An event never overtakes the one before it: only the head of a queue can be due.
void MemoryNetwork::Push(Queue& queue, double delay, TransportEvent event) {
  queue.push_back({now_ + delay, std::move(event)});
}

std::optional<TransportEvent> MemoryNetwork::Pop(Queue& queue) const {
  // A head due at 5 holds back a follower due at 3 until 5.
  if (queue.empty() || queue.front().due > now_) return std::nullopt;
  TransportEvent event = std::move(queue.front().event);
  queue.pop_front();
  return event;
}

double MemoryNetwork::Between(double low, double high) {
  return low + (high - low) * std::generate_canonical<double, 32>(random_);
}
