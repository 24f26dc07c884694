#include "Server/Accounts/HttpsServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "Platform/Net/AccountProtocol.h"

namespace {

constexpr size_t kThreads = 16;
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

// A restart may take the port at once, but a second server may not share it.
void ReuseAddress(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpsServer::HttpsServer(const std::string& address, std::uint16_t port, const ServerIdentity& identity,
                         Handler handler)
    : server_(
          std::make_unique<httplib::SSLServer>(identity.certificateFile.c_str(), identity.keyFile.c_str())) {
  if (!server_->is_valid())
    throw std::runtime_error("cannot use " + identity.certificateFile.string() + " and its key");
  SSL_CTX_set_min_proto_version(server_->ssl_context(), TLS1_2_VERSION);
  const auto answer = [handler](const httplib::Request& request, httplib::Response& response) {
    Respond(response, handler(request.method, request.target, request.body));
  };
  server_->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
  server_->set_pre_routing_handler(RefuseUnbounded).set_payload_max_length(kBodyBytes);
  // An idle connection would hold one of the threads.
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options(ReuseAddress);
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

  const int bound = port == 0                              ? server_->bind_to_any_port(address)
                    : server_->bind_to_port(address, port) ? port
                                                           : -1;
  if (bound <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{} (TCP)", address, port));
  port_ = std::uint16_t(bound);
  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // until then it could not be stopped
}

HttpsServer::~HttpsServer() {
  server_->stop();
}
