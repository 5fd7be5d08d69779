/*
 * Puts one table of texts through two routes, ParsePath with IsAt and the direct IsTextAt, and
 * expects the same verdict from both. A change to the parser's rules must be matched in IsTextAt.
 */
#include "service/tree/path.h"

#include <gtest/gtest.h>

namespace hasol {
namespace {

// Read without making the path, a text is at a pattern exactly when its parsed path is.
TEST(PathText, IsAtAPatternExactlyWhenItsParsedPathIs) {
  const std::string userId = "0123abcd";
  // Extra slashes don't matter, but the star stands for exactly one valid key. The id must match
  // whole, so 0123abcde fails, and the row padded with kMaxPathBytes letters is too long.
  const struct {
    std::string text;
    bool at;
  } cases[] = {
      {"users/0123abcd/user_info/14_gold", true},
      {"/users//0123abcd/user_info/14_gold/", true},
      {"users/0123abcd/user_info", false},
      {"users/0123abcd/user_info/14_gold/more", false},
      {"users/0123abcde/user_info/14_gold", false},
      {"users/0123abcd/username/14_gold", false},
      {"users/0123abcd/user_info/bad\x01key", false},
      {"users/0123abcd/user_info/\xff", false},
      {"users/0123abcd/user_info/" + std::string(kMaxPathBytes, 'k'), false},
      {"", false},
  };
  for (const auto& [text, at] : cases) {
    const std::optional<Path> path = ParsePath(text);
    EXPECT_EQ(path && IsAt(*path, {"users", userId, "user_info", "*"}), at) << text;
    EXPECT_EQ(IsTextAt(text, {"users", userId, "user_info", "*"}), at) << text;
  }
}

}  // namespace
}  // namespace hasol
