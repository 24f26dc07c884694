#include "Server/Accounts/SlowHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <semaphore>
#include <stdexcept>

#include "Platform/Core/Crypto.h"

namespace SlowHash {
namespace {

constexpr uint64_t kCost = 1 << 15;
constexpr uint64_t kBlockSize = 8;
constexpr uint64_t kMemoryLimit = 64 << 20;

// Each takes 32 MB for a moment. Proofs for known places, which their owners' logins wait for, have most of
// the turns; new passwords and strangers' proofs have a few each, and only a few more may wait for one.
std::counting_semaphore<> proving(4);

struct Share {
  std::counting_semaphore<> turns;
  std::counting_semaphore<> places;  // running or waiting
};
Share provingToStrangers{std::counting_semaphore<>(2), std::counting_semaphore<>(6)};
Share making{std::counting_semaphore<>(2), std::counting_semaphore<>(4)};

using Turn = std::unique_ptr<std::counting_semaphore<>, void (*)(std::counting_semaphore<>*)>;

Turn Take(std::counting_semaphore<>& turns) {
  turns.acquire();
  return {&turns, [](std::counting_semaphore<>* taken) { taken->release(); }};
}

// Busy at once when every place is taken.
std::pair<Turn, Turn> Take(Share& share) {
  if (!share.places.try_acquire()) throw Busy();
  Turn place(&share.places, [](std::counting_semaphore<>* taken) { taken->release(); });
  return {std::move(place), Take(share.turns)};
}

std::string WithSalt(std::string_view secret, const std::string& salt) {
  std::string digest(32, '\0');
  if (!EVP_PBE_scrypt(secret.data(), secret.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                      salt.size(), kCost, kBlockSize, 1, kMemoryLimit,
                      reinterpret_cast<unsigned char*>(digest.data()), digest.size())) {
    throw std::runtime_error("scrypt failed");
  }
  return salt + "$" + Crypto::ToHex(digest);
}

}  // namespace

std::string Make(std::string_view secret) {
  const auto turn = Take(making);
  return WithSalt(secret, Crypto::ToHex(Crypto::RandomBytes(16)));
}

bool Matches(std::string_view secret, std::string_view stored, Prover prover) {
  const auto turn =
      prover == Prover::Known ? std::pair(Take(proving), Turn(nullptr, nullptr)) : Take(provingToStrangers);
  const std::string made = WithSalt(secret, std::string(stored.substr(0, stored.find('$'))));
  return made.size() == stored.size() && CRYPTO_memcmp(made.data(), stored.data(), made.size()) == 0;
}

}  // namespace SlowHash
