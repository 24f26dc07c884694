#include "Check/Accounts/SlowClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPace = 2s;  // between header lines
constexpr auto kBetweenConnections = 1s;
constexpr std::chrono::milliseconds kStopLook{200};

bool Say(SSL* ssl, std::string_view line) {
  return SSL_write(ssl, line.data(), static_cast<int>(line.size())) > 0;
}

// Waits until the next line is due; false when the server has closed the connection, or answered, meanwhile.
// What it sends unasked, such as session tickets, is read and ignored.
bool Wait(SSL* ssl, int socket, const std::atomic<bool>& stop) {
  for (const Clock::time_point due = Clock::now() + kPace; !stop;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now());
    if (left.count() <= 0) return true;
    pollfd watched{.fd = socket, .events = POLLIN};
    if (poll(&watched, 1, static_cast<int>(std::min(left, kStopLook).count())) == 0) continue;
    char byte = 0;
    const int read = SSL_read(ssl, &byte, 1);
    if (read > 0 || SSL_get_error(ssl, read) != SSL_ERROR_WANT_READ) return false;
  }
  return false;
}

}  // namespace

SlowClient::SlowClient(const LocalServer& server, std::string from)
    : server_(server), from_(std::move(from)), thread_([this] {
        // It writes on after the server has cut it, which must not end the program.
        sigset_t pipe{};
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        while (!stop_) {
          HoldOne(context);
          if (!stop_) std::this_thread::sleep_for(kBetweenConnections);
        }
        SSL_CTX_free(context);
      }) {}

SlowClient::~SlowClient() {
  Stop();
  Join();
}

void SlowClient::Join() {
  if (thread_.joinable()) thread_.join();
}

void SlowClient::HoldOne(ssl_ctx_st* context) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in own{.sin_family = AF_INET};
  sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(server_.AccountsPort()))};
  inet_pton(AF_INET, from_.c_str(), &own.sin_addr);
  inet_pton(AF_INET, server_.Host().c_str(), &to.sin_addr);
  const timeval patience{.tv_sec = 15};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  SSL* ssl = nullptr;
  const Clock::time_point start = Clock::now();
  if (bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
      connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
    ssl = SSL_new(context);
    SSL_set_fd(ssl, socket);
    if (SSL_connect(ssl) == 1 && Say(ssl, "GET /api/profil/slow HTTP/1.1\r\nHost: varnelo\r\n")) {
      holds_ = true;
      fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
      while (!stop_ && Wait(ssl, socket, stop_) && Say(ssl, "X-Slow: on\r\n")) {
      }
      holds_ = false;
    }
  }
  if (!stop_) {
    ++cuts_;
    longestHeld_ = std::max(longestHeld_.load(), std::chrono::duration<double>(Clock::now() - start).count());
  }
  if (ssl) SSL_free(ssl);
  close(socket);
}
