// The secret with which a profile signs in, and the user id that is derived from it.
#pragma once

#include <string>
#include <string_view>

namespace hasol {

/// 256 random bits as 64 hexadecimal digits.
std::string NewKey();
bool IsSignInKey(std::string_view text);

/// The first half of the key's SHA-256 hash, which is all that the service keeps of a key.
std::string UserIdOf(std::string_view key);

}  // namespace hasol
