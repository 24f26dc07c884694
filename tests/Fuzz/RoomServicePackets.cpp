/*
 * Connects four in-memory clients to one RoomService and lets each chunk act through one of them.
 * The client acts first, then the clock moves and the service updates, and last the client's
 * replies are decoded. An error in the log aborts, as does a reply that does not decode.
 */
#include "Fuzz/Chunks.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/MemoryNetwork.h"
#include "Server/Rooms/RoomService.h"

// Four clients send whatever the input says; all that the service sends back must be readable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kClients = 4;
  const Log::Capture quiet([](Log::Level level, std::string_view) {
    if (level == Log::Level::Error) std::abort();
  });
  MemoryNetwork network;
  RoomService service(network, "");
  std::vector<std::unique_ptr<ClientTransport>> clients;
  for (int line = 0; line < kClients; ++line) clients.push_back(network.Client(line));

  ForEachChunk({data, size}, [&](std::uint8_t selector, std::span<const std::uint8_t> bytes) {
    // The two lowest bits pick the client: selector 0x31 makes client 1 connect and send a proper
    // Hello before the chunk's own bytes.
    ClientTransport& client = *clients[selector % kClients];
    if (selector & 0x10) client.Connect();
    if (selector & 0x20) client.Send(Protocol::Encode(Protocol::Hello{}));
    if (!bytes.empty()) client.Send({bytes.begin(), bytes.end()});
    network.Advance(selector & 0x40 ? 31 : 0.1);
    service.Update(network.Now());
    while (const auto event = client.Poll()) {
      if (event->kind == TransportEvent::Kind::Received && !Protocol::DecodeEvent(event->packet))
        std::abort();
    }
  });
  return 0;
}
