#include "Server/Accounts/HttpsServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>

#include "Platform/Net/AccountProtocol.h"
#include "Server/Accounts/Gatekeeper.h"

namespace {

// More than the connections that a few addresses may hold, so that others still find a thread.
constexpr size_t kThreads = 128;
constexpr int kConnectionsPerAddress = 8;
// For the whole connection, which carries one request: handshake, head, body and answer.
constexpr std::chrono::seconds kConnectionDeadline{10};
constexpr std::chrono::seconds kSocketTimeout{5};
constexpr int kWaitingConnections = 1024;
constexpr size_t kTargetBytes = 1024;
constexpr size_t kBodyBytes = 4096;

void Respond(httplib::Response& response, const HttpReply& reply) {
  response.status = reply.status;
  response.set_header("Cache-Control", "no-store");
  response.set_content(reply.body, "application/json");
}

// The library's size limit only holds for a plain body whose length is announced.
httplib::Server::HandlerResponse RefuseUnbounded(const httplib::Request& request,
                                                 httplib::Response& response) {
  const bool hasBody = request.method != "GET" && request.method != "DELETE";
  if (request.target.size() <= kTargetBytes && !request.has_header("Transfer-Encoding") &&
      !request.has_header("Content-Encoding") && !request.has_header("Range") &&
      (!hasBody || request.has_header("Content-Length"))) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  Respond(response, {AccountProtocol::kBadRequest.status, AccountProtocol::kBadRequest.Body()});
  return httplib::Server::HandlerResponse::Handled;
}

std::string PeerOf(int socket) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  char text[INET6_ADDRSTRLEN] = "";
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return "";
  const void* address = peer.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6&>(peer).sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<sockaddr_in&>(peer).sin_addr);
  return inet_ntop(peer.ss_family, address, text, sizeof text) ? text : "";
}

// What a connection holds of the gatekeeper; it lets go when the library frees the connection, which it does
// before it closes the socket.
struct Admission {
  Gatekeeper& gatekeeper;
  int socket;
};

void LetGo(void*, void* admission, CRYPTO_EX_DATA*, int, long, void*) {
  if (!admission) return;
  static_cast<Admission*>(admission)->gatekeeper.Release(static_cast<Admission*>(admission)->socket);
  delete static_cast<Admission*>(admission);
}

int AdmissionIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, LetGo);
  return index;
}

int GatekeeperIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// Before the handshake reads anything. A connection over its address's share is cut at once.
void OnHandshake(const SSL* constSsl, int where, int) {
  SSL* ssl = const_cast<SSL*>(constSsl);
  if (!(where & SSL_CB_HANDSHAKE_START) || SSL_get_ex_data(ssl, AdmissionIndex())) return;
  auto& gatekeeper = *static_cast<Gatekeeper*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), GatekeeperIndex()));
  const int socket = SSL_get_fd(ssl);
  if (socket < 0) return;
  if (!gatekeeper.Admit(socket, PeerOf(socket))) {
    shutdown(socket, SHUT_RDWR);
    return;
  }
  SSL_set_ex_data(ssl, AdmissionIndex(), new Admission{gatekeeper, socket});
}

// A restart may take the port at once, but a second server may not share it.
void ReuseAddress(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpsServer::HttpsServer(const std::string& address, std::uint16_t port, const ServerIdentity& identity,
                         Handler handler)
    : gatekeeper_(std::make_unique<Gatekeeper>(kConnectionsPerAddress, kConnectionDeadline)),
      server_(
          std::make_unique<httplib::SSLServer>(identity.certificateFile.c_str(), identity.keyFile.c_str())) {
  if (!server_->is_valid())
    throw std::runtime_error("cannot use " + identity.certificateFile.string() + " and its key");
  SSL_CTX* context = server_->ssl_context();
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION);
  SSL_CTX_set_ex_data(context, GatekeeperIndex(), gatekeeper_.get());
  SSL_CTX_set_info_callback(context, OnHandshake);
  const auto answer = [handler](const httplib::Request& request, httplib::Response& response) {
    Respond(response, handler(request.method, request.target, request.body, request.remote_addr));
  };
  server_->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
  server_->set_pre_routing_handler(RefuseUnbounded).set_payload_max_length(kBodyBytes);
  // An idle connection would hold one of the threads.
  socket_t listening = INVALID_SOCKET;
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options([&](socket_t socket) {
    ReuseAddress(socket);
    listening = socket;
  });
  server_->set_read_timeout(kSocketTimeout).set_write_timeout(kSocketTimeout);
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

  const int bound = port == 0                              ? server_->bind_to_any_port(address)
                    : server_->bind_to_port(address, port) ? port
                                                           : -1;
  if (bound <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{} (TCP)", address, port));
  // The library leaves room for 5 connections that wait to be accepted; past that, a client's connection
  // waits a second or more before it tries again.
  ::listen(listening, kWaitingConnections);
  port_ = std::uint16_t(bound);
  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // until then it could not be stopped
}

HttpsServer::~HttpsServer() {
  server_->stop();
}
