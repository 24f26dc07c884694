/*
 * Builds HTTP requests and tracks each one through a shared exchange. Http::Send either finishes
 * the exchange at once with a failure or lends it to the backend, and the HttpCall it returns owns
 * it, so callers wait for both outcomes in the same way. Finish stores the reply before it sets
 * the flag that waiting routines test.
 */
#include "Platform/Net/Http.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool HasScheme(std::string_view url, std::string_view scheme) {
  const auto same = [](char given, char wanted) { return given == wanted || given + ('a' - 'A') == wanted; };
  return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, same);
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
  return {.method = "GET", .url = std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
  }
  return {"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

HttpRequest HttpRequest::PutJson(std::string url, std::string json) {
  return {"PUT", std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

HttpRequest HttpRequest::Delete(std::string url) {
  return {.method = "DELETE", .url = std::move(url)};
}

void HttpExchange::Finish(HttpReply received) {
  reply = std::move(received);
  // A 404 gets the error "HTTP status 404"; a transport failure has status 0 and keeps its own
  // text.
  if (reply.Completed() && !reply.Succeeded()) reply.error = fmt::format("HTTP status {}", reply.status);
  isDone = true;
}

Until HttpCall::Done() const {
  // The condition shares ownership, so it stays valid when the HttpCall goes first.
  return {[exchange = exchange_] { return exchange->isDone; }};
}

HttpCall Http::Send(const HttpRequest& request) {
  const auto exchange = std::make_shared<HttpExchange>();
  if (!IsWebAddress(request.url)) {
    exchange->Finish(HttpReply::Failure("No web address is set"));
  } else if (Http* backend = TryService<Http>()) {
    backend->Begin(request, exchange);
  } else {
    exchange->Finish(HttpReply::Failure("No network is available"));
  }
  return HttpCall(exchange);
}

bool Http::IsWebAddress(std::string_view url) {
  // Unsigned, because bytes above 0x7F could otherwise be negative and count as control
  // characters.
  const bool hasControl = std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7F; });
  return !hasControl && (HasScheme(url, "http://") || HasScheme(url, "https://"));
}

std::string Http::Escape(std::string_view text, std::string_view kept) {
  std::string escaped;
  for (const char c : text) {
    if (IsLetterOrDigit(c) || kept.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}
