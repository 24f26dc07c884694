/*
 * Runs one RoomClient against an in-memory network, with a fresh pair for each input. In each
 * chunk the selector decides what the client does, and the chunk's bytes then arrive as a packet
 * from the server. An error in the log aborts.
 */
#include "Fuzz/Chunks.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/MemoryNetwork.h"
#include "Platform/Net/RoomClient.h"

// A client goes about its business while its server sends whatever the input says.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Log::Capture quiet([](Log::Level level, std::string_view) {
    if (level == Log::Level::Error) std::abort();
  });
  MemoryNetwork network;
  RoomClient client(network.Client(0));
  ConnectionId connection = 0;

  ForEachChunk({data, size}, [&](std::uint8_t selector, std::span<const std::uint8_t> bytes) {
    client.Connect("");
    // Each bit is one action, taken in this order: selector 37 (32 + 4 + 1) joins a room, starts
    // catching up and stops the queue.
    if (selector & 1) client.JoinRandomRoom();
    if (selector & 2) client.Resend({.name = "Own"});
    if (selector & 4) client.CatchUp([] {});
    if (selector & 8) client.EndCatchUp();
    if (selector & 16) client.LeaveRoom();
    client.SetMessageQueueRunning(!(selector & 32));
    while (const auto event = network.Poll()) connection = event->connection;
    // The loop above has drained the network's events, so the bytes go to the connection seen
    // last.
    network.Send(connection, {bytes.begin(), bytes.end()});
    client.BeginFrame();
  });
  return 0;
}
