/*
 * Reads the command line, then runs two services in one process until SIGINT or SIGTERM: the rooms
 * over UDP and the accounts over HTTPS. Serve sets them up in the order they depend on each other:
 * data folder, log, room transport, identity, accounts, HTTPS, and last the settings file for
 * players, which needs the ports in use. The main thread then stays in the rooms loop. An
 * exception from the set-up or the loop reaches main, which prints it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <nlohmann/json.hpp>

#include "Backend/Net/EnetTransport.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"
#include "Server/Accounts/AccountService.h"
#include "Server/Accounts/HttpsServer.h"
#include "Server/Accounts/ServerMail.h"
#include "Server/Rooms/RoomService.h"

namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::chrono::milliseconds kLongestSleep{50};
// Room connections past an address's share that still get through, to be told that the service is full.
constexpr int kToldFullPerAddress = 4;

struct Options {
  std::string listen = kLoopback;
  std::string host;
  std::uint16_t port = kDefaultRoomPort;
  std::filesystem::path data = "varnelo-server-data";
  RoomLimits rooms;
};

// The signal handler writes this and the rooms loop reads it. The standard lets a handler write a
// volatile sig_atomic_t, and volatile makes the loop read it afresh on each turn.
volatile std::sig_atomic_t stopRequested = 0;

// Players cannot connect to the wildcard address, so without --host it is replaced by loopback,
// with a notice.
std::string PublicHost(const Options& options) {
  if (!options.host.empty()) return options.host;
  if (options.listen != "0.0.0.0") return options.listen;
  fmt::print("Without --host, the settings file only works on this machine.\n");
  return kLoopback;
}

// The path is made absolute because Serve prints it inside a command that may be run from another
// folder.
std::filesystem::path WriteClientSettings(const Options& options, const nlohmann::json& settings) {
  const std::filesystem::path file = std::filesystem::absolute(options.data / "client-settings.json");
  if (!Files::Replace(file, settings.dump(2) + "\n"))
    throw std::runtime_error("cannot write " + file.string());
  return file;
}

void ServeRooms(EnetServer& transport, const RoomLimits& limits) {
  RoomService rooms(transport, Protocol::kGameVersion, std::random_device()(), limits);
  // A steady clock, so that setting the machine's time does not shift the seconds given to the
  // rooms.
  const auto start = std::chrono::steady_clock::now();
  while (!stopRequested) {
    rooms.Update(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    transport.Wait(kLongestSleep);
  }
}

void Serve(const Options& options) {
  // Installed before the set-up: a signal that comes meanwhile lets it finish, and the rooms loop
  // then ends before its first turn.
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
  std::filesystem::create_directories(options.data);
  Log::Open(options.data / "server.log");
  const auto transport =
      EnetServer::Listen(options.listen, options.port,
                         static_cast<std::size_t>(options.rooms.connectionsPerAddress + kToldFullPerAddress));
  const std::string host = PublicHost(options);

  const ServerIdentity identity(options.data, host);
  AccountService accounts(
      {options.data / "accounts.sqlite", identity.apiKey, ServerMailer(options.data / "mail.json")});
  // Holds a pointer to accounts, so it must be declared after it: locals are destroyed in reverse
  // order.
  const HttpsServer https(options.listen, options.port, identity,
                          std::bind_front(&AccountService::Answer, &accounts));

  // The ports come from the listeners and not from the options, since with --port 0 each finds its
  // own.
  const nlohmann::json settings{{"rooms.address", fmt::format("{}:{}", host, transport->Port())},
                                {"accounts.address", fmt::format("https://{}:{}/", host, https.Port())},
                                {"accounts.apiKey", identity.apiKey},
                                {"accounts.certificate", identity.certificate}};
  const std::filesystem::path file = WriteClientSettings(options, settings);
  fmt::print("Rooms on {}:{} (UDP), accounts on port {} (TCP). To play here: varnelo --settings {}\n",
             options.listen, transport->Port(), https.Port(), file.string());
  // ServeRooms blocks, and redirected output is usually buffered, so without this the line could
  // stay unseen while the server runs.
  std::fflush(stdout);
  ServeRooms(*transport, options.rooms);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("The server for online games of Varnelo.");
  app.set_version_flag("--version", VARNELO_VERSION);
  app.add_option("--listen", options.listen, "Address to listen on; 0.0.0.0 opens the server to others")
      ->capture_default_str();
  app.add_option("--host", options.host, "Name or address at which players reach this machine");
  app.add_option("--port", options.port,
                 "Port of the rooms (UDP) and of the accounts (TCP); 0 takes any free ones")
      ->capture_default_str();
  app.add_option("--data", options.data, "Folder for the server's files")->capture_default_str();
  app.add_option("--room-connections-per-address", options.rooms.connectionsPerAddress,
                 "Room connections that one address may hold at once")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--rooms-per-address", options.rooms.roomsPerAddress,
                 "Rooms that one address may hold at once")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // Returns from main by itself for --help, --version or a bad option.
  CLI11_PARSE(app, argc, argv);
  try {
    Serve(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "varnelo-server: {}\n", error.what());
    return 1;
  }
}
