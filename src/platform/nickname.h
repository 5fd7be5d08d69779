// What a nickname may be. The game asks before it sends one, and the service before it stores one.
#pragma once

#include <cstddef>
#include <string_view>

namespace hasol {

/// In characters, not bytes.
inline constexpr std::size_t kMaxNicknameLength = 12;

/// Valid UTF-8 of 1 to 12 characters, without any of `, [ ] < > :`, which would break a ranking
/// row, forge a chat post or open a colour tag, and without what would let it pass for another
/// name: a blank at either end or beside another, and characters that draw nothing or only a
/// space. Names taken before a rule was added keep standing; only new ones are asked.
bool IsValidNickname(std::string_view name);

}  // namespace hasol
