#include "Check/AbuseLobby.h"

#include <sys/resource.h>

#include <deque>
#include <thread>

#include "Backend/Net/EnetTransport.h"
#include "Check/LocalServer.h"
#include "Platform/Net/RoomClient.h"
#include "Server/Rooms/RoomService.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRoomAddresses = 50;
constexpr int kRoomsEach = 5;
constexpr int kLobbyAddresses = 100;
constexpr int kLobbyEach = 15;
constexpr auto kHold = 20s;
constexpr auto kSettle = 10s;
constexpr auto kNormalPace = 200ms;
constexpr auto kProbePace = 500ms;
constexpr auto kGreeting = 5s;  // beyond this a greeting counts as unanswered
constexpr int kGreedyConnections = 100;
constexpr char kOwnAddress[] = "127.0.0.2";

// The bounds that must hold.
constexpr double kMostPeakMb = 100;
constexpr double kMostKeptMb = 20;
constexpr double kMostHelloMs = 1000;
// A lobby client takes the whole list once (200 rooms of long names, some 25 KB) and then what changed. The
// whole list again at each change, as far as the bound on all lobby output lets it through, brings it about
// four times as much over the hold.
constexpr double kMostLobbyKbEach = 64;
const RoomLimits kLimits;

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// Blocks of loopback addresses that do not meet: 127.<block>.x.y.
std::string Address(int block, int i) {
  return fmt::format("127.{}.{}.{}", block, i / 250, 1 + i % 250);
}

// Counts the bytes that come in on a connection.
class CountingTransport : public ClientTransport {
 public:
  CountingTransport(std::unique_ptr<ClientTransport> real, std::size_t& received)
      : real_(std::move(real)), received_(received) {}

  void Connect() override { real_->Connect(); }
  void Disconnect() override { real_->Disconnect(); }
  void Send(const Packet& packet) override { real_->Send(packet); }
  std::optional<TransportEvent> Poll() override {
    std::optional<TransportEvent> event = real_->Poll();
    if (event) received_ += event->packet.size();
    return event;
  }
  double SecondsSinceHeard() const override { return real_->SecondsSinceHeard(); }

 private:
  std::unique_ptr<ClientTransport> real_;
  std::size_t& received_;
};

// Clients polled together, a frame each in turn.
class Crowd {
 public:
  explicit Crowd(std::string server) : server_(std::move(server)) {}

  RoomClient& Add(const std::string& from) {
    RoomClient& client =
        clients_.emplace_back(std::make_unique<CountingTransport>(MakeEnetClient(server_, from), received_));
    client.Connect(Protocol::kGameVersion);
    return client;
  }

  std::size_t Received() const { return received_; }

  void Poll() {
    for (RoomClient& client : clients_) {
      client.BeginFrame();
      client.EndFrame();
    }
  }

  int Count(bool (RoomClient::*holds)() const) const {
    return static_cast<int>(
        std::ranges::count_if(clients_, [&](const RoomClient& c) { return (c.*holds)(); }));
  }

  std::deque<RoomClient>& Clients() { return clients_; }

  void Leave() {
    for (RoomClient& client : clients_) client.Disconnect();
    clients_.clear();
  }

 private:
  std::string server_;
  std::deque<RoomClient> clients_;
  std::size_t received_ = 0;
};

// A player on an address of his own: every 0.2 s one of his games makes a room and the other joins it, then
// both leave. Twice a second a third game connects afresh, to time the answer to its greeting.
class NormalGame {
 public:
  explicit NormalGame(const std::string& server)
      : server_(server),
        host_(MakeEnetClient(server, kOwnAddress)),
        joiner_(MakeEnetClient(server, kOwnAddress)) {
    host_.Connect(Protocol::kGameVersion);
    joiner_.Connect(Protocol::kGameVersion);
  }

  void Step() {
    const Clock::time_point now = Clock::now();
    for (RoomClient* client : {&host_, &joiner_}) client->BeginFrame();
    PlayARoom(now);
    TimeAGreeting(now);
    for (RoomClient* client : {&host_, &joiner_}) client->EndFrame();
  }

  const std::vector<double>& HelloMs() const { return helloMs_; }
  int Unanswered() const { return unanswered_; }
  int Started() const { return started_; }
  int Made() const { return made_; }

 private:
  void PlayARoom(Clock::time_point now) {
    const bool idle = !host_.InRoom() && !joiner_.InRoom();
    if (idle && now >= nextRoom_ && host_.IsConnected() && joiner_.IsConnected()) {
      nextRoom_ = now + kNormalPace;
      roomStarted_ = now;
      room_ = fmt::format("normal-{}", started_++);
      host_.CreateRoom(room_, {.maxPlayers = 2});
    }
    if (host_.InRoom() && !joiner_.InRoom()) joiner_.JoinRoom(room_);
    if (host_.InRoom() && joiner_.InRoom()) ++made_;
    // One that could not be made or joined is given up on.
    if ((host_.InRoom() && joiner_.InRoom()) || now - roomStarted_ > kGreeting) {
      host_.LeaveRoom();
      joiner_.LeaveRoom();
    }
  }

  void TimeAGreeting(Clock::time_point now) {
    if (!probe_ && now >= nextProbe_) {
      nextProbe_ = now + kProbePace;
      probe_ = std::make_unique<RoomClient>(MakeEnetClient(server_, kOwnAddress));
      probe_->Connect(Protocol::kGameVersion);
      probeStarted_ = now;
    }
    if (!probe_) return;
    probe_->BeginFrame();
    const bool answered = probe_->IsConnected();
    if (answered || !probe_->IsConnecting() || now - probeStarted_ > kGreeting) {
      helloMs_.push_back(1000 * Seconds(now - probeStarted_));
      unanswered_ += answered ? 0 : 1;
      probe_.reset();
    }
  }

  std::string server_;
  RoomClient host_, joiner_;
  std::unique_ptr<RoomClient> probe_;
  std::string room_;
  Clock::time_point nextRoom_, roomStarted_, nextProbe_, probeStarted_;
  std::vector<double> helloMs_;
  int unanswered_ = 0;
  int started_ = 0;
  int made_ = 0;
};

void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

// Runs the normal game and the crowd for `duration`.
void Play(NormalGame& normal, Crowd& crowd, Clock::duration duration) {
  for (const Clock::time_point end = Clock::now() + duration; Clock::now() < end;) {
    normal.Step();
    crowd.Poll();
    normal.Step();
    std::this_thread::sleep_for(1ms);
  }
}

struct Greed {
  int connections = 0;
  int rooms = 0;
};

// One address asks for many connections, and a room on each that it got.
Greed TakeAllYouCan(NormalGame& normal, Crowd& crowd) {
  for (int i = 0; i < kGreedyConnections; ++i) crowd.Add(Address(5, 0));
  Play(normal, crowd, 3s);
  Greed greed{.connections = crowd.Count(&RoomClient::IsConnected)};
  int i = 0;
  for (RoomClient& client : crowd.Clients()) {
    if (client.IsConnected()) client.CreateRoom(fmt::format("greedy-{}", i++), {.maxPlayers = 2});
  }
  Play(normal, crowd, 2s);
  greed.rooms = crowd.Count(&RoomClient::InRoom);
  crowd.Leave();
  return greed;
}

}  // namespace

int RunLobbyAbuse() {
  AllowManySockets();
  const LocalServer server;
  NormalGame normal(server.RoomAddress());
  Crowd crowd(server.RoomAddress());
  Play(normal, crowd, 2s);
  const double startMb = server.MemoryMb();

  for (int i = 0; i < kRoomAddresses * kRoomsEach; ++i) crowd.Add(Address(3, i / kRoomsEach));
  for (int i = 0; i < kLobbyAddresses * kLobbyEach; ++i) crowd.Add(Address(4, i / kLobbyEach));
  Play(normal, crowd, 3s);
  int i = 0;
  for (RoomClient& client : crowd.Clients()) {
    const bool makesARoom = i++ < kRoomAddresses * kRoomsEach;
    if (makesARoom)
      client.CreateRoom(fmt::format("{:x<128}", fmt::format("flood-{}-", i)), {.maxPlayers = 5});
  }
  Play(normal, crowd, 3s);
  // The rooms are made; from here on what the crowd takes in is nearly all the lobby.
  const std::size_t receivedBefore = crowd.Received();
  i = 0;
  for (RoomClient& client : crowd.Clients()) {
    if (i++ >= kRoomAddresses * kRoomsEach) client.JoinLobby();
  }
  Play(normal, crowd, kHold);
  const double lobbyKbEach =
      double(crowd.Received() - receivedBefore) / 1024 / double(kLobbyAddresses * kLobbyEach);
  const int rooms = crowd.Count(&RoomClient::InRoom);
  const int connected = crowd.Count(&RoomClient::IsConnected);
  const int listed = crowd.Count(&RoomClient::InLobby);
  const std::size_t listLength = crowd.Clients().back().RoomList().size();
  crowd.Leave();
  Play(normal, crowd, kSettle);
  const double afterMb = server.MemoryMb();
  const Greed greed = TakeAllYouCan(normal, crowd);
  const double peakMb = server.PeakMemoryMb();

  const double helloMaxMs = Percentile(normal.HelloMs(), 100);
  fmt::print(
      "lobby_flood_rooms {}\nlobby_flood_room_addresses {}\nlobby_flood_connections "
      "{}\nlobby_flood_addresses {}\n"
      "lobby_flood_listed {}\nlobby_flood_list_length {}\nnormal_rooms_started {}\nnormal_rooms_made {}\n"
      "normal_hello_p99_ms {:.1f}\nnormal_hello_max_ms {:.1f}\nnormal_hello_unanswered {}\n"
      "server_start_mb {:.1f}\nserver_peak_mb {:.1f}\nserver_after_leaving_mb {:.1f}\n"
      "one_address_connections {}\none_address_rooms {}\nlobby_kb_each {:.1f}\n",
      rooms, kRoomAddresses, connected - rooms, kLobbyAddresses, listed, listLength, normal.Started(),
      normal.Made(), Percentile(normal.HelloMs(), 99), helloMaxMs, normal.Unanswered(), startMb, peakMb,
      afterMb, greed.connections, greed.rooms, lobbyKbEach);
  std::fflush(stdout);
  const bool flooded = rooms == kRoomAddresses * kRoomsEach && listed == kLobbyAddresses * kLobbyEach;
  const bool held = peakMb < kMostPeakMb && afterMb - startMb <= kMostKeptMb && helloMaxMs < kMostHelloMs &&
                    normal.Unanswered() == 0 && normal.Made() + 1 >= normal.Started() &&
                    greed.connections <= kLimits.connectionsPerAddress &&
                    greed.rooms <= kLimits.roomsPerAddress && lobbyKbEach < kMostLobbyKbEach;
  if (!flooded) fmt::print(stderr, "The flood did not take hold, so it measured nothing.\n");
  return flooded && held ? 0 : 1;
}
