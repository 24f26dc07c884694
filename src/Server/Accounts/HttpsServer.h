#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Net/Http.h"
#include "Server/Accounts/ServerIdentity.h"

struct HttpsEngine;

// Serves HTTPS for as long as it lives. One thread waits on every socket at once and hands each complete
// request to a few workers, so a silent or slow client holds a socket, never a worker. It logs no request:
// paths hold tokens.
class HttpsServer {
 public:
  // `from` is the client's address.
  using Handler = std::function<HttpReply(std::string_view method, std::string_view target,
                                          std::string_view body, std::string_view from)>;

  struct Limits {
    int connections = 4096;  // open at once, over all addresses
    int perAddress = 8;
    // From a connection's first byte to its last byte of request; its answer then has as long again.
    std::chrono::milliseconds requestTime{10'000};
    std::size_t targetBytes = 1024;
    std::size_t headBytes = 8192;
    std::size_t bodyBytes = 4096;
    int workers = 16;
  };

  // Port 0 takes any free port. Throws std::runtime_error when the address cannot be listened on.
  HttpsServer(const std::string& address, std::uint16_t port, const ServerIdentity& identity,
              Handler handler);
  HttpsServer(const std::string& address, std::uint16_t port, const ServerIdentity& identity, Handler handler,
              Limits limits);
  // Waits for the requests under way.
  ~HttpsServer();
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;

  std::uint16_t Port() const { return port_; }

 private:
  std::unique_ptr<HttpsEngine> engine_;
  std::uint16_t port_ = 0;
};
