// The chat's word filter. Its lists are the settings `filtered_words` and `allowed_words`.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hasol {

/// Blanks, marks and characters that show nothing: what may stand between the letters of a
/// filtered word without saving it.
bool IsSeparator(char32_t character);

/// The text with a "*" for every letter of one of the `words`, also where blanks or marks stand
/// between its letters. A word of `allowed` that holds a filtered one keeps it, but only where it
/// stands written as it is: "시발점" is a starting point, "시발 점" is not.
std::string FilterWords(std::string_view text, std::span<const std::string> words,
                        std::span<const std::string> allowed = {});

}  // namespace hasol
