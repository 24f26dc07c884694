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

// Serves HTTPS on threads of its own for as long as it lives. It logs no request: paths hold tokens.
class HttpsServer {
 public:
  using Handler =
      std::function<HttpReply(std::string_view method, std::string_view target, std::string_view body)>;

  // Port 0 takes any free port. Throws std::runtime_error when the address cannot be listened on.
  HttpsServer(const std::string& address, std::uint16_t port, const ServerIdentity& identity,
              Handler handler);
  ~HttpsServer();

  std::uint16_t Port() const { return port_; }

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::uint16_t port_ = 0;
  std::jthread thread_;
};
