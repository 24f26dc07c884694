#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Service.h"

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest PostForm(std::string url, const HttpFields& form);
  static HttpRequest PutJson(std::string url, std::string json);
  static HttpRequest Delete(std::string url);

  std::string method;
  std::string url;
  HttpFields headers;
  std::string body;
  std::string trustedCertificate;  // PEM; when set, trusted in place of the system's authorities
  bool followRedirects = true;     // never from https to http
  size_t sizeLimit = 8 << 20;      // of the reply's body; a longer one is a transport failure
};

struct HttpReply {
  static HttpReply Failure(std::string error) { return {.error = std::move(error)}; }

  // False after a transport failure.
  bool Completed() const { return status != 0; }
  bool Succeeded() const { return status >= 200 && status <= 299; }

  int status = 0;
  std::string body;
  std::string error;       // empty on success; never quotes the address or the body, so it can be logged
  bool untrusted = false;  // the failure was the server's certificate
};

// What a backend fills in. It drops the transfer when nobody holds the exchange any more.
struct HttpExchange {
  void Finish(HttpReply received);

  HttpReply reply;
  bool isDone = false;
};

// A request under way, given up when the last copy goes:
//   const HttpCall call = Http::Send(HttpRequest::Get(url));
//   co_await call.Done();
//   if (call.Reply().Succeeded()) ...
class HttpCall {
 public:
  explicit HttpCall(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}

  bool IsDone() const { return exchange_->isDone; }
  Until Done() const;
  const HttpReply& Reply() const { return exchange_->reply; }

 private:
  std::shared_ptr<HttpExchange> exchange_;
};

// The world's HTTP client, polled once a frame. Provide<Http>() a backend to reach the network.
class Http : public WorldService {
 public:
  // Fails at once, contacting nothing, without a backend or when the address is not http or https.
  static HttpCall Send(const HttpRequest& request);

  static bool IsWebAddress(std::string_view url);
  // Percent-encodes all but ASCII letters, digits and the characters of `kept`.
  static std::string Escape(std::string_view text, std::string_view kept = "-._~");

 protected:
  virtual void Begin(const HttpRequest& request, std::weak_ptr<HttpExchange> exchange) = 0;
};
