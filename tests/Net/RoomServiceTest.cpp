#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Platform/Net/MemoryNetwork.h"
#include "Platform/Net/NetworkIdentity.h"
#include "Platform/Net/RoomClient.h"
#include "Server/Rooms/RoomService.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Peer : NetworkIdentity, RoomListener {
  explicit Peer(std::unique_ptr<ClientTransport> transport) : client(std::move(transport)) {
    auto anyone = [](const Message&) { return true; };
    Attach(client, 1);
    Listen(client);
    Receive("Say", &Peer::Say, anyone, [](const std::string& text) { return text != "rude"; });
    Receive("Order", &Peer::Say, [this](const Message& m) { return m.sender == client.MasterClientId(); });
    Receive("Ask", &Peer::Ask, anyone);
    Receive("Tell", &Peer::Tell, anyone);
  }

  void Say(const std::string& text) {
    heard.push_back(fmt::format("{}:{}", client.CurrentMessage()->sender, text));
  }
  void Ask() {
    client.Answer([this] { Send("Tell", To::Others, heard); });
  }
  void Tell(const std::vector<std::string>& all) {
    heard = all;
    client.EndCatchUp();
  }

  void OnRoomRefused(Refusal reason) override { refusals.push_back(reason); }
  void OnRemotePlayerDisconnected(const RoomPlayer& player) override { leavers.push_back(player.id); }

  RoomClient client;
  std::vector<std::string> heard;
  std::vector<Refusal> refusals;
  std::vector<int> leavers;
};

class RoomServiceTest : public testing::Test {
 protected:
  void Step() {
    network.Advance(0.05);
    service.Update(network.Now());
    for (Peer& peer : peers) peer.client.BeginFrame();
  }

  void Run(double seconds = 1) {
    for (const double end = network.Now() + seconds; network.Now() < end;) Step();
  }

  Peer& Connect(const std::string& name = "", const std::string& version = "1") {
    Peer& peer = peers.emplace_back(network.Client(static_cast<int>(peers.size())));
    peer.client.SetPlayerName(name);
    peer.client.Connect(version);
    Run();
    return peer;
  }

  Peer& Join(const std::string& room) {
    Peer& peer = Connect();
    peer.client.JoinRoom(room);
    Run();
    return peer;
  }

  void FillRoom(const std::string& room = "inn") {
    Connect().client.CreateRoom(room, {.maxPlayers = 3});
    Join(room);
    Join(room);
  }

  void Return(int line) {
    network.Mend(line);
    peers[line].client.Reconnect();
    Run();
    peers[line].client.RejoinRoom("inn");
    Run();
  }

  MemoryNetwork network{1, {0.01, 0.2, 5, 5}};
  RoomService service{network, "1"};
  std::deque<Peer> peers;
};

TEST_F(RoomServiceTest, RelaysToEachTargetInOrderAndRunsOwnMessagesAtOnce) {
  FillRoom();
  peers[1].Send("Say", To::All, "all");
  peers[1].Send("Say", To::Others, "others");
  peers[1].Send("Say", To::Master, "master");
  peers[0].Send("Say", To::Master, "self");
  EXPECT_THAT(peers[1].heard, ElementsAre("2:all"));
  Run();
  EXPECT_THAT(peers[0].heard, ElementsAre("1:self", "2:all", "2:others", "2:master"));
  EXPECT_THAT(peers[1].heard, ElementsAre("2:all"));
  EXPECT_THAT(peers[2].heard, ElementsAre("2:all", "2:others"));
}

TEST_F(RoomServiceTest, DropsMessagesOfTheWrongSenderTypeOrValue) {
  FillRoom();
  peers[1].Send("Order", To::Others, "obey");
  peers[1].Send("Say", To::Others, "rude");
  peers[1].client.Resend({.identity = 1, .name = "Say", .arguments = {7}});
  peers[1].client.Resend({.identity = 1, .name = "Unknown"});
  peers[1].client.Resend({.identity = 9, .name = "Say", .arguments = {std::string("lost")}});
  peers[0].Send("Order", To::Others, "walk");
  Run();
  EXPECT_THAT(peers[2].heard, ElementsAre("1:walk"));
}

TEST_F(RoomServiceTest, SaysWhyARoomCannotBeEntered) {
  FillRoom();
  Connect().client.CreateRoom("shut", {.open = false});
  Peer& late = Connect();
  for (const char* room : {"inn", "shut", "nowhere"}) late.client.JoinRoom(room), Run();
  late.client.JoinRandomRoom(), Run();
  late.client.CreateRoom("inn", {}), Run();
  late.client.RejoinRoom("inn"), Run();
  late.client.RejoinRoom("nowhere"), Run();
  Peer& offline = peers.emplace_back(network.Client(static_cast<int>(peers.size())));
  offline.client.CreateRoom("inn", {}), Run();
  using enum Refusal;
  EXPECT_THAT(late.refusals,
              ElementsAre(RoomFull, RoomClosed, NoSuchRoom, NoSuchRoom, NameTaken, PlaceLost, NoSuchRoom));
  EXPECT_THAT(offline.refusals, ElementsAre(NotConnected));
  EXPECT_EQ(Connect("old", "0.9").client.LastDisconnectCause(), DisconnectCause::WrongVersion);
}

TEST_F(RoomServiceTest, ListsRoomsAndFindsFriendsByTheNameTheyConnectedWith) {
  Peer& visitor = Connect("Ume");
  visitor.client.JoinLobby();
  Peer& host = Connect("Matsu");
  host.client.CreateRoom("pines", {.maxPlayers = 4});
  host.client.SetPlayerName("Vadrel");
  Run();
  visitor.client.FindFriends({"Vadrel", "Matsu"});
  Run();
  EXPECT_EQ(visitor.client.CountOfPlayers(), 2);
  EXPECT_THAT(visitor.client.RoomList(), ElementsAre(RoomInfo{"pines", 1, 4, true, true}));
  EXPECT_THAT(*visitor.client.Friends(), ElementsAre(testing::FieldsAre("Vadrel", false, false, ""),
                                                     testing::FieldsAre("Matsu", true, true, "pines")));
}

TEST_F(RoomServiceTest, ALeaveIsToldAtOnceAndFreesItsIdAndTheMasterRole) {
  FillRoom();
  peers[0].client.LeaveRoom();
  Run();
  EXPECT_THAT(peers[2].leavers, ElementsAre(1));
  EXPECT_TRUE(peers[1].client.IsMasterClient());
  EXPECT_EQ(Join("inn").client.LocalPlayerId(), 1);
  for (Peer& peer : peers) peer.client.LeaveRoom();
  Run();
  EXPECT_EQ(service.RoomCount(), 0u);
}

TEST_F(RoomServiceTest, ALostConnectionKeepsItsPlaceForAMinute) {
  FillRoom();
  network.Cut(0);
  network.Cut(2);
  Run(6);
  EXPECT_TRUE(peers[1].client.IsMasterClient());
  EXPECT_TRUE(peers[1].client.FindPlayer(1)->away);
  Peer& stranger = Connect();
  stranger.client.RejoinRoom("inn");
  Run();
  EXPECT_THAT(stranger.refusals, ElementsAre(Refusal::PlaceLost)) << "an away place needs its secret";
  Run(48);
  Return(0);
  EXPECT_THAT(peers[1].leavers, IsEmpty());
  EXPECT_EQ(peers[0].client.LocalPlayerId(), 1);
  EXPECT_FALSE(peers[0].client.IsMasterClient());
  Run(10);
  EXPECT_THAT(peers[1].leavers, ElementsAre(3));
  Return(2);
  EXPECT_THAT(peers[2].refusals, ElementsAre(Refusal::PlaceLost));
}

TEST_F(RoomServiceTest, AReturningPeerLearnsWhatOfItsOwnNeverArrived) {
  FillRoom();
  peers[1].Send("Say", To::Others, "arrived");
  Run();
  network.Cut(1);
  peers[1].Send("Say", To::Others, "unaware");
  Run(6);
  peers[1].Send("Say", To::Others, "aware");
  Return(1);
  for (Message& message : peers[1].client.TakeUndelivered()) peers[1].client.Resend(std::move(message));
  Run();
  EXPECT_THAT(peers[0].heard, ElementsAre("2:arrived", "2:unaware", "2:aware"));
}

TEST_F(RoomServiceTest, CatchingUpWhileAnotherTalksMissesAndRepeatsNothing) {
  FillRoom();
  peers[2].Send("Say", To::Master, "missed");
  for (int i = 0; i < 40; ++i) {
    peers[2].Send("Say", To::Others, std::to_string(i));
    if (i == 10) peers[1].client.CatchUp([&] { peers[1].Send("Ask", To::Master); });
    Step();
  }
  Run();
  EXPECT_EQ(peers[1].heard.size(), 41u);
  EXPECT_EQ(peers[1].heard, peers[0].heard);
  EXPECT_THAT(peers[2].heard, IsEmpty());
}

TEST_F(RoomServiceTest, APausedQueueKeepsItsMessages) {
  FillRoom();
  peers[1].client.SetMessageQueueRunning(false);
  peers[0].Send("Say", To::Others, "wait");
  Run();
  EXPECT_THAT(peers[1].heard, IsEmpty());
  peers[1].client.SetMessageQueueRunning(true);
  Run();
  EXPECT_THAT(peers[1].heard, ElementsAre("1:wait"));
}

TEST_F(RoomServiceTest, BadInputCostsOnlyItsSenderTheConnection) {
  FillRoom();
  const Packet hello = Protocol::Encode(Protocol::Hello{.gameVersion = "1"});
  const Packet lobby = Protocol::Encode(Protocol::JoinLobby{});
  std::vector<Packet> flood(1000, lobby);
  flood.front() = hello;
  const std::vector<std::vector<Packet>> abuses{{}, {lobby}, {hello, hello}, {hello, {99, 1}}, flood};
  for (const auto& packets : abuses) {
    const auto line = network.Client(9);
    line->Connect();
    for (const Packet& packet : packets) line->Send(packet);
    Run(packets.empty() ? 11 : 1);
    EXPECT_EQ(service.ConnectionCount(), 3u);
  }
  peers[0].Send("Say", To::Others, "calm");
  Run();
  EXPECT_THAT(peers[2].heard, ElementsAre("1:calm"));
}

}  // namespace
