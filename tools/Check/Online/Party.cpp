/*
 * Runs one whole game per thread but lets only one of them move at a time. Each thread waits in
 * Take, steps a few frames and hands the baton on through PassOn, which gives the network and the
 * service their share at the end of a round. The baton also guards failure_ and the finished
 * flags: they are plain members, touched by the thread whose turn it is, or by Play once all have
 * joined.
 */
#include "Check/Online/Party.h"

#include "Backend/Net/EnetTransport.h"
#include "Platform/Net/RoomClient.h"

namespace {

constexpr int kFramesAtATime = 3;
constexpr MemoryNetwork::Timing kTiming{
    .shortestDelay = 0.005, .longestDelay = 0.4, .shortestTimeout = 6, .longestTimeout = 10};

// Not a std::exception, so Run can tell it from a failure of its own peer.
struct CalledOff {};

// Game time runs far ahead of real time here, so the game stands still until the server has answered.
class PatientTransport : public ClientTransport {
 public:
  explicit PatientTransport(std::unique_ptr<ClientTransport> real) : real_(std::move(real)) {}

  void Connect() override {
    real_->Connect();
    awaiting_ = true;
  }

  void Disconnect() override {
    real_->Disconnect();
    awaiting_ = false;
  }

  void Send(const Packet& packet) override {
    real_->Send(packet);
    const auto request = Protocol::DecodeRequest(packet);
    inLobby_ = IsOneOf<Protocol::JoinLobby>(*request);
    // Or-ed in, so a request outside this list does not cancel a wait already begun.
    awaiting_ |= IsOneOf<Protocol::Hello, Protocol::CreateRoom, Protocol::JoinRoom, Protocol::JoinRandomRoom,
                         Protocol::Relay>(*request);
  }

  std::optional<TransportEvent> Poll() override {
    // The lobby's list comes when the server's own clock says so.
    if (inLobby_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::optional<TransportEvent> event;
    while (!(event = real_->Poll()) && awaiting_) std::this_thread::sleep_for(std::chrono::microseconds(200));
    awaiting_ = false;
    return event;
  }

 private:
  template <class... Kinds>
  static bool IsOneOf(const Protocol::Request& request) {
    return (std::holds_alternative<Kinds>(request) || ...);
  }

  std::unique_ptr<ClientTransport> real_;
  bool awaiting_ = false;
  bool inLobby_ = false;
};

}  // namespace

void Party::Baton::Give() {
  std::unique_lock lock(mutex_);
  isHere_ = true;
  lock.unlock();
  given_.notify_one();
}

void Party::Baton::Take() {
  std::unique_lock lock(mutex_);
  // Tests and clears the flag under the lock, so a Give that came before Take is not lost.
  given_.wait(lock, [this] { return std::exchange(isHere_, false); });
}

Party::Party(uint64_t seed)
    : network(unsigned(seed), kTiming),
      seed_(seed),
      service_(network, Protocol::kGameVersion, unsigned(seed)) {}

void Party::Play() {
  for (int number = 0; number < std::ssize(peers_); ++number) {
    peers_[number].thread = std::jthread([this, number] { Run(number); });
  }
  peers_.front().turn.Give();
  for (Peer& peer : peers_) peer.thread.join();
  if (failure_) std::rethrow_exception(failure_);
}

void Party::Run(int number) {
  Peer& peer = peers_[number];
  peer.turn.Take();
  try {
    Sandbox game(seed_ * 16 + uint64_t(number));
    game.onLaunch = [&](World&) { Provide(std::make_unique<RoomClient>(Transport(number))); };
    game.Relaunch();
    game.stepper = [&, frames = 0]() mutable {
      if (++frames % kFramesAtATime == 0) {
        PassOn(number);
        peer.turn.Take();
      }
      // Tested after Take, as the failure may have come while this peer waited.
      if (failure_) throw CalledOff();
      game.GetWorld().Step(Sandbox::kFrame);
    };
    peer.script(game);
    if (!game.errors.empty()) throw std::runtime_error(game.errors.front());
  } catch (const CalledOff&) {
    // Another peer has failed, and has said why.
  } catch (const std::exception& failure) {
    const std::runtime_error named(fmt::format("peer {}: {}", number, failure.what()));
    if (!failure_) failure_ = std::make_exception_ptr(named);
  }
  // Set before PassOn, which could otherwise hand the baton back to this ending thread.
  peer.finished = true;
  PassOn(number);
}

// The service has its turn after the last peer.
void Party::PassOn(int number) {
  // Comes to the caller itself last, so a lone survivor gets the baton back and its next Take
  // returns at once. With peer 1 of three finished, PassOn(0) gives to 2, and PassOn(2) gives to 0
  // after the service's update.
  for (size_t asked = 0; asked < peers_.size(); ++asked) {
    if (++number == std::ssize(peers_)) {
      number = 0;
      network.Advance(kFramesAtATime * Sandbox::kFrame);
      service_.Update(network.Now());
    }
    if (!peers_[number].finished) return peers_[number].turn.Give();
  }
}

std::unique_ptr<ClientTransport> Party::Transport(int number) {
  if (address_.empty()) return network.Client(number);
  return std::make_unique<PatientTransport>(MakeEnetClient(address_));
}
