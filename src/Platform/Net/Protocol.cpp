/*
 * Translates requests and events to packets and back. Fields names the parts of each record in
 * order and passes them to a stream, either Writer or Reader, so both directions share one layout.
 * Numbers go low byte first, choices and variant indexes take one byte, and texts and lists follow
 * a 16-bit count. Reader notes any fault and carries on with zeros; Read tests for it once at the
 * end and then discards the whole record.
 */
#include "Platform/Net/Protocol.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Platform/Core/Utf8.h"
#include "Platform/Net/Limits.h"

namespace Protocol {
namespace {

// The length of the well-formed UTF-8 character that starts `text`, or 0. Control characters count as
// ill-formed, so that a name cannot forge a line of the log.
std::size_t CharacterLength(std::string_view text) {
  // `text` must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x20 || lead == 0x7f) return 0;
  return Utf8::CharacterLength(text);
}

// Keeps the longest run of whole, well-formed characters within `limit` bytes. With a limit of 4,
// "abcé" becomes "abc", since the two bytes of "é" would end at 5.
std::string_view FitText(std::string_view text, std::size_t limit) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t length = CharacterLength(text.substr(end));
    if (length == 0 || end + length > limit) break;
    end += length;
  }
  return text.substr(0, end);
}

// Each record lists its fields once, for writing and for reading.
template <class Stream>
struct Fields {
  Stream& s;

  void operator()(int& v) { s.Number(v); }
  void operator()(float& v) { s.Number(v); }
  // Any byte but 0 or 1 is a fault.
  void operator()(bool& v) { s.Choice(v, true); }
  void operator()(std::string& v) { s.Text(v, NetLimits::kTextBytes); }
  void operator()(std::vector<int>& v) { List(v, NetLimits::kListItems); }
  void operator()(std::vector<std::string>& v) { List(v, NetLimits::kListItems); }

  template <class... Types>
  void operator()(std::variant<Types...>& v) {
    // Has to precede the visit: when reading, it puts a value of the right type into the variant
    // for the visit to fill.
    s.Alternative(v);
    std::visit(*this, v);
  }

  // `sender` is not carried, so a decoded message has 0 there whatever its peer had set. Relayed
  // carries the sender once for its whole list.
  void operator()(Message& v) {
    s.Number(v.identity);
    s.Choice(v.target, To::Master);
    Player(v.recipient);
    s.Number(v.turn);
    Name(v.name);
    List(v.arguments, NetLimits::kArguments);
  }

  void operator()(RoomInfo& v) {
    Name(v.name), Player(v.playerCount), Player(v.maxPlayers), All(v.open, v.visible);
  }
  void operator()(RoomPlayer& v) { Player(v.id), Name(v.name), All(v.away); }
  void operator()(FriendInfo& v) { Name(v.id), All(v.online, v.inRoom), Name(v.room); }
  void operator()(RoomOptions& v) { All(v.maxPlayers, v.visible, v.open, v.playerTtlMs); }

  void operator()(Hello& v) {
    // Comes first, since it decides whether the rest can be read.
    s.Number(v.protocol);
    // Another version may greet differently from here on, and must still be told why it is refused.
    if (v.protocol != kVersion) return s.SkipRest();
    Name(v.gameVersion), Name(v.userId);
  }
  void operator()(JoinLobby&) {}
  void operator()(FindFriends& v) {
    // Not List, which would read each string under the longer limit for texts.
    s.Count(v.ids, NetLimits::kFriends);
    for (auto& id : v.ids) Name(id);
  }
  void operator()(CreateRoom& v) { Name(v.name), All(v.options); }
  void operator()(JoinRoom& v) { Name(v.name); }
  void operator()(JoinRandomRoom&) {}
  void operator()(RejoinRoom& v) { Name(v.name), Name(v.secret); }
  void operator()(LeaveRoom&) {}
  void operator()(SetName& v) { Name(v.name); }
  void operator()(SetOpen& v) { All(v.open); }
  void operator()(SetMaster& v) { Player(v.player); }
  void operator()(Relay& v) { s.Number(v.serial), List(v.messages, NetLimits::kListItems); }

  void operator()(Welcome&) {}
  void operator()(Refused& v) { s.Choice(v.reason, Refusal::BadRequest); }
  void operator()(Lobby& v) { All(v.players), List(v.rooms, NetLimits::kListedRooms); }
  void operator()(Friends& v) { List(v.friends, NetLimits::kFriends); }
  void operator()(Joined& v) {
    All(v.room), List(v.players, NetLimits::kRoomPlayers), Player(v.you), Player(v.master);
    All(v.created), Name(v.secret), s.Number(v.confirmed);
  }
  void operator()(PlayerChanged& v) { All(v.player), Player(v.master); }
  void operator()(PlayerLeft& v) { Player(v.player), Player(v.master); }
  void operator()(RoomChanged& v) { All(v.open), Player(v.master); }
  void operator()(Relayed& v) { Player(v.sender), List(v.messages, NetLimits::kListItems); }
  void operator()(Confirmed& v) { s.Number(v.serial); }
  void operator()(LobbyChanged& v) {
    All(v.players), List(v.rooms, NetLimits::kListedRooms);
    s.Count(v.gone, NetLimits::kListItems);
    for (auto& name : v.gone) Name(name);
  }

  // The comma fold runs from left to right, which fixes the order of the fields in the packet.
  void All(auto&... values) { ((*this)(values), ...); }
  void Name(std::string& v) { s.Text(v, NetLimits::kNameBytes); }
  // One byte from 0 to kRoomPlayers. Player counts use it as well.
  void Player(int& v) { s.Choice(v, NetLimits::kRoomPlayers); }

  template <class T>
  void List(std::vector<T>& items, std::size_t limit) {
    // When reading, this sizes the list, so the loop below fills the new items.
    s.Count(items, limit);
    for (T& item : items) (*this)(item);
  }
};

// The unsigned integer as wide as T. A type of 8 bytes would not compile, as `bit_cast` needs
// equal sizes.
template <class T>
using Bits = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>>;

class Writer {
 public:
  template <class T>
  void Number(T value) {
    const auto bits = std::bit_cast<Bits<T>>(value);
    // Shifting makes the layout independent of the machine: 258 is written as 2, 1, 0, 0.
    for (std::size_t i = 0; i < sizeof(T); ++i) packet_.push_back(static_cast<std::uint8_t>(bits >> 8 * i));
  }

  template <class T>
  void Choice(T value, T /*last*/) {
    Number(static_cast<std::uint8_t>(value));
  }

  void Text(const std::string& text, std::size_t limit) {
    // Cut before counting, so that the count matches the bytes that follow.
    const std::string_view fitting = FitText(text, limit);
    Count(fitting, limit);
    packet_.insert(packet_.end(), fitting.begin(), fitting.end());
  }

  // A list is not cut to its limit as a text is; Reader refuses a count above it.
  void Count(const auto& items, std::size_t /*limit*/) { Number(static_cast<std::uint16_t>(items.size())); }
  void Alternative(const auto& variant) { Number(static_cast<std::uint8_t>(variant.index())); }
  void SkipRest() {}
  Packet Take() { return std::move(packet_); }

 private:
  Packet packet_;
};

// After the first fault it reads zeros, so that no record needs to test for one.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> packet) : rest_(packet) {
    // An oversized packet fails here and is not read at all.
    Require(packet.size() <= NetLimits::kPacketBytes);
  }

  template <class T>
  void Number(T& value) {
    Bits<T> bits = 0;
    // A number cut short by the end of the packet reads as 0, never as a part of its bytes.
    if (Require(rest_.size() >= sizeof(T))) {
      for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits<T>>(Bits<T>{rest_[i]} << 8 * i);
      rest_ = rest_.subspan(sizeof(T));
    }
    value = std::bit_cast<T>(bits);
    // NaN and infinity are faults, so no decoded record contains them.
    if constexpr (std::is_floating_point_v<T>) Require(std::isfinite(value));
  }

  template <class T>
  void Choice(T& value, T last) {
    std::uint8_t byte = 0;
    Number(byte);
    // A byte beyond `last` becomes 0, so an enum never holds an unlisted value, even before Read
    // discards the record.
    value = static_cast<T>(Require(byte <= static_cast<std::uint8_t>(last)) ? byte : 0);
  }

  void Text(std::string& text, std::size_t limit) {
    // Leaves `text` no longer than the remaining bytes, which keeps the copy and `subspan` below
    // within the packet.
    Count(text, limit);
    std::copy_n(rest_.begin(), text.size(), text.begin());
    rest_ = rest_.subspan(text.size());
    // A control character or a broken sequence makes the fitting part shorter, which is a fault.
    Require(FitText(text, limit).size() == text.size());
  }

  // Every item takes at least a byte, which bounds what a short packet can make us allocate.
  void Count(auto& items, std::size_t limit) {
    std::uint16_t count = 0;
    Number(count);
    // A count of 1000 with 10 bytes left is a fault and allocates nothing.
    items.resize(Require(count <= limit && count <= rest_.size()) ? count : 0);
  }

  template <class... Types>
  void Alternative(std::variant<Types...>& variant) {
    std::size_t index = 0;
    Choice(index, sizeof...(Types) - 1);
    // Only the type at `index` is emplaced. After a fault that is the first one.
    std::size_t position = 0;
    ((position++ == index ? void(variant.template emplace<Types>()) : void()), ...);
  }

  void SkipRest() { rest_ = {}; }
  // Bytes left over are a fault too. The flag is needed because a fault also empties `rest_`.
  bool Succeeded() const { return sound_ && rest_.empty(); }

 private:
  bool Require(bool condition) {
    if (!condition) {
      sound_ = false;
      rest_ = {};
    }
    return condition;
  }

  std::span<const std::uint8_t> rest_;
  bool sound_ = true;
};

// Takes a copy because Fields, shared with reading, needs records it can modify.
template <class Record>
Packet Write(Record record) {
  Writer writer;
  Fields<Writer>{writer}(record);
  return writer.Take();
}

template <class Record>
std::optional<Record> Read(std::span<const std::uint8_t> packet) {
  Reader reader(packet);
  Record record;
  Fields<Reader>{reader}(record);
  if (!reader.Succeeded()) return std::nullopt;
  return record;
}

}  // namespace

Packet Encode(const Request& request) {
  return Write(request);
}

Packet Encode(const Event& event) {
  return Write(event);
}

// Nothing in a packet tells a request from an event, so the caller must know which of the two it
// receives.
std::optional<Request> DecodeRequest(std::span<const std::uint8_t> packet) {
  return Read<Request>(packet);
}

std::optional<Event> DecodeEvent(std::span<const std::uint8_t> packet) {
  return Read<Event>(packet);
}

// Makes the same cut as Writer does for names, so a name fitted here arrives unchanged.
std::string FitName(std::string_view name) {
  return std::string(FitText(name, NetLimits::kNameBytes));
}

}  // namespace Protocol
