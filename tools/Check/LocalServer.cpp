/*
 * Runs the server as a child process and learns its addresses from the settings file that it
 * writes into the data folder. Start and Restart both delete the old file, spawn the process and
 * wait for a new file, differing only in the port they pass.
 */
#include "Check/LocalServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "Platform/Storage/Files.h"

LocalServer::~LocalServer() {
  Stop(SIGTERM);
}

LocalServer::LocalServer(const std::filesystem::path& mailSettings) {
  std::filesystem::copy(mailSettings, data_.Path() / "mail.json");
  Start();
}

void LocalServer::Kill() {
  Stop(SIGKILL);
}

void LocalServer::Start() {
  // A file left from the run before would end the wait at once, with the old addresses.
  std::filesystem::remove(SettingsFile());
  Spawn("0");
  AwaitSettings();
}

void LocalServer::Restart() {
  const std::string port = roomAddress_.substr(roomAddress_.rfind(':') + 1);
  std::filesystem::remove(SettingsFile());
  Spawn(port);
  AwaitSettings();
}

void LocalServer::AwaitSettings() {
  std::optional<std::string> settings;
  while (!(settings = Files::Read(SettingsFile()))) {
    // Zero means that the child still runs. Anything else ends a wait that could otherwise last
    // forever.
    if (waitpid(process_, nullptr, WNOHANG) != 0) throw std::runtime_error("varnelo-server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const auto json = nlohmann::json::parse(*settings);
  roomAddress_ = json.at("rooms.address");
  certificate_ = json.at("accounts.certificate");
  // As "https://127.0.0.1:1234/".
  const std::string accounts = json.at("accounts.address");
  const std::size_t colon = accounts.rfind(':');
  // In the example the slashes are at 6 and the colon at 17, which leaves the nine characters from
  // 8 on.
  host_ = accounts.substr(accounts.find("//") + 2, colon - accounts.find("//") - 2);
  accountsPort_ = std::stoi(accounts.substr(colon + 1));
}

double LocalServer::PeakMemoryMb() const {
  return Status("VmHWM:");
}

double LocalServer::MemoryMb() const {
  return Status("VmRSS:");
}

// A line of the server's /proc status in kilobytes, as megabytes.
double LocalServer::Status(const std::string& field) const {
  std::ifstream status(fmt::format("/proc/{}/status", process_));
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  // A process that has ended has no such line, so the search runs out and comes here.
  throw std::runtime_error("varnelo-server has ended");
}

void LocalServer::Spawn(const std::string& port) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("varnelo-server");
  process_ = fork();
  if (process_ < 0) throw std::runtime_error("cannot start varnelo-server");
  if (process_ > 0) return;
  // From here on this is the child. It is told to end when its parent dies, so a crashed check
  // leaves no server behind.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
  execl(program.c_str(), program.c_str(), "--port", port.c_str(), "--data", data_.Path().c_str(), nullptr);
  // Reached only when execl fails. _exit keeps the child from flushing output buffers copied from
  // the parent.
  _exit(127);
}

void LocalServer::Stop(int signal) {
  // Makes the destructor harmless after Kill, which has already set the process to 0.
  if (process_ == 0) return;
  kill(process_, signal);
  waitpid(std::exchange(process_, 0), nullptr, 0);
}
