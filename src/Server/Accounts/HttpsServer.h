#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "Platform/Net/Http.h"
#include "Server/Accounts/ServerIdentity.h"

namespace httplib {
class SSLServer;
}
class Gatekeeper;

// Serves HTTPS on threads of its own for as long as it lives. It logs no request: paths hold tokens. Each
// address may hold a few connections at once, and each connection must be done within seconds.
class HttpsServer {
 public:
  // `from` is the client's address.
  using Handler = std::function<HttpReply(std::string_view method, std::string_view target,
                                          std::string_view body, std::string_view from)>;

  // Port 0 takes any free port. Throws std::runtime_error when the address cannot be listened on.
  HttpsServer(const std::string& address, std::uint16_t port, const ServerIdentity& identity,
              Handler handler);
  ~HttpsServer();

  std::uint16_t Port() const { return port_; }

 private:
  std::unique_ptr<Gatekeeper> gatekeeper_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::uint16_t port_ = 0;
  std::jthread thread_;
};
