#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Platform/Net/Message.h"

class RoomClient;

// What a component derives from to send and receive remote calls. Until it is attached, as in an
// offline match, it sends nothing.
class NetworkIdentity {
 public:
  // Says whether the sender of a message is entitled to it.
  using Authority = std::function<bool(const Message&)>;

  NetworkIdentity() = default;
  virtual ~NetworkIdentity();
  NetworkIdentity(const NetworkIdentity&) = delete;
  NetworkIdentity& operator=(const NetworkIdentity&) = delete;

  // `id` names the same component on every peer.
  void Attach(RoomClient& client, std::uint8_t id);

  // Arguments are int, float, bool, text, std::vector<int> or std::vector<std::string>.
  template <class... Args>
  void Send(std::string_view name, To target, Args&&... arguments) {
    if (client_) Post(name, target, {Pack(std::forward<Args>(arguments))...});
  }

  // Makes `operation` the receiver of `name`. Another peer's message runs only when its arguments have
  // the operation's types, `authority` admits its sender and `check` accepts its values.
  template <class Owner, class Result, class... Args, class Check>
  void Receive(std::string_view name, Result (Owner::*operation)(Args...), Authority authority, Check check) {
    auto* owner = static_cast<Owner*>(this);
    auto run = [owner, operation](const auto&... values) { (owner->*operation)(values...); };
    using Types = Signature<Stored<Args>...>;
    receivers_[std::string(name)] = {{Pack(Stored<Args>{})...},
                                     std::move(authority),
                                     [check](const Message& m) { return Types::Apply(check, m); },
                                     [run](const Message& m) { Types::Apply(run, m); }};
  }

  template <class Owner, class Result, class... Args>
  void Receive(std::string_view name, Result (Owner::*operation)(Args...), Authority authority) {
    Receive(name, operation, std::move(authority), [](const auto&...) { return true; });
  }

  // Runs another peer's message, or drops it with a log line.
  void Deliver(const Message& message);

  // For each receiver, a message whose arguments are of its types.
  std::vector<Message> BlankMessages() const;

 private:
  friend class RoomClient;

  struct Receiver {
    std::vector<Argument> blank;
    Authority admits;
    std::function<bool(const Message&)> accepts;
    std::function<void(const Message&)> run;
  };

  template <class T>
  using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::decay_t<T>>;

  template <class... Types>
  struct Signature {
    template <class Function>
    static auto Apply(const Function& function, const Message& message) {
      return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        return function(std::get<Types>(message.arguments[kIndex])...);
      }(std::index_sequence_for<Types...>{});
    }
  };

  template <class T>
  static Argument Pack(T&& value) {
    return Argument(std::in_place_type<Stored<T>>, std::forward<T>(value));
  }

  bool Fits(const Message& message) const;
  void Post(std::string_view name, To target, std::vector<Argument> arguments);

  RoomClient* client_ = nullptr;
  std::uint8_t id_ = 0;
  std::map<std::string, Receiver, std::less<>> receivers_;
};
