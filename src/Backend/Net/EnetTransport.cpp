#include "Backend/Net/EnetTransport.h"

#include <enet/enet.h>

#include <array>
#include <charconv>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Net/Limits.h"

namespace {

using Kind = TransportEvent::Kind;
using Clock = std::chrono::steady_clock;
using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

// A silent peer counts as lost after between these two times: long enough to sit out a scene's loading.
constexpr enet_uint32 kShortestTimeoutMs = 6000;
constexpr enet_uint32 kLongestTimeoutMs = NetLimits::kDeadLineMs;
// The line is judged only when a retry falls due, and retries double their wait up to this many times the
// first. A game reads its line once a frame, so a slow one's line looks slow, and with the library's own
// limit of 32 the retries came so far apart that a silent line was found dead after 19 s, not 10.
constexpr enet_uint32 kTimeoutLimit = 4;
constexpr int kServerSocketBytes = 4 * 1024 * 1024;
// Lets a full service still greet a newcomer and say so.
constexpr std::size_t kSpareConnections = 32;
constexpr auto kLookUpPause = std::chrono::seconds(1);

Host OpenHost(const ENetAddress* address, std::size_t peers) {
  static const bool kReady = enet_initialize() == 0;
  Host host(kReady ? enet_host_create(address, peers, 1, 0, 0) : nullptr, &enet_host_destroy);
  if (host) {
    // Room to reassemble a packet that is somewhat too long, so that its sender can be hung up on.
    host->maximumPacketSize = 2 * NetLimits::kPacketBytes;
    host->maximumWaitingData = 4 * NetLimits::kPacketBytes;
  }
  return host;
}

void SetTimeouts(ENetPeer* peer) {
  enet_peer_timeout(peer, kTimeoutLimit, kShortestTimeoutMs, kLongestTimeoutMs);
}

// The packet is the peer's from here on, unless it was refused.
ENetPacket* Queue(ENetPeer* peer, const Packet& bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (!packet || enet_peer_send(peer, 0, packet) == 0) return packet;
  enet_packet_destroy(packet);
  return nullptr;
}

Packet Take(ENetPacket* packet) {
  Packet bytes(packet->data, packet->data + packet->dataLength);
  enet_packet_destroy(packet);
  return bytes;
}

class Client : public ClientTransport {
 public:
  Client(std::string name, std::uint16_t port, std::optional<ENetAddress> from)
      : name_(std::move(name)), port_(port), from_(from) {}

  void Connect() override {
    Disconnect();
    if (!address_ && Clock::now() >= nextLookUp_) LookUp();
    if (address_) host_ = OpenHost(from_ ? &*from_ : nullptr, 1);
    peer_ = host_ ? enet_host_connect(host_.get(), &*address_, 1, 0) : nullptr;
    failed_ = !peer_;
    heardAt_ = Clock::now();
    if (peer_) SetTimeouts(peer_);
  }

  // Whoever reads a hang-up throws away the packets that came with it. So while any is unconfirmed this
  // end just falls silent, and the server times it out.
  void Disconnect() override {
    if (peer_) enet_host_flush(host_.get());
    if (peer_ && peer_->reliableDataInTransit == 0) enet_peer_disconnect_now(peer_, 0);
    peer_ = nullptr;
    host_.reset();
    failed_ = false;
  }

  void Send(const Packet& packet) override {
    if (peer_ && Queue(peer_, packet)) enet_host_flush(host_.get());
  }

  std::optional<TransportEvent> Poll() override {
    if (std::exchange(failed_, false)) return TransportEvent{Kind::Disconnected};
    if (!peer_) return std::nullopt;
    ENetEvent event{};
    const int result = enet_host_service(host_.get(), &event, 0);
    // Acknowledgements and pings count: a quiet room still answers them.
    if (event.type != ENET_EVENT_TYPE_DISCONNECT &&
        std::exchange(lastReceipt_, peer_->lastReceiveTime) != peer_->lastReceiveTime) {
      heardAt_ = Clock::now();
    }
    if (result == 0) return std::nullopt;
    if (event.type == ENET_EVENT_TYPE_CONNECT) return TransportEvent{Kind::Connected};
    if (event.type == ENET_EVENT_TYPE_RECEIVE) return TransportEvent{Kind::Received, 0, Take(event.packet)};
    peer_ = nullptr;
    return TransportEvent{Kind::Disconnected};
  }

  double SecondsSinceHeard() const override {
    return std::chrono::duration<double>(Clock::now() - heardAt_).count();
  }

 private:
  // The look-up blocks, so its answer is kept and a failure is not retried every frame.
  void LookUp() {
    ENetAddress address{.port = port_};
    if (enet_address_set_host(&address, name_.c_str()) == 0) address_ = address;
    nextLookUp_ = Clock::now() + kLookUpPause;
  }

  std::string name_;
  std::uint16_t port_;
  std::optional<ENetAddress> from_;
  std::optional<ENetAddress> address_;
  Clock::time_point nextLookUp_;
  Host host_{nullptr, &enet_host_destroy};
  ENetPeer* peer_ = nullptr;
  bool failed_ = false;
  enet_uint32 lastReceipt_ = 0;
  Clock::time_point heardAt_ = Clock::now();
};

class Server : public EnetServer {
 public:
  explicit Server(Host host) : unsent_(host->peerCount), ids_(host->peerCount), host_(std::move(host)) {
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBytes);
  }

  ~Server() override {
    for (auto& [connection, peer] : peers_) enet_peer_disconnect_now(peer, 0);
  }

  std::uint16_t Port() const override { return host_->address.port; }

  void Wait(std::chrono::milliseconds limit) override {
    enet_host_flush(host_.get());
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(host_->socket, &condition, static_cast<enet_uint32>(limit.count()));
  }

  // The hang-up waits until the last packet is confirmed, or the peer would throw that one away.
  void Disconnect(ConnectionId connection) override {
    if (ENetPeer* peer = Release(connection)) enet_peer_disconnect_later(peer, 0);
  }

  void Send(ConnectionId connection, const Packet& bytes) override {
    const auto found = peers_.find(connection);
    if (found == peers_.end()) return;
    std::size_t& unsent = unsent_[found->second->incomingPeerID];
    ENetPacket* packet = unsent <= NetLimits::kUnsentBytes ? Queue(found->second, bytes) : nullptr;
    if (!packet) {
      enet_peer_disconnect_now(Release(connection), 0);
      dropped_.push_back(connection);
      return;
    }
    unsent += bytes.size();
    packet->userData = &unsent;
    packet->freeCallback = [](ENetPacket* sent) {
      *static_cast<std::size_t*>(sent->userData) -= sent->dataLength;
    };
  }

  std::size_t Unsent(ConnectionId connection) const override {
    const auto found = peers_.find(connection);
    return found == peers_.end() ? 0 : unsent_[found->second->incomingPeerID];
  }

  std::optional<TransportEvent> Poll() override {
    if (!dropped_.empty()) {
      const ConnectionId connection = dropped_.back();
      dropped_.pop_back();
      return TransportEvent{Kind::Disconnected, connection};
    }
    for (ENetEvent event{}; enet_host_service(host_.get(), &event, 0) > 0;) {
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

 private:
  // Nothing for a connection that has been hung up on.
  std::optional<TransportEvent> Translate(const ENetEvent& event) {
    ConnectionId& connection = ids_[event.peer->incomingPeerID];
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      connection = ++lastConnection_;
      peers_[connection] = event.peer;
      SetTimeouts(event.peer);
      std::array<char, 64> address{};
      enet_address_get_host_ip(&event.peer->address, address.data(), address.size());
      return TransportEvent{Kind::Connected, connection, {}, address.data()};
    }
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      Packet packet = Take(event.packet);
      if (peers_.contains(connection)) return TransportEvent{Kind::Received, connection, std::move(packet)};
    } else if (Release(connection)) {
      return TransportEvent{Kind::Disconnected, connection};
    }
    return std::nullopt;
  }

  ENetPeer* Release(ConnectionId connection) {
    const auto node = peers_.extract(connection);
    return node ? node.mapped() : nullptr;
  }

  // Both by the peer's slot. The host's packets count themselves off here, so it must go first.
  std::vector<std::size_t> unsent_;
  std::vector<ConnectionId> ids_;
  Host host_;
  std::unordered_map<ConnectionId, ENetPeer*> peers_;
  std::vector<ConnectionId> dropped_;
  ConnectionId lastConnection_ = 0;
};

}  // namespace

std::unique_ptr<ClientTransport> MakeEnetClient(const std::string& address, const std::string& from) {
  std::optional<ENetAddress> local;
  if (!from.empty()) {
    local = ENetAddress{.port = ENET_PORT_ANY};
    if (enet_address_set_host_ip(&*local, from.c_str()) != 0) return nullptr;
  }
  if (address.empty()) return nullptr;
  const std::size_t colon = address.rfind(':');
  std::uint16_t port = kDefaultRoomPort;
  if (colon != std::string::npos) {
    const char* end = address.data() + address.size();
    const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, port);
    if (error != std::errc() || stop != end || colon == 0) {
      Log::Warning("The room server's address should read host:port, not \"{}\".", address);
      return nullptr;
    }
  }
  return std::make_unique<Client>(address.substr(0, colon), port, local);
}

// A connection takes its place when its first datagram arrives, long before the service hears of it, and a
// half-made one keeps it for half a minute: without the bound for each address, a few thousand datagrams
// from one would take every place.
std::unique_ptr<EnetServer> EnetServer::Listen(const std::string& host, std::uint16_t port,
                                               std::size_t peersPerAddress) {
  ENetAddress address{.port = port};
  const bool known = enet_address_set_host(&address, host.c_str()) == 0;
  Host opened =
      known ? OpenHost(&address, NetLimits::kConnections + kSpareConnections) : Host(nullptr, nullptr);
  if (!opened) throw std::runtime_error(fmt::format("cannot listen for rooms on {}:{} (UDP)", host, port));
  opened->duplicatePeers = peersPerAddress;
  return std::make_unique<Server>(std::move(opened));
}
