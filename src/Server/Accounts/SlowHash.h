#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// What is kept of a client's password hash: scrypt under a salt of its own, as "salt$digest". A few hashes
// run at once in all. Proving a password and making a new one each have their own share of them, so a flood
// of new passwords never keeps a login waiting.
namespace SlowHash {

// Thrown by Make when as many new passwords as may wait are waiting already.
class Busy : public std::runtime_error {
 public:
  Busy() : std::runtime_error("too many new passwords at once") {}
};

std::string Make(std::string_view secret);
// Takes as long for an empty `stored`, which nothing matches.
bool Matches(std::string_view secret, std::string_view stored);

}  // namespace SlowHash
