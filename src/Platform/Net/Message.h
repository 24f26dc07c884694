#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// Whom a message is for. All and Master include the sender, who then runs it before Send returns.
enum class To : std::uint8_t { All, Others, Master };

using Argument = std::variant<int, float, bool, std::string, std::vector<int>, std::vector<std::string>>;

// A remote call: the name of the receiving operation, its arguments, and their envelope.
struct Message {
  std::uint8_t identity = 0;
  To target = To::Others;
  int recipient = 0;  // when not 0, the one player whom this answers
  int turn = 0;       // the turn in which it was sent
  std::string name;
  std::vector<Argument> arguments;
  int sender = 0;  // stamped by the service, never by the sender

  bool operator==(const Message&) const = default;
};
