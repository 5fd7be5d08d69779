#include "platform/particles.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/text.h"

namespace hasol {
namespace {

constexpr char32_t kFirstSyllable = U'가', kLastSyllable = U'힣';
/// The finals of a syllable block repeat every 28, beginning with none; ㄹ is the eighth.
constexpr int kFinals = 28, kRieul = 8;

constexpr std::u32string_view kDigits = U"영일이삼사오육칠팔구";
/// A number that ends in zeros is read to the unit of its last other digit: 십 백 천, and from
/// 만 on a unit for every four zeros.
constexpr std::u32string_view kSmallUnits = U"십백천", kLargeUnits = U"만억조경해자양구간정재극";

constexpr bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
constexpr bool IsSyllable(char32_t c) { return c >= kFirstSyllable && c <= kLastSyllable; }

/// How the number whose last digit stands at `last` ends when read.
char32_t LastSyllableOfNumber(const std::vector<char32_t>& characters, std::size_t last) {
  std::u32string digits;
  bool isFraction = false;
  for (std::size_t at = last + 1; at-- > 0;) {
    const char32_t c = characters[at];
    if (IsDigit(c)) {
      digits.insert(digits.begin(), c);
      continue;
    }
    const bool isBetweenDigits = at > 0 && IsDigit(characters[at - 1]);
    if (!isBetweenDigits || (c != U',' && c != U'.')) break;
    isFraction = isFraction || c == U'.';
  }
  const std::size_t lastNonZero = digits.find_last_not_of(U'0');
  // Digits after the point are read one by one, and so is a zero.
  if (isFraction || lastNonZero == std::u32string::npos || lastNonZero + 1 == digits.size()) {
    return kDigits[digits.back() - U'0'];
  }
  const std::size_t zeros = digits.size() - 1 - lastNonZero;
  if (zeros <= kSmallUnits.size()) return kSmallUnits[zeros - 1];
  return kLargeUnits[std::min((zeros - 4) / 4, kLargeUnits.size() - 1)];
}

/// The syllable that a reader ends on; none when there is nothing to read.
std::optional<char32_t> LastSyllable(std::string_view word) {
  std::vector<char32_t> characters;
  for (const ColoredCharacter& c : ParseRichText(word)) characters.push_back(c.character);
  for (std::size_t at = characters.size(); at-- > 0;) {
    const char32_t c = characters[at];
    if (IsSyllable(c)) return c;
    if (IsDigit(c)) return LastSyllableOfNumber(characters, at);
    if (c == U'%') return U'트';  // 퍼센트
  }
  return std::nullopt;
}

struct Forms {
  std::string_view afterConsonant, afterVowel;
};

constexpr std::array kForms{Forms{"을", "를"}, Forms{"이", "가"}, Forms{"은", "는"},
                            Forms{"과", "와"}, Forms{"으로", "로"}};

}  // namespace

std::string WithParticle(std::string_view word, Particle particle) {
  const std::optional<char32_t> syllable = LastSyllable(word);
  const int final = syllable ? static_cast<int>(*syllable - kFirstSyllable) % kFinals : 0;
  const bool takesConsonantForm = final != 0 && (final != kRieul || particle != Particle::Toward);
  const Forms& forms = kForms.at(static_cast<int>(particle));
  std::string text(word);
  text += takesConsonantForm ? forms.afterConsonant : forms.afterVowel;
  return text;
}

}  // namespace hasol
