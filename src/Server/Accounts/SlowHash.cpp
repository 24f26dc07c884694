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

// Each takes 32 MB for a moment. Proofs, which logins wait for, have most of the turns; new passwords have a
// few, and only a few more may wait for one.
std::counting_semaphore<> proving(6);
std::counting_semaphore<> making(2);
std::counting_semaphore<> waitingToMake(4);

using Turn = std::unique_ptr<std::counting_semaphore<>, void (*)(std::counting_semaphore<>*)>;

Turn Take(std::counting_semaphore<>& turns) {
  turns.acquire();
  return {&turns, [](std::counting_semaphore<>* taken) { taken->release(); }};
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
  if (!waitingToMake.try_acquire()) throw Busy();
  const Turn waiting(&waitingToMake, [](std::counting_semaphore<>* taken) { taken->release(); });
  const Turn turn = Take(making);
  return WithSalt(secret, Crypto::ToHex(Crypto::RandomBytes(16)));
}

bool Matches(std::string_view secret, std::string_view stored) {
  const Turn turn = Take(proving);
  const std::string made = WithSalt(secret, std::string(stored.substr(0, stored.find('$'))));
  return made.size() == stored.size() && CRYPTO_memcmp(made.data(), stored.data(), made.size()) == 0;
}

}  // namespace SlowHash
