// What a nickname may be. The game asks before it sends one, and the service before it stores one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hasol {

/// In characters, not bytes.
inline constexpr std::size_t kMaxNicknameLength = 12;

/// Valid UTF-8 of 1 to 12 characters, without any of `, [ ] < > :`, which would break a ranking
/// row, forge a chat post or open a colour tag, and without what would let it pass for another
/// name: a blank at either end or beside another, and characters that draw nothing or only a
/// space. It must also be in the composed form (NFC) that `NormalizeNickname` gives, so that one
/// name is stored in one way, and keep to the scripts that one name may mix: any one script, or
/// Hangul, Han and Latin together (with Japanese or Bopomofo in place of Hangul), but not Cyrillic
/// or Greek letters among Latin ones. Names taken before a rule was added keep standing; only new
/// ones are asked.
bool IsValidNickname(std::string_view name);

/// What the player typed, in the composed form that the game sends. Invalid UTF-8 comes back as it
/// is, to be refused.
std::string NormalizeNickname(std::string_view typed);

/// What a name looks like: Unicode's confusable skeleton of it, in UTF-8. Two names that could be
/// taken for each other on screen ("Alice", "AIice" with a capital I, "Аlice" with a Cyrillic А,
/// or one name in two normal forms) have the same look, so only one of them is given out. Invalid
/// UTF-8 is its own look.
std::string NicknameLook(std::string_view name);

/// Names the tables behind `NicknameLook`: looks kept under another version may differ.
std::string NicknameLookVersion();

}  // namespace hasol
