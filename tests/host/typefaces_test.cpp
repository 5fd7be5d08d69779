/*
 * Checks in three faces that Hangul syllables and a Chinese character are present and come out
 * wider than 12 when rasterized at 40, while a space exists and an emoji does not.
 */
#include "host/typefaces.h"

#include <gtest/gtest.h>

#include "platform/assets.h"

namespace hasol {
namespace {

TEST(Typefaces, RareSyllablesAndChineseCharactersAreDrawnInEveryFace) {
  Typefaces typefaces(Assets::DefaultFolder());
  for (const Typeface face : {Typeface::Regular, Typeface::Bold, Typeface::Brush}) {
    for (const char32_t character : {U'가', U'갂', U'똠', U'힣', U'國'}) {
      EXPECT_TRUE(typefaces.Has(face, character));
      EXPECT_GT(typefaces.Rasterize({character, face, 40}).width, 12);
    }
    EXPECT_TRUE(typefaces.Has(face, U' '));
    EXPECT_FALSE(typefaces.Has(face, U'😀'));
  }
}

}  // namespace
}  // namespace hasol
