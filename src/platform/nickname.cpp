#include "platform/nickname.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

#include "platform/text.h"

namespace hasol {

bool IsValidNickname(std::string_view name) {
  if (!utf8::is_valid(name) || name.find_first_of(",[]<>") != std::string_view::npos) return false;
  const std::u32string characters = utf8::utf8to32(name);
  return !characters.empty() && characters.size() <= kMaxNicknameLength &&
         std::ranges::none_of(characters, IsControlCharacter);
}

}  // namespace hasol
