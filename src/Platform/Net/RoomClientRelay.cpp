/*
 * Carries the game's messages between peers. Post fills the envelope and queues in outbox_; Flush
 * sends the queue as one numbered Relay, of which unconfirmed_ keeps copies until the service
 * confirms that serial. Incoming messages go through Sort, which during a catch-up may drop or
 * hold them, and then Deliver, which finds the addressed identity. current_ and answering_ are set
 * for the length of a call, so that Answer knows whom to address.
 */
#include "Platform/Core/Log.h"
#include "Platform/Net/Limits.h"
#include "Platform/Net/NetworkIdentity.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Signal.h"

namespace {

// Gives a variable a value until the end of the scope, also when a receiver is abandoned halfway.
template <class T>
class Scoped {
 public:
  Scoped(T& variable, T value) : variable_(variable), outer_(std::exchange(variable, value)) {}
  ~Scoped() { variable_ = outer_; }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

 private:
  T& variable_;
  T outer_;
};

}  // namespace

bool RoomClient::Post(Message& message) {
  message.sender = localId_;
  message.recipient = answering_;
  message.turn = turnSource_ ? turnSource_() : 0;
  const bool toSelf = message.target == To::Master && IsMasterClient();
  // A place that can still be taken back keeps its messages, to tell the game what the room has missed.
  if (!toSelf && !secret_.empty() && answering_ != localId_) outbox_.push_back(message);
  // For player 2 and To::All, with a place held: normally the message is queued and also run here;
  // while answering player 3 it is only queued; while answering himself it is only run.
  return toSelf || (message.target == To::All && (answering_ == 0 || answering_ == localId_));
}

void RoomClient::Resend(Message message) {
  outbox_.push_back(std::move(message));
}

void RoomClient::Flush() {
  if (!outbox_.empty()) Transmit(std::exchange(outbox_, {}));
}

void RoomClient::Transmit(std::vector<Message> messages) {
  const Protocol::Relay relay{++serial_, std::move(messages)};
  for (const Message& message : relay.messages) unconfirmed_.push_back({serial_, message});
  const Packet packet = Protocol::Encode(relay);
  if (packet.size() > NetLimits::kPacketBytes || unconfirmed_.size() > NetLimits::kWaitingMessages) {
    Log::Warning("Too much is waiting for the room service; giving up this place.");
    unconfirmed_.clear();
    secret_.clear();
    return Drop(DisconnectCause::Lost);
  }
  // Out of the room the packet is only remembered; its serial lies above what the service has
  // confirmed, so a return to the same place hands its messages back as undelivered.
  if (inRoom_) transport_->Send(packet);
}

void RoomClient::Answer(const std::function<void()>& answer) {
  const Scoped scope(answering_, current_ ? current_->sender : 0);
  answer();
}

void RoomClient::CatchUp(const std::function<void()>& ask) {
  ask();
  Flush();
  // The flush makes serial_ the number of the packet that asks, and may itself lose the room.
  if (inRoom_) catchUp_ = Gap{.request = serial_};
}

void RoomClient::EndCatchUp() {
  if (!catchUp_) return;
  const std::vector<Message> held = std::move(catchUp_->held);
  // Cleared before delivery, since a receiver may start another catch-up.
  catchUp_.reset();
  for (const Message& message : held) Deliver(message);
}

void RoomClient::On(const Protocol::Confirmed& confirmed) {
  confirmed_ = confirmed.serial;
  while (inRoom_ && !unconfirmed_.empty() && unconfirmed_.front().serial <= confirmed_) {
    unconfirmed_.pop_front();
  }
}

void RoomClient::On(const Protocol::Relayed& relayed) {
  for (Message message : relayed.messages) {
    message.sender = relayed.sender;
    // Asked for each message, as a receiver may leave the room.
    if (inRoom_) Sort(message);
  }
}

// The master answers from what he has when the request reaches him: everything that the service relayed
// before it, and all that he himself has sent by then.
void RoomClient::Sort(const Message& message) {
  if (!catchUp_) return Deliver(message);
  // If the request went in packet 12, whatever arrives before Confirmed 12 is already in the
  // master's answer.
  if (confirmed_ < catchUp_->request) return;
  if (message.sender == masterId_) {
    if (message.recipient == localId_) Deliver(message);
    return;
  }
  catchUp_->held.push_back(message);
  if (catchUp_->held.size() > NetLimits::kWaitingMessages) Drop(DisconnectCause::Lost);
}

void RoomClient::Deliver(const Message& message) {
  const auto found = identities_.find(message.identity);
  if (found == identities_.end())
    return Log::Debug("Dropped {}: no component has its identity.", message.name);
  Run(message,
      [identity = found->second](const Message& m) { RunGuarded(nullptr, [&] { identity->Deliver(m); }); });
}

void RoomClient::Run(const Message& message, const std::function<void(const Message&)>& receiver) {
  // A message run inside another gives current_ back to the outer one afterwards.
  const Scoped<const Message*> scope(current_, &message);
  receiver(message);
}
