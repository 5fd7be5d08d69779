// The chat's word filter. Its list is the setting `filtered_words`.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hasol {

/// The text with a "*" for every character that is part of one of the words.
std::string FilterWords(std::string_view text, std::span<const std::string> words);

}  // namespace hasol
