#include <gmock/gmock.h>

#include "Backend/Net/EnetTransport.h"
#include "Platform/Net/Limits.h"

namespace {

using Kind = TransportEvent::Kind;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;

// Real sockets on loopback, both ends on this thread: neither reads until it is polled.
class EnetTransportTest : public testing::Test {
 protected:
  void SetUp() override {
    client->Connect();
    ASSERT_TRUE(PollUntil([&] { return !atClient.empty() && !atServer.empty(); }));
    connection = atServer.front().connection;
    atClient.clear();
    atServer.clear();
  }

  bool PollUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 5000 && !done(); ++round) {
      while (auto event = client->Poll()) atClient.push_back(*event);
      while (auto event = server->Poll()) atServer.push_back(*event);
      server->Wait(std::chrono::milliseconds(1));
    }
    return done();
  }

  static constexpr std::size_t kPerAddress = 3;
  std::unique_ptr<EnetServer> server = EnetServer::Listen("127.0.0.1", 0, kPerAddress);
  std::unique_ptr<ClientTransport> client = MakeEnetClient("127.0.0.1:" + std::to_string(server->Port()));
  ConnectionId connection = 0;
  std::vector<TransportEvent> atClient, atServer;
};

// Such as the reason why a client is refused.
TEST_F(EnetTransportTest, TheServersLastWordsArriveBeforeItHangsUp) {
  server->Send(connection, {7});
  server->Disconnect(connection);
  client->Send({8});
  ASSERT_TRUE(PollUntil([&] { return !atClient.empty() && atClient.back().kind == Kind::Disconnected; }));
  EXPECT_THAT(atClient.front().packet, ElementsAre(7));
  EXPECT_TRUE(atServer.empty());
}

// Such as the leave of a player who quits the program.
TEST_F(EnetTransportTest, AClientsLastWordsArriveThoughItIsGone) {
  client->Send({7});
  client->Disconnect();
  ASSERT_TRUE(PollUntil([&] { return !atServer.empty(); }));
  EXPECT_THAT(atServer.front().packet, ElementsAre(7));
}

// The first datagram of a connection takes a place, so the bound holds before the service hears of it.
TEST_F(EnetTransportTest, AnAddressGetsNoMoreThanItsShareOfConnections) {
  const std::string serverAddress = "127.0.0.1:" + std::to_string(server->Port());
  std::vector<std::unique_ptr<ClientTransport>> crowd;
  for (int i = 0; i < 8; ++i) crowd.push_back(MakeEnetClient(serverAddress, "127.0.0.7"));
  for (auto& member : crowd) member->Connect();
  const auto from = [&](const std::string& address) {
    return std::ranges::count_if(atServer, [&](const TransportEvent& event) {
      return event.kind == Kind::Connected && event.address == address;
    });
  };
  const auto pollCrowd = [&] {
    for (auto& member : crowd) {
      while (member->Poll()) {
      }
    }
  };
  ASSERT_TRUE(PollUntil([&] { return pollCrowd(), from("127.0.0.7") >= kPerAddress; }));
  // The crowd goes on asking meanwhile, and another address still gets in.
  auto other = MakeEnetClient(serverAddress, "127.0.0.8");
  other->Connect();
  ASSERT_TRUE(PollUntil([&] {
    while (other->Poll()) {
    }
    return pollCrowd(), from("127.0.0.8") == 1;
  }));
  EXPECT_EQ(from("127.0.0.7"), kPerAddress);
}

// A game reads its line once a frame, so a slow machine's game answers late and its line looks slow to the
// other end, whose retries then space out. A line that falls silent must still be found dead within the
// bound that the kept places and the notices count on, and not before a scene's loading is sat out.
TEST_F(EnetTransportTest, ASilentLineIsFoundDeadWithinItsBoundThoughItWasSlow) {
  const auto frame = std::chrono::milliseconds(300);  // a software renderer on a busy machine
  for (auto next = Clock::now(), end = next + std::chrono::seconds(3); Clock::now() < end;) {
    if (Clock::now() >= next) {
      client->Send({1});
      server->Send(connection, {2});
      while (auto event = client->Poll()) atClient.push_back(*event);
      next += frame;
    }
    while (auto event = server->Poll()) atServer.push_back(*event);
    server->Wait(std::chrono::milliseconds(1));
  }
  atServer.clear();
  const auto silentFrom = Clock::now();
  const auto foundDead = [&] {
    return std::ranges::any_of(atServer,
                               [](const TransportEvent& event) { return event.kind == Kind::Disconnected; });
  };
  while (!foundDead() && Clock::now() - silentFrom < std::chrono::seconds(30)) {
    while (auto event = server->Poll()) atServer.push_back(*event);
    server->Wait(std::chrono::milliseconds(5));
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - silentFrom).count();
  ASSERT_TRUE(foundDead());
  EXPECT_GE(seconds, 5.5);
  EXPECT_LE(seconds, NetLimits::kDeadLineMs / 1000.0 + 1) << "found dead after " << seconds << " s";
}

}  // namespace
