#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// What is kept of a client's password hash: scrypt under a salt of its own, as "salt$digest". A few hashes
// run at once in all. New passwords, proofs from places that have logged in to the account before and proofs
// from anywhere else each have their own share of them, so neither a flood of new passwords nor strangers'
// guesses from however many addresses keep the owner's login waiting.
namespace SlowHash {

// Thrown when as many hashes of that kind as may wait are waiting already.
class Busy : public std::runtime_error {
 public:
  Busy() : std::runtime_error("too many passwords at once") {}
};

// Who asks for a proof: a place that has logged in to the account before, or anyone else.
enum class Prover { Known, Stranger };

std::string Make(std::string_view secret);
// Takes as long for an empty `stored`, which nothing matches.
bool Matches(std::string_view secret, std::string_view stored, Prover prover);

}  // namespace SlowHash
