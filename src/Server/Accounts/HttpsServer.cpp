/*
 * Serves one HTTPS request per connection. The io thread accepts sockets, and each admitted one
 * becomes a Connection that goes through Start, Handshake, ReadHead, ReadBody, Work, Answer and
 * Close. Only the handler runs on a worker thread; its reply is posted back to the io thread,
 * which alone touches the sockets. Pending callbacks hold a Connection by shared pointer, so it
 * ends, and gives its place back to Admissions, once no callback is left.
 */
#include "Server/Accounts/HttpsServer.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "Platform/Net/AccountProtocol.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// The length asked for the queue of connections that the system holds until they are accepted.
constexpr int kWaitingConnections = 1024;
// For the closing words of TLS, which many clients never answer.
constexpr std::chrono::seconds kGoodbyeTime{1};
// After the process ran out of sockets, before it takes the next connection.
constexpr std::chrono::milliseconds kAcceptPause{50};

using Stream = beast::ssl_stream<beast::tcp_stream>;
using RequestParser = http::request_parser<http::string_body>;
using Request = http::request<http::string_body>;

std::string_view View(beast::string_view text) {
  return {text.data(), text.size()};
}

// Every connection that the limits allow needs a socket of its own.
void AllowManySockets() {
  rlimit files{};
  // A process may raise its soft limit up to the hard one without privileges. When that fails, the
  // server goes on with the limit it has.
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// The parser's own limits hold for a plain body whose length is announced; anything else is refused.
bool IsBounded(const Request& request, const HttpsServer::Limits& limits) {
  // GET and DELETE may come without a length; a POST or PUT needs exactly one Content-Length, so
  // one without it gets BadRequest before its body is read.
  const bool hasBody = request.method() != http::verb::get && request.method() != http::verb::delete_;
  return request.target().size() <= limits.targetBytes &&
         request.count(http::field::transfer_encoding) == 0 &&
         request.count(http::field::content_encoding) == 0 && request.count(http::field::range) == 0 &&
         (!hasBody || request.count(http::field::content_length) == 1);
}

HttpReply BadRequest() {
  return {AccountProtocol::kBadRequest.status, AccountProtocol::kBadRequest.Body()};
}

// Counts the open connections, in all and for each address.
class Admissions {
 public:
  // Keeps a reference, so the limits must outlive this object.
  explicit Admissions(const HttpsServer::Limits& limits) : limits_(limits) {}

  bool Admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    int& count = perAddress_[address];
    if (total_ >= limits_.connections || count >= limits_.perAddress) {
      // The lookup above creates an entry of 0 for a new address. Without this, addresses refused
      // because the total is reached would pile up in the map.
      if (count == 0) perAddress_.erase(address);
      return false;
    }
    ++count;
    ++total_;
    return true;
  }

  // Must be called exactly once for each Admit that returned true, with the same address.
  void Release(const std::string& address) {
    const std::lock_guard lock(mutex_);
    --total_;
    if (--perAddress_[address] == 0) perAddress_.erase(address);
  }

 private:
  const HttpsServer::Limits& limits_;
  std::mutex mutex_;
  int total_ = 0;
  std::unordered_map<std::string, int> perAddress_;
};

}  // namespace

// One thread runs every socket; the workers run the handler, one complete request at a time each.
struct HttpsEngine {
  HttpsEngine(HttpsServer::Limits limits, HttpsServer::Handler handler)
      : limits(limits), handler(std::move(handler)), workers(static_cast<std::size_t>(limits.workers)) {}

  void Accept();
  void Admit(tcp::socket socket);
  void Stop();

  const HttpsServer::Limits limits;
  const HttpsServer::Handler handler;
  // Has to stay above `io` and `workers`. Members are destroyed from the bottom up, and
  // connections still held by callbacks in those two call Release as they go.
  Admissions admissions{limits};
  asio::ssl::context tls{asio::ssl::context::tls_server};
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer acceptPause{io};
  asio::thread_pool workers;
  std::thread ioThread;
};

namespace {

// One request and its answer, then the connection closes. Whatever it waits for, it waits on the socket, and
// until its client says something it holds nothing else.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(HttpsEngine& engine, tcp::socket socket, std::string from)
      : engine_(engine), plain_(std::move(socket)), silence_(engine.io), from_(std::move(from)) {}
  // Closes the count opened in HttpsEngine::Admit, whichever step the connection ended at.
  ~Connection() { engine_.admissions.Release(from_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // One deadline from the first byte to the last byte of the request, however slowly they come.
  void Start() {
    // The clock starts here, before the first byte. With a requestTime of 10 seconds and a first
    // byte after 4, the handshake, head and body share the remaining 6.
    const Clock::time_point deadline = Clock::now() + engine_.limits.requestTime;
    silence_.expires_at(deadline);
    silence_.async_wait([self = shared_from_this()](error_code error) {
      // The timer may already have fired, with this callback queued, when the wait below cancels
      // it. By then `plain_` may have been moved into `stream_`, so it is left alone.
      if (!error && !self->stream_) self->plain_.socket().close(error);
    });
    plain_.socket().async_wait(tcp::socket::wait_read,
                               [self = shared_from_this(), deadline](error_code error) {
                                 self->silence_.cancel();
                                 if (!error) self->Handshake(deadline);
                               });
  }

 private:
  using Clock = std::chrono::steady_clock;

  beast::tcp_stream& Socket() { return beast::get_lowest_layer(*stream_); }

  void Handshake(Clock::time_point deadline) {
    // TLS state is made only now that the client has sent something. `plain_` is moved from here
    // on, and Socket() works only after this line.
    stream_.emplace(std::move(plain_), engine_.tls);
    // This deadline stays in force through ReadHead and ReadBody, which set none of their own.
    Socket().expires_at(deadline);
    stream_->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](error_code error) {
      if (!error) self->ReadHead();
    });
  }

  void ReadHead() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(engine_.limits.headBytes));
    parser_->body_limit(engine_.limits.bodyBytes);
    // Only the head is read first, so that IsBounded can refuse a request before its body is taken
    // in. Body bytes that came along stay in `buffer_`, which is why ReadBody goes on with the
    // same buffer and parser.
    http::async_read_header(*stream_, buffer_, *parser_,
                            [self = shared_from_this()](error_code error, size_t) {
                              if (error) return self->Fail(error);
                              if (!IsBounded(self->parser_->get(), self->engine_.limits))
                                return self->Answer(BadRequest());
                              self->ReadBody();
                            });
  }

  void ReadBody() {
    http::async_read(*stream_, buffer_, *parser_, [self = shared_from_this()](error_code error, size_t) {
      if (error) return self->Fail(error);
      self->Work();
    });
  }

  // A request that cannot be read is answered when it is malformed, and dropped when its client went.
  void Fail(const error_code& error) {
    // Errors in the HTTP category come from parsing, such as a body over the limit, except for the
    // two that mean the stream ended. Timeouts and socket errors belong to other categories.
    // Without an answer no callback remains, and the connection closes.
    if (error.category() == http::make_error_code(http::error::end_of_stream).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message) {
      Answer(BadRequest());
    }
  }

  void Work() {
    // The request is complete, so its deadline no longer applies while the handler runs; Answer
    // sets a new one.
    Socket().expires_never();
    asio::post(engine_.workers, [self = shared_from_this()]() mutable {
      // Taken out first, because `self` is moved away in the same call that needs the engine's
      // `io`.
      HttpsEngine& engine = self->engine_;
      // No socket operation is pending at this point, so the worker can read the parser's request
      // without a lock.
      const Request& request = self->parser_->get();
      HttpReply reply;
      try {
        reply = engine.handler(View(request.method_string()), View(request.target()), request.body(),
                               self->from_);
      } catch (const std::exception&) {
        reply = {AccountProtocol::kServerFault.status, AccountProtocol::kServerFault.Body()};
      }
      asio::post(engine.io, [self = std::move(self), reply = std::move(reply)]() mutable {
        self->Answer(std::move(reply));
      });
    });
  }

  void Answer(HttpReply reply) {
    // 11 stands for HTTP/1.1. The response is a member because async_write needs it alive until
    // the last byte is written.
    response_.version(11);
    response_.result(static_cast<unsigned>(reply.status));
    response_.set(http::field::cache_control, "no-store");
    response_.set(http::field::content_type, "application/json");
    response_.keep_alive(false);
    response_.body() = std::move(reply.body);
    // Must follow the body, from which it sets Content-Length: {"message":"Done"} gives 18.
    response_.prepare_payload();
    Socket().expires_after(engine_.limits.requestTime);
    http::async_write(*stream_, response_, [self = shared_from_this()](error_code error, size_t) {
      if (!error) self->Close();
    });
  }

  void Close() {
    Socket().expires_after(kGoodbyeTime);
    // The result does not matter, as the answer has been written. When the callback ends, the last
    // reference goes and the socket closes.
    stream_->async_shutdown([self = shared_from_this()](error_code) {});
  }

  HttpsEngine& engine_;
  beast::tcp_stream plain_;
  asio::steady_timer silence_;
  std::optional<Stream> stream_;
  // Release has to get the very address that was admitted, hence const.
  const std::string from_;
  beast::flat_buffer buffer_;
  std::optional<RequestParser> parser_;
  http::response<http::string_body> response_;
};

}  // namespace

void HttpsEngine::Accept() {
  acceptor.async_accept([this](error_code error, tcp::socket socket) {
    // The second test catches a callback that was already queued when Stop closed the acceptor,
    // and an Accept made after that.
    if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
    if (!error) {
      Admit(std::move(socket));
      return Accept();
    }
    // Trying again at once would most likely fail the same way and keep the io thread spinning.
    acceptPause.expires_after(kAcceptPause);
    acceptPause.async_wait([this](error_code paused) {
      if (!paused) Accept();
    });
  });
}

// A connection over its address's share, or over the total, is closed at once.
void HttpsEngine::Admit(tcp::socket socket) {
  error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  // The client has already gone. Returning destroys the socket, which closes it, and nothing has
  // been counted yet.
  if (error) return;
  std::string from = peer.address().to_string();
  // From here the place is counted, and only a Connection's destructor gives it back.
  if (!admissions.Admit(from)) return;
  // Sends small writes at once instead of holding them back to be merged.
  socket.set_option(tcp::no_delay(true), error);
  std::make_shared<Connection>(*this, std::move(socket), std::move(from))->Start();
}

void HttpsEngine::Stop() {
  // Posted, because the acceptor and the timer belong to the io thread.
  asio::post(io, [this] {
    error_code ignored;
    acceptor.close(ignored);
    acceptPause.cancel();
  });
  // Waits for the requests already handed to the workers while the io thread still runs, so the
  // handler is not in use once this returns.
  workers.join();
  io.stop();
  if (ioThread.joinable()) ioThread.join();
}

HttpsServer::HttpsServer(const std::string& address, std::uint16_t port, const ServerIdentity& identity,
                         Handler handler)
    : HttpsServer(address, port, identity, std::move(handler), Limits{}) {}

HttpsServer::HttpsServer(const std::string& address, std::uint16_t port, const ServerIdentity& identity,
                         Handler handler, Limits limits)
    : engine_(std::make_unique<HttpsEngine>(limits, std::move(handler))) {
  AllowManySockets();
  asio::ssl::context& tls = engine_->tls;
  error_code error;
  // In this chain and the one below, each step runs only if the earlier ones succeeded, so `error`
  // keeps the first failure.
  tls.use_certificate_chain_file(identity.certificateFile.string(), error);
  if (!error) tls.use_private_key_file(identity.keyFile.string(), asio::ssl::context::pem, error);
  if (error) throw std::runtime_error("cannot use " + identity.certificateFile.string() + " and its key");
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  SSL_CTX_set_options(tls.native_handle(), SSL_OP_NO_RENEGOTIATION);
  // A slow client's connection keeps no buffers while it waits.
  SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);

  // A restart may take the port at once, but a second server may not share it.
  tcp::acceptor& acceptor = engine_->acceptor;
  const tcp::endpoint endpoint(asio::ip::make_address(address, error), port);
  if (!error) acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(kWaitingConnections, error);
  if (error) throw std::runtime_error(fmt::format("cannot listen on {}:{} (TCP)", address, port));
  // With port 0 the system picks a free port, and this is where the real number is learned.
  port_ = acceptor.local_endpoint().port();
  // Comes before the thread starts, since run() returns at once when it has nothing to wait for.
  engine_->Accept();
  // Started last: the destructor does not run for a constructor that threw, so a failure above
  // must not leave this thread unjoined.
  engine_->ioThread = std::thread([engine = engine_.get()] { engine->io.run(); });
}

HttpsServer::~HttpsServer() {
  engine_->Stop();
}
