// What a nickname may be. The game asks before it sends one, and the service before it stores one.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hasol {

/// In characters, not bytes.
inline constexpr std::size_t kMaxNicknameLength = 12;
/// Of the marks drawn on one letter, as in Vietnamese or Thai.
inline constexpr int kMaxNicknameMarks = 2;

/// Why a new name cannot be taken, whatever names the others hold.
enum class NicknameFault {
  None,
  Empty,
  TooLong,
  /// One of `, [ ] < > :`, which would break a ranking row, forge a chat post or open a colour
  /// tag; a blank at either end or beside another; a character that draws nothing or only a
  /// space; not valid UTF-8, or not in the composed form (NFC) that `NormalizeNickname` gives, so
  /// that one name is stored in one way.
  Unfit,
  /// A combining mark on Hangul, where it draws over the syllable, an enclosing mark, a mark on
  /// nothing, more than `kMaxNicknameMarks` on one letter, or one mark twice on it.
  Marks,
  /// Scripts that one name may not mix: it keeps to any one script, or to Hangul, Han and Latin
  /// together (with Japanese or Bopomofo in place of Hangul), and to digits of one system. So no
  /// Cyrillic or Greek letters among Latin ones.
  Scripts,
};

/// Names taken before a rule was added keep standing; only new ones are asked.
NicknameFault NicknameFaultOf(std::string_view name);
inline bool IsValidNickname(std::string_view name) {
  return NicknameFaultOf(name) == NicknameFault::None;
}

/// What the player typed, in the composed form that the game sends. Invalid UTF-8 comes back as it
/// is, to be refused.
std::string NormalizeNickname(std::string_view typed);

/// What a name looks like. Two names that could be taken for each other on screen ("Alice",
/// "AIice" with a capital I, "Аlice" with a Cyrillic А, ㅎㅎㅎ in full or half width, 하솔ㅣ and
/// 하솔l, one name in two normal forms) have the same look, so only one of them is given out: the
/// compatibility forms are folded (NFKC), a jamo standing alone becomes the letter, digit or Han
/// character that it is drawn like, and then Unicode's confusable skeleton is taken, as ICU
/// computes it, with o and O, and dots, which it keeps apart, made alike. Invalid UTF-8 is its own
/// look.
std::string NicknameLook(std::string_view name);

/// Names the tables behind `NicknameLook`: looks kept under another version may differ.
std::string NicknameLookVersion();

/// Words that a name reads as the operator's by: his titles, the service's notices, and a place of
/// the ranking, which a chat post shows before the name ("[7위]운영자 : …").
std::vector<std::string> DefaultReservedNicknames();

/// Whether the name holds one of the words, whatever its case, in any form that looks the same
/// and with any number in place of a number; a Latin word only where it does not stand within a
/// longer one, so that "GM" keeps "GM하솔" and "GM_7" but not "Sigma".
bool IsReservedNickname(std::string_view name, std::span<const std::string> words);

}  // namespace hasol
