/*
 * Fills the rooms one after another, then has their peers send card piles at a fixed pace and
 * times each delivery. Load owns the rooms and paces the sendings, while a Room keeps the send
 * times that its peers look up on arrival. Senders and receivers share one process, so one steady
 * clock measures the whole way through the server. The delays of all rooms gather in one vector,
 * and deliveries still awaited at the end count as lost.
 */
#include "Check/Load.h"

#include <sys/resource.h>

#include <numeric>
#include <thread>

#include "Backend/Net/EnetTransport.h"
#include "Check/LocalServer.h"
#include "Platform/Net/NetworkIdentity.h"
#include "Platform/Net/RoomClient.h"

namespace {

constexpr int kPlayers = 5;
constexpr int kRounds = 20;
// Several times as busy as a real room, in which the piles travel once every few seconds.
constexpr double kRoundSeconds = 0.5;
constexpr std::size_t kCardsInPiles = 150;
constexpr double kPatienceSeconds = 10;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Room {
 public:
  // Its players all connect from `from`, as a household's do.
  Room(const std::string& address, const std::string& from, std::string name, std::vector<double>& delays)
      : name_(std::move(name)), delays_(delays) {
    for (int i = 0; i < kPlayers; ++i) peers_.push_back(std::make_unique<Peer>(*this, address, from));
  }

  // One step of gathering; true once everybody is in.
  bool Gather() {
    Poll();
    RoomClient& host = peers_.front()->client;
    for (auto& peer : peers_) {
      peer->client.Connect(Protocol::kGameVersion);
      // Nobody asks to join before the first peer is in the room, since that peer is the one who
      // creates it.
      if (peer->client.IsConnected() && host.InRoom()) peer->client.JoinRoom(name_);
    }
    if (host.IsConnected()) host.CreateRoom(name_, {.maxPlayers = kPlayers});
    return std::ranges::all_of(peers_, [](auto& peer) { return peer->client.InRoom(); });
  }

  void SendNext() {
    // The sender changes with each sending: number 7 comes from peer 2, and 20 rounds give each
    // peer four.
    Peer& sender = *peers_[sentAt_.size() % kPlayers];
    sentAt_.push_back(Now());
    // The index of the send time travels as the round, by which Piles finds when the message left.
    sender.Send("Piles", To::Others, static_cast<int>(sentAt_.size() - 1), std::vector<int>(kCardsInPiles));
    sender.client.EndFrame();
    awaited_ += kPlayers - 1;
  }

  void Poll() {
    for (auto& peer : peers_) peer->client.BeginFrame();
  }

  int Awaited() const { return awaited_; }

 private:
  struct Peer : NetworkIdentity {
    Peer(Room& owner, const std::string& address, const std::string& from)
        : room(owner), client(MakeEnetClient(address, from)) {
      Attach(client, 1);
      Receive("Piles", &Peer::Piles, [](const Message&) { return true; });
    }

    void Piles(int round, const std::vector<int>& /*cards*/) {
      room.delays_.push_back(Now() - room.sentAt_.at(static_cast<std::size_t>(round)));
      --room.awaited_;
    }

    Room& room;
    RoomClient client;
  };

  std::string name_;
  std::vector<double>& delays_;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::vector<double> sentAt_;
  int awaited_ = 0;
};

class Load {
 public:
  Load(const std::string& address, int rooms) {
    for (int i = 0; i < rooms; ++i) {
      // Room 249 ends in 0.250 and room 250 in 1.1, so the last number stays within 1 to 250.
      const std::string from = fmt::format("127.1.{}.{}", i / 250, 1 + i % 250);
      Room& room = rooms_.emplace_back(address, from, fmt::format("load-{}", i), delays_);
      const double deadline = Now() + kPatienceSeconds;
      while (!room.Gather()) {
        if (Now() > deadline) throw std::runtime_error(fmt::format("room {} did not fill", i + 1));
        Poll();
      }
    }
  }

  void Run() {
    const std::size_t sendings = rooms_.size() * kRounds;
    const double start = Now();
    for (std::size_t i = 0; i < sendings; ++i) {
      // Counted from the start and not from the last sending, so a late one does not push back the
      // rest. With 10 rooms, sending 25 is due after 1.25 s.
      const double due = start + kRoundSeconds * static_cast<double>(i) / static_cast<double>(rooms_.size());
      while (Now() < due) Poll();
      rooms_[i % rooms_.size()].SendNext();
      Poll();
    }
    for (const double deadline = Now() + kPatienceSeconds; Lost() > 0 && Now() < deadline;) Poll();
  }

  int Lost() const {
    return std::transform_reduce(rooms_.begin(), rooms_.end(), 0, std::plus(), std::mem_fn(&Room::Awaited));
  }

  double P99Ms() {
    std::ranges::sort(delays_);
    // Lost deliveries have no delay and are missing here. Of 400 delays it takes index 396, the
    // fourth longest.
    return delays_.empty() ? 0 : 1000 * delays_[delays_.size() * 99 / 100];
  }

 private:
  // Polling every socket each time would be measured as delay, so the idle rooms take turns.
  void Poll() {
    for (Room& room : rooms_) {
      if (room.Awaited() > 0) room.Poll();
    }
    rooms_[idle_++ % rooms_.size()].Poll();
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }

  std::vector<double> delays_;
  // Peers hold a reference to their room, and a deque does not move its elements when it grows at
  // the end.
  std::deque<Room> rooms_;
  std::size_t idle_ = 0;
};

// Raises the soft limit to the hard one. It must run before the server starts, as a child process
// inherits the limit.
void AllowASocketPerPlayer() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

int RunLoad(int rooms) {
  AllowASocketPerPlayer();
  const LocalServer server;
  Load load(server.RoomAddress(), rooms);
  load.Run();
  fmt::print("relay_p99_ms {:.2f}\nlost {}\nserver_rss_mb {:.1f}\n", load.P99Ms(), load.Lost(),
             server.PeakMemoryMb());
  return load.Lost() == 0 ? 0 : 1;
}
