/*
 * Matches remote calls to the receivers of a component by name. Incoming messages pass through
 * Deliver, which tests types, then sender, then values before running the operation; outgoing ones
 * pass through Post, which tests only the types. Both rely on the blank arguments stored with each
 * receiver.
 */
#include "Platform/Net/NetworkIdentity.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"

NetworkIdentity::~NetworkIdentity() {
  // An identity that was replaced under its id has a null `client_`, so it cannot erase its
  // successor's entry.
  if (client_) client_->identities_.erase(id_);
}

void NetworkIdentity::Attach(RoomClient& client, std::uint8_t id) {
  if (NetworkIdentity* previous = std::exchange(client.identities_[id], this)) previous->client_ = nullptr;
  client_ = &client;
  id_ = id;
}

void NetworkIdentity::Deliver(const Message& message) {
  auto drop = [&](std::string_view reason) {
    Log::Debug("Dropped {} from player {} (turn {}): {}.", message.name, message.sender, message.turn,
               reason);
  };
  // Must come first: an unknown name would make `at` throw, and a wrong type would make the later
  // tests throw.
  if (!Fits(message)) return drop("no receiver takes these arguments");
  const Receiver& receiver = receivers_.at(message.name);
  if (!receiver.admits(message)) return drop("not his to send");
  if (!receiver.accepts(message)) return drop("a value is out of range");
  receiver.run(message);
}

std::vector<Message> NetworkIdentity::BlankMessages() const {
  std::vector<Message> blanks;
  for (const auto& [name, receiver] : receivers_) {
    blanks.push_back({.identity = id_, .name = name, .arguments = receiver.blank});
  }
  return blanks;
}

bool NetworkIdentity::Fits(const Message& message) const {
  const auto found = receivers_.find(message.name);
  const auto type = [](const Argument& argument) { return argument.index(); };
  // Both the number and the types must match; an int is not accepted for a float.
  return found != receivers_.end() &&
         std::ranges::equal(message.arguments, found->second.blank, {}, type, type);
}

void NetworkIdentity::Post(std::string_view name, To target, std::vector<Argument> arguments) {
  Message message{
      .identity = id_, .target = target, .name = std::string(name), .arguments = std::move(arguments)};
  if (!Fits(message)) return Log::Error("No receiver takes {} with these arguments.", name);
  // When this peer is to run the message too, authority and value checks are skipped.
  if (client_->Post(message)) client_->Run(message, receivers_.at(message.name).run);
}
