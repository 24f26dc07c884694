#include <gmock/gmock.h>

#include "Backend/Net/EnetTransport.h"

namespace {

using Kind = TransportEvent::Kind;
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

  std::unique_ptr<EnetServer> server = EnetServer::Listen("127.0.0.1", 0);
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

}  // namespace
