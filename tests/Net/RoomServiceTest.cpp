/*
 * Runs a RoomService and its clients over an in-memory network with a clock of its own, so that
 * lost lines and long timeouts pass without real waiting. Each step moves the clock, lets the
 * service work and then gives every peer a frame. Peers record what they hear, who leaves and why
 * they are refused, and the tests compare these records. Tests that count raw events or break the
 * rules send encoded packets over a bare transport instead.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Platform/Net/MemoryNetwork.h"
#include "Platform/Net/NetworkIdentity.h"
#include "Platform/Net/RoomClient.h"
#include "Server/Rooms/RoomService.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A player with one networked object, whose identity is 1. Its handlers write down what arrives,
// with the sender in front: "all" from player 2 becomes "2:all".
struct Peer : NetworkIdentity, RoomListener {
  explicit Peer(std::unique_ptr<ClientTransport> transport) : client(std::move(transport)) {
    auto anyone = [](const Message&) { return true; };
    Attach(client, 1);
    Listen(client);
    // The third argument judges the sender and the optional fourth the value. "Order" runs the
    // same method as "Say" but is taken only from the master.
    Receive("Say", &Peer::Say, anyone, [](const std::string& text) { return text != "rude"; });
    Receive("Order", &Peer::Say, [this](const Message& m) { return m.sender == client.MasterClientId(); });
    Receive("Ask", &Peer::Ask, anyone);
    Receive("Tell", &Peer::Tell, anyone);
  }

  void Say(const std::string& text) {
    heard.push_back(fmt::format("{}:{}", client.CurrentMessage()->sender, text));
  }
  void Ask() {
    // Inside Answer the message goes to the peer that asked, although its target is Others: in the
    // catch-up test the third peer hears nothing of it.
    client.Answer([this] { Send("Tell", To::Others, heard); });
  }
  void Tell(const std::vector<std::string>& all) {
    // Replaces the list instead of adding to it, so nothing heard earlier is doubled. This comes
    // before EndCatchUp, so that later messages are added behind it.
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
    // The clock moves first, then the service answers what has arrived, then the clients read.
    network.Advance(0.05);
    service.Update(network.Now());
    for (Peer& peer : peers) peer.client.BeginFrame();
  }

  void Run(double seconds = 1) {
    for (const double end = network.Now() + seconds; network.Now() < end;) Step();
  }

  Peer& Connect(const std::string& name = "", const std::string& version = "1") {
    // The line number is the count of peers so far, so peers[i] sits on line i. Tests use that
    // number to cut and mend lines.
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

  // Called before any other peer exists, it gives peers[0] the player id 1 and the master role,
  // and peers[1] and peers[2] the ids 2 and 3. The room is then full.
  void FillRoom(const std::string& room = "inn") {
    Connect().client.CreateRoom(room, {.maxPlayers = 3});
    Join(room);
    Join(room);
  }

  // The line must be mended before the client reconnects, and the client must be connected again
  // before it asks for its place.
  void Return(int line) {
    network.Mend(line);
    peers[line].client.Reconnect();
    Run();
    peers[line].client.RejoinRoom("inn");
    Run();
  }

  // A line that speaks the protocol itself and reads only when told to.
  struct RawLine {
    std::unique_ptr<ClientTransport> transport;
    std::vector<Protocol::Event> events;
    std::size_t bytes = 0;

    void Greet(Protocol::Hello hello = {.gameVersion = "1"}) {
      transport->Connect();
      transport->Send(Protocol::Encode(hello));
    }
    void Read() {
      while (auto event = transport->Poll()) {
        // Connecting and disconnecting are skipped; only packets count towards the bytes and
        // events.
        if (event->kind != TransportEvent::Kind::Received) continue;
        bytes += event->packet.size();
        events.push_back(*Protocol::DecodeEvent(event->packet));
      }
    }
  };

  RawLine& Raw(int line) { return raw.emplace_back(RawLine{network.Client(line)}); }

  // Declared before the service and the peers, so it is destroyed after them.
  MemoryNetwork network{1, {0.01, 0.2, 5, 5}};
  // Lines have separate addresses unless a test calls SetAddress, so these limits do not hold back
  // the tests with many peers.
  RoomService service{network, "1", 0, {.connectionsPerAddress = 4, .roomsPerAddress = 2}};
  // A deque keeps references to its elements valid when more are added at the end, and tests hold
  // on to the peers that Connect returns.
  std::deque<Peer> peers;
  std::deque<RawLine> raw;
};

// The rooms that a client's lobby events add up to.
std::vector<RoomInfo> Replay(const std::vector<Protocol::Event>& events) {
  std::map<std::string, RoomInfo> rooms;
  for (const Protocol::Event& event : events) {
    if (const auto* whole = std::get_if<Protocol::Lobby>(&event)) {
      // A whole list replaces everything known so far.
      rooms.clear();
      for (const RoomInfo& room : whole->rooms) rooms[room.name] = room;
    } else if (const auto* changed = std::get_if<Protocol::LobbyChanged>(&event)) {
      // Removal comes first, so a room that is named in both lists of one event stays.
      for (const std::string& name : changed->gone) rooms.erase(name);
      for (const RoomInfo& room : changed->rooms) rooms[room.name] = room;
    }
  }
  // The map yields the rooms by name, the order in which RoomList is expected to give them.
  std::vector<RoomInfo> list;
  for (auto& [name, room] : rooms) list.push_back(room);
  return list;
}

TEST_F(RoomServiceTest, RelaysToEachTargetInOrderAndRunsOwnMessagesAtOnce) {
  FillRoom();
  peers[1].Send("Say", To::All, "all");
  peers[1].Send("Say", To::Others, "others");
  peers[1].Send("Say", To::Master, "master");
  peers[0].Send("Say", To::Master, "self");
  // Nothing has been delivered yet: a peer runs its own message to All at once, without waiting
  // for the service.
  EXPECT_THAT(peers[1].heard, ElementsAre("2:all"));
  Run();
  // The master's message to itself also ran at once, which is why it comes first though it was
  // sent last.
  EXPECT_THAT(peers[0].heard, ElementsAre("1:self", "2:all", "2:others", "2:master"));
  EXPECT_THAT(peers[1].heard, ElementsAre("2:all"));
  EXPECT_THAT(peers[2].heard, ElementsAre("2:all", "2:others"));
}

TEST_F(RoomServiceTest, DropsMessagesOfTheWrongSenderTypeOrValue) {
  FillRoom();
  // Each of these fails for another reason: the sender is not the master, the value is turned
  // down, the argument is a number instead of a text, the name has no handler, and no object has
  // identity 9. Resend takes a message made by hand. The master's order at the end shows that the
  // listener still works.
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
  // Running after each request lets its answer arrive before the next one, so the refusals line up
  // with the calls.
  for (const char* room : {"inn", "shut", "nowhere"}) late.client.JoinRoom(room), Run();
  // The only rooms are full or shut, so a random one cannot be found either.
  late.client.JoinRandomRoom(), Run();
  late.client.CreateRoom("inn", {}), Run();
  late.client.RejoinRoom("inn"), Run();
  late.client.RejoinRoom("nowhere"), Run();
  // Made without Connect, so this client has no connection to ask through.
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
  // The new name comes after connecting, so friends still find this player under the old one and
  // not under the new.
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
  // Players 2 and 3 are still inside, so the newcomer gets the freed id 1.
  EXPECT_EQ(Join("inn").client.LocalPlayerId(), 1);
  for (Peer& peer : peers) peer.client.LeaveRoom();
  Run();
  EXPECT_EQ(service.RoomCount(), 0u);
}

TEST_F(RoomServiceTest, ALostConnectionKeepsItsPlaceForAMinute) {
  FillRoom();
  network.Cut(0);
  network.Cut(2);
  // Long enough for the service to notice both lost lines: the master role has moved on and the
  // places are marked as away.
  Run(6);
  EXPECT_TRUE(peers[1].client.IsMasterClient());
  EXPECT_TRUE(peers[1].client.FindPlayer(1)->away);
  Peer& stranger = Connect();
  stranger.client.RejoinRoom("inn");
  Run();
  EXPECT_THAT(stranger.refusals, ElementsAre(Refusal::PlaceLost)) << "an away place needs its secret";
  // Counted from the cut, 6 + 1 + 1 + 48 makes 56 seconds, and the return takes two more, so
  // player 1 is back at 58, within the minute. Ten seconds later the time of player 3 is over.
  Run(48);
  Return(0);
  EXPECT_THAT(peers[1].leavers, IsEmpty());
  EXPECT_EQ(peers[0].client.LocalPlayerId(), 1);
  // Coming back restores the place and the id but not the master role.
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
  // Sent right after the cut, before the client can know of it. The next message is sent once it
  // has had six seconds to notice.
  peers[1].Send("Say", To::Others, "unaware");
  Run(6);
  peers[1].Send("Say", To::Others, "aware");
  Return(1);
  // Only the two messages that never arrived may be in here. If "arrived" were among them, the
  // others would hear it twice.
  for (Message& message : peers[1].client.TakeUndelivered()) peers[1].client.Resend(std::move(message));
  Run();
  EXPECT_THAT(peers[0].heard, ElementsAre("2:arrived", "2:unaware", "2:aware"));
}

TEST_F(RoomServiceTest, CatchingUpWhileAnotherTalksMissesAndRepeatsNothing) {
  FillRoom();
  // Goes to the master alone, so peers[1] can learn of it only by catching up.
  peers[2].Send("Say", To::Master, "missed");
  for (int i = 0; i < 40; ++i) {
    peers[2].Send("Say", To::Others, std::to_string(i));
    // Asks in mid-stream, so some messages are already heard, some are on their way and some
    // follow the answer.
    if (i == 10) peers[1].client.CatchUp([&] { peers[1].Send("Ask", To::Master); });
    Step();
  }
  Run();
  // One missed message and forty spoken ones. Equality with the master's list then rules out gaps,
  // repeats and a changed order.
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
  // In turn: silence, a request before the greeting, a second greeting, an unknown packet, and 999
  // requests in a row after a proper greeting.
  const std::vector<std::vector<Packet>> abuses{{}, {lobby}, {hello, hello}, {hello, {99, 1}}, flood};
  for (const auto& packets : abuses) {
    const auto line = network.Client(9);
    line->Connect();
    for (const Packet& packet : packets) line->Send(packet);
    // The silent line breaks no rule at once, so it gets 11 seconds to run out of time.
    Run(packets.empty() ? 11 : 1);
    EXPECT_EQ(service.ConnectionCount(), 3u);
  }
  peers[0].Send("Say", To::Others, "calm");
  Run();
  EXPECT_THAT(peers[2].heard, ElementsAre("1:calm"));
}

TEST_F(RoomServiceTest, TheLobbySendsTheWholeListOnceAndThenOnlyWhatChanged) {
  Peer& watcher = Connect("Ume");
  watcher.client.JoinLobby();
  for (const char* room : {"cedar", "ash", "birch"}) Connect().client.CreateRoom(room, {.maxPlayers = 2});
  Peer& joiner = Connect();
  RawLine& line = Raw(20);
  line.Greet();
  line.transport->Send(Protocol::Encode(Protocol::JoinLobby{}));
  Run();
  line.Read();
  ASSERT_THAT(line.events, ElementsAre(testing::VariantWith<Protocol::Welcome>(testing::_),
                                       testing::VariantWith<Protocol::Lobby>(testing::_)));
  line.events.clear();

  // Three changes at once: "ash" fills up, peers[1] shuts "cedar", and "birch" goes with its only
  // player.
  joiner.client.JoinRoom("ash");
  peers[1].client.SetRoomOpen(false);
  peers[3].client.LeaveRoom();
  Run();
  line.Read();
  std::vector<std::string> changed, gone;
  for (const Protocol::Event& event : line.events) {
    const auto& change = std::get<Protocol::LobbyChanged>(event);
    std::ranges::copy(change.gone, std::back_inserter(gone));
    for (const RoomInfo& room : change.rooms) changed.push_back(room.name);
  }
  EXPECT_THAT(changed, testing::UnorderedElementsAre("ash", "cedar"));
  EXPECT_THAT(gone, ElementsAre("birch"));
  EXPECT_THAT(watcher.client.RoomList(),
              ElementsAre(RoomInfo{"ash", 2, 2, true, true}, RoomInfo{"cedar", 1, 2, false, true}));
  // Five peers and the raw line.
  EXPECT_EQ(watcher.client.CountOfPlayers(), 6);
}

TEST_F(RoomServiceTest, ALobbyClientThatDoesNotReadIsSentNoMoreThanItCanTakeAndCatchesUp) {
  RawLine& slow = Raw(200);
  slow.Greet();
  slow.transport->Send(Protocol::Encode(Protocol::JoinLobby{}));
  // The raw line is not among the peers, so the watcher is peers[0] and the hundred others are
  // peers 1 to 100.
  Peer& watcher = Connect();
  watcher.client.JoinLobby();
  for (int i = 0; i < 100; ++i) {
    peers.emplace_back(network.Client(static_cast<int>(peers.size()))).client.Connect("1");
  }
  Run();
  // A hundred rooms with long names go, and as many others come, again and again.
  for (int round = 0; round < 10; ++round) {
    for (int i = 1; i <= 100; ++i) {
      peers[std::size_t(i)].client.LeaveRoom();
      // Names are padded to 120 characters and differ in every round: round 3 and peer 7 give
      // 3007. One list holds about 12,000 bytes of names, so sending all comings and goings of ten
      // rounds would go well beyond the bound below.
      peers[std::size_t(i)].client.CreateRoom(fmt::format("{:0>120}", round * 1000 + i), {});
    }
    Run(0.5);
  }
  slow.Read();
  EXPECT_LT(slow.bytes, 100'000u) << "about one list's worth waits for a client that does not read";
  // Now the line reads at every step, so whatever the service held back can follow. Its events
  // must add up to the list of a client that read all along.
  for (int step = 0; step < 40; ++step) Step(), slow.Read();
  EXPECT_EQ(watcher.client.RoomList().size(), 100u);
  EXPECT_EQ(Replay(slow.events), watcher.client.RoomList());
}

TEST_F(RoomServiceTest, OneAddressGetsNoMoreConnectionsOrRoomsThanItsLimits) {
  for (int line = 0; line < 6; ++line) network.SetAddress(line, "one house");
  for (int i = 0; i < 6; ++i) Connect();
  EXPECT_EQ(service.ConnectionCount(), 4u);
  EXPECT_EQ(peers[5].client.LastDisconnectCause(), DisconnectCause::ServerFull);
  for (int i = 0; i < 3; ++i) peers[std::size_t(i)].client.CreateRoom(fmt::format("room {}", i), {}), Run();
  EXPECT_EQ(service.RoomCount(), 2u);
  EXPECT_THAT(peers[2].refusals, ElementsAre(Refusal::ServerFull));
  Connect().client.CreateRoom("next door", {});
  Run();
  EXPECT_EQ(service.RoomCount(), 3u) << "another address is not held back";
}

TEST_F(RoomServiceTest, AWaitingRoomGoesWhenNobodyIsLeftInItButAStartedMatchIsKept) {
  Connect().client.CreateRoom("waiting", {});
  Connect().client.CreateRoom("started", {});
  Run();
  // Shutting the room is what marks its match as started.
  peers[1].client.SetRoomOpen(false);
  Run();
  network.Cut(0);
  network.Cut(1);
  Run(6);
  EXPECT_EQ(service.RoomCount(), 1u);
  Peer& watcher = Connect();
  watcher.client.JoinLobby();
  Run();
  // The player who is away still counts, hence one of two places.
  EXPECT_THAT(watcher.client.RoomList(), ElementsAre(RoomInfo{"started", 1, 2, false, true}));
  network.Mend(1);
  peers[1].client.Reconnect();
  Run();
  peers[1].client.RejoinRoom("started");
  Run();
  EXPECT_TRUE(peers[1].client.InRoom()) << "its player's place is kept for the minute";
}

TEST_F(RoomServiceTest, AClientOfAnotherProtocolIsToldWhyItIsRefused) {
  RawLine& old = Raw(20);
  // The game version is right, so only the protocol number can be the cause of the refusal.
  old.Greet({.protocol = Protocol::kVersion - 1, .gameVersion = "1"});
  Run();
  old.Read();
  ASSERT_EQ(old.events.size(), 1u);
  EXPECT_EQ(std::get<Protocol::Refused>(old.events.front()).reason, Refusal::WrongVersion);
}

}  // namespace
