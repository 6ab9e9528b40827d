/*
 * Uses libsodium to make 16 bytes, either random or hashed from a text, and spells them as 32
 * hexadecimal digits.
 */
#include "sdk/device/tokens.h"

#include <fmt/format.h>
#include <sodium.h>
#include <array>
#include <stdexcept>

namespace qv {
namespace {

using Bytes = std::array<unsigned char, 16>;

// Cheap to repeat before each use: sodium_init returns 1 when the library is already running, and
// only a negative result is a failure.
void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("the system gives no random numbers");
}

std::string Hexadecimal(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string RandomToken() {
  StartSodium();
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hexadecimal(bytes);
}

std::string Fingerprint(std::string_view text) {
  StartSodium();
  Bytes hash;
  const auto* input = reinterpret_cast<const unsigned char*>(text.data());
  crypto_generichash(hash.data(), hash.size(), input, text.size(), nullptr, 0);
  return Hexadecimal(hash);
}

}  // namespace qv
