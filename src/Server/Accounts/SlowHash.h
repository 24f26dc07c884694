#pragma once

#include <string>
#include <string_view>

// What is kept of a client's password hash: scrypt under a salt of its own, as "salt$digest".
namespace SlowHash {

std::string Make(std::string_view secret);
// Takes as long for an empty `stored`, which nothing matches.
bool Matches(std::string_view secret, std::string_view stored);

}  // namespace SlowHash
