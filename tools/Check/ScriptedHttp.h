#pragma once

#include <algorithm>
#include <deque>

#include "Platform/Net/Http.h"

// An HTTP client that answers from a script, a frame after the request.
class ScriptedHttp : public Http {
 public:
  // Hands a new one to the running world.
  static ScriptedHttp& Install() {
    return static_cast<ScriptedHttp&>(Provide<Http>(std::make_unique<ScriptedHttp>()));
  }

  // Answers every request whose "METHOD url" contains `text`. The latest matching rule holds; without one
  // the request is a transport failure.
  void On(std::string text, HttpReply reply) { rules_.push_front({std::move(text), std::move(reply)}); }

  void BeginFrame() override {
    if (held) return;
    for (const auto& [request, waiting] : std::exchange(pending_, {})) {
      if (const auto exchange = waiting.lock()) exchange->Finish(ReplyTo(request));
    }
  }

  std::vector<HttpRequest> requests;  // all that were sent
  bool held = false;                  // while set, nothing is answered

 private:
  struct Rule {
    std::string text;
    HttpReply reply;
  };

  void Begin(const HttpRequest& request, std::weak_ptr<HttpExchange> exchange) override {
    requests.push_back(request);
    pending_.emplace_back(request, std::move(exchange));
  }

  HttpReply ReplyTo(const HttpRequest& request) const {
    const std::string line = request.method + " " + request.url;
    const auto rule =
        std::ranges::find_if(rules_, [&](const Rule& r) { return line.find(r.text) != line.npos; });
    return rule == rules_.end() ? HttpReply::Failure("Could not connect") : rule->reply;
  }

  std::deque<Rule> rules_;
  std::vector<std::pair<HttpRequest, std::weak_ptr<HttpExchange>>> pending_;
};
