#include "platform/word_filter.h"

#include "platform/text.h"

namespace hasol {

std::string FilterWords(std::string_view text, std::span<const std::string> words) {
  const std::u32string typed = DecodeUtf8(text);
  std::u32string filtered = typed;
  for (const std::string& listed : words) {
    const std::u32string word = DecodeUtf8(listed);
    for (auto at = typed.find(word); at != typed.npos; at = typed.find(word, at + 1)) {
      filtered.replace(at, word.size(), word.size(), U'*');
    }
  }
  return EncodeUtf8(filtered);
}

}  // namespace hasol
