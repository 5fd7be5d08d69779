/*
 * Checks that the regular typeface has a glyph for each character of the prose, line breaks aside.
 */
#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include "host/typefaces.h"
#include "platform/assets.h"

namespace hasol {
namespace {

TEST(Prose, EveryCharacterCanBeDrawn) {
  const Assets assets(Assets::DefaultFolder());
  Typefaces typefaces(assets.Folder());
  // With no prose loaded, the loop would check nothing and pass.
  ASSERT_FALSE(assets.Prose().empty());
  for (const auto& [name, text] : assets.Prose()) {
    for (const char32_t character : utf8::utf8to32(text)) {
      EXPECT_TRUE(character == U'\n' || typefaces.Has(Typeface::Regular, character))
          << name << " has " << utf8::utf32to8(std::u32string{character});
    }
  }
}

}  // namespace
}  // namespace hasol
