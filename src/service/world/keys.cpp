/*
 * Makes a profile's key from OpenSSL's random bytes, checks the form of one that is presented, and
 * derives the user id from it. The hash is taken over the key's text, not over the bytes that its
 * digits spell.
 */
#include "service/world/keys.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <boost/algorithm/hex.hpp>
#include <span>

#include "service/error.h"

namespace hasol {
namespace {

constexpr std::size_t kKeyBytes = 32;

std::string Hex(std::span<const unsigned char> bytes) {
  std::string digits;
  boost::algorithm::hex_lower(bytes.begin(), bytes.end(), std::back_inserter(digits));
  return digits;
}

}  // namespace

std::string NewKey() {
  std::array<unsigned char, kKeyBytes> bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
    throw ServiceError("the system gives no random numbers for a key");
  }
  return Hex(bytes);
}

// Uppercase digits are refused: they would spell the same bytes but hash to another user id.
bool IsSignInKey(std::string_view text) {
  return text.size() == 2 * kKeyBytes &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string UserIdOf(std::string_view key) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
  SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), hash.data());
  // 16 of the 32 hash bytes, so an id has 32 digits.
  return Hex(std::span(hash).first(hash.size() / 2));
}

}  // namespace hasol
