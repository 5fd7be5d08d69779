#include "platform/word_filter.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace hasol {
namespace {

/// Runs of characters, first and last, that separate words or show nothing.
constexpr std::pair<char32_t, char32_t> kSeparators[] = {
    {0x00, 0x2F},      // Controls, the blank and the marks before the digits.
    {0x3A, 0x40},      // : ; < = > ? @
    {0x5B, 0x60},      // [ \ ] ^ _ `
    {0x7B, 0xBF},      // { | } ~, controls, the no-break blank and the Latin-1 marks.
    {0x115F, 0x1160},  // Hangul fillers, which show nothing.
    {0x2000, 0x206F},  // Blanks of every width, zero-width characters, dashes and quotes.
    {0x3000, 0x303F},  // The ideographic blank and the East Asian marks.
    {0x3164, 0x3164},  // The Hangul filler.
    {0xFE00, 0xFE0F},  // Variation selectors.
    {0xFEFF, 0xFEFF},  // The byte order mark.
    {0xFF01, 0xFF0F},  // Full-width marks.
    {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40},
    {0xFF5B, 0xFF65}, {0xFFA0, 0xFFA0},  // The half-width Hangul filler.
};

/// The positions of the word's letters, if it begins at `at`.
std::optional<std::vector<std::size_t>> MatchAt(std::u32string_view text, std::size_t at,
                                                std::u32string_view word) {
  std::vector<std::size_t> letters;
  for (std::size_t i = at; letters.size() < word.size(); ++i) {
    if (i == text.size()) return std::nullopt;
    if (text[i] == word[letters.size()]) {
      letters.push_back(i);
    } else if (letters.empty() || !IsSeparator(text[i])) {
      return std::nullopt;
    }
  }
  return letters;
}

/// Whether `first` to `last` lies inside an allowed word written out in the text.
bool IsAllowed(std::u32string_view text, std::size_t first, std::size_t last,
               const std::vector<std::u32string>& allowed) {
  return std::ranges::any_of(allowed, [&](const std::u32string& word) {
    if (word.empty()) return false;
    for (auto at = text.find(word); at != text.npos && at <= first; at = text.find(word, at + 1)) {
      if (last < at + word.size()) return true;
    }
    return false;
  });
}

}  // namespace

bool IsSeparator(char32_t character) {
  return std::ranges::any_of(kSeparators, [character](const auto& run) {
    return run.first <= character && character <= run.second;
  });
}

std::string FilterWords(std::string_view text, std::span<const std::string> words,
                        std::span<const std::string> allowed) {
  const std::u32string typed = DecodeUtf8(text);
  std::vector<std::u32string> kept;
  for (const std::string& word : allowed) kept.push_back(DecodeUtf8(word));
  std::u32string filtered = typed;
  for (const std::string& listed : words) {
    const std::u32string word = DecodeUtf8(listed);
    if (word.empty()) continue;
    for (std::size_t at = 0; at < typed.size(); ++at) {
      const auto letters = MatchAt(typed, at, word);
      if (!letters || IsAllowed(typed, letters->front(), letters->back(), kept)) continue;
      for (const std::size_t letter : *letters) filtered[letter] = U'*';
    }
  }
  return EncodeUtf8(filtered);
}

}  // namespace hasol
