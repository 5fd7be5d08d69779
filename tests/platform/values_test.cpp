/*
 * Checks the helpers that turn values into text and back: number formats, parsing, big integers,
 * coloured text and its layout, Korean particles, file links and settings files. Most tests are
 * tables of inputs with exact results. The layout tests use a font whose characters are all one
 * unit wide, so a box can be given in characters, and the file tests write into a temporary folder
 * of their own.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <tuple>

#include "platform/assets.h"
#include "platform/bare_engine.h"
#include "platform/big_int.h"
#include "platform/numbers.h"
#include "platform/particles.h"
#include "platform/text.h"
#include "platform/text_layout.h"

namespace hasol {
namespace {

TEST(Numbers, FormatsRoundHalfAwayFromZeroAndGroupThousands) {
  // 1.005f is really 1.00499999..., yet it gives 1.01, so rounding goes by the float's short
  // decimal form and not its binary value. It also comes before grouping: 999.96 becomes 1000.0
  // and only then gains its comma. A result of zero loses its minus sign.
  const std::pair<std::string, std::string> cases[] = {{FormatNumber(-1234567), "-1,234,567"},
                                                       {FormatNumber(999), "999"},
                                                       {FormatNumber(2.5f), "3"},
                                                       {FormatNumber(0.5f), "1"},
                                                       {FormatNumber(-0.01f), "0"},
                                                       {FormatNumber(-2.5), "-3"},
                                                       {FormatNumber(0.0f, 2), "0.00"},
                                                       {FormatNumber(0.004f, 1), "0.0"},
                                                       {FormatNumber(0.005f, 2), "0.01"},
                                                       {FormatNumber(1.005f, 2), "1.01"},
                                                       {FormatNumber(999.96f, 1), "1,000.0"},
                                                       {FormatNumber(1e10f), "10,000,000,000"},
                                                       {FormatGeneral(9999960.0f), "9999960"},
                                                       {FormatGeneral(1e7f), "1E+07"},
                                                       {FormatGeneral(0.1f + 0.2f), "0.3"},
                                                       {FormatGeneral(1.5e20), "1.5E+20"}};
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Numbers, ConversionsSaturateAndParsingTakesOnlyAWholeFiniteNumber) {
  EXPECT_EQ(Truncate<int>(-2.9), -2);
  EXPECT_EQ(Truncate<int>(1e10), INT32_MAX);
  // 2^64 is one more than the largest value, and UINT64_MAX itself becomes 2^64 when converted to
  // a double, so a limit check with "greater than" would let it through.
  EXPECT_EQ(Truncate<std::uint64_t>(0x1p64), UINT64_MAX);
  EXPECT_EQ(Truncate<std::uint64_t>(-1), 0);
  EXPECT_EQ(Truncate<int>(std::nan("")), 0);
  EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(SaturatingMultiply(UINT64_MAX / 2, 3), UINT64_MAX);

  EXPECT_EQ(Parse<float>("1.000002E+07"), 10000020.0f);
  // Unlike Truncate, Parse does not saturate: 2147483648 is INT32_MAX + 1 and is refused. So is
  // 1e39 below, which is beyond the range of a float.
  for (const char* text : {"", "1x", "1.5", "2147483648"}) EXPECT_FALSE(Parse<int>(text)) << text;
  for (const char* text : {"nan", "inf", "1e39"}) EXPECT_FALSE(Parse<float>(text)) << text;
  EXPECT_FALSE(Parse<std::uint64_t>("-1"));

  // The float nearest to 1e24 is this exact integer, and BigInt keeps all of its digits. Going
  // back, a value too large for a float becomes the largest finite one, not infinity.
  EXPECT_EQ(BigInt::Truncated(1e24f).ToString(), "1000000013848427855085568");
  EXPECT_EQ(BigInt::Truncated(7.9) - 10, -3);
  EXPECT_EQ(BigInt::Truncated(1e300).ToFloat(), std::numeric_limits<float>::max());
}

/// The text's lines, joined by "|", in a box that many characters wide and high.
std::string Lines(std::string_view text, TextStyle style, Vec2 box) {
  NoDevices font;
  // Every character advances by 1 times the text size, so scaling the box by that size makes its
  // width a number of characters.
  const TextLayout layout = LayOutText(text, style, box * style.size, font);
  std::u32string lines;
  for (const TextLayout::Letter& letter : layout.letters) {
    // A letter at another height than the one before it begins a new line. The first letter has
    // none before it, so it is ruled out before the look back.
    if (&letter != layout.letters.data() && letter.pen.y != (&letter - 1)->pen.y) lines += '|';
    lines += letter.character;
  }
  return EncodeUtf8(lines);
}

TEST(Text, WrapsAtBlanksAndReadsOnlyColourTags) {
  // 가나, a blank and 다라마 would need 6 characters of the 5, so the line breaks at the blank, which
  // is dropped. In the next case a word of 6 is wider than the whole box of 4 and is cut, and its
  // rest shares a line with the next word.
  EXPECT_EQ(Lines("가나 다라마 바\n사", {.wraps = true}, {5, 0}), "가나|다라마 바|사");
  EXPECT_EQ(Lines("가나다라마바 사", {.wraps = true}, {4, 0}), "가나다라|마바 사");
  EXPECT_EQ(Lines("<color=yellow>a</color><b>1<2<color=x>", {}, {}), "a<b>1<2<color=x>");
  EXPECT_EQ(Lines("<color=red>a", {.plain = true}, {}), "<color=red>a");
  // Escaped text that contains a closing tag is shown as written and does not end the colour
  // around it.
  EXPECT_EQ(Lines("<color=red>" + EscapeRichText("</color><") + "</color>", {}, {}), "</color><");
  // The last two bytes begin a three-byte character that never ends. Each byte that cannot be
  // decoded gives one replacement character.
  EXPECT_EQ(Lines("a\xFF\xEA\xB0", {}, {}), "a\uFFFD\uFFFD\uFFFD");

  // The pieces are a, b, c and d. Closing the inner tag returns to the outer colour for c, and d
  // has no colour of its own.
  const auto nested = ParseRichText("<color=#FF0000>a<color=#00ff00ff>b</color>c</color>d");
  EXPECT_EQ(nested[1].color, kGreen);
  EXPECT_EQ(nested[2].color, kRed);
  EXPECT_EQ(nested[3].color, std::nullopt);
}

TEST(Particles, FollowTheLastSyllableOrNumberAsItIsRead) {
  using enum Particle;
  // The form depends on whether the last syllable read aloud ends in a consonant. Tags, brackets
  // and signs without a reading are passed over, and numbers are read in Korean. Latin letters are
  // skipped too, so 용감한abc! goes by 한; with no syllable at all the vowel's form is used.
  const std::tuple<std::string_view, Particle, std::string_view> cases[] = {
      {"<color=#FF1C4C>[영웅 용린갑옷]</color>", Object, "을"},
      {"<color=#FF1C4C>[영웅 청룡도]</color>", Object, "를"},
      {"대도독", Toward, "으로"},
      {"<color=yellow>황제</color>", Toward, "로"},
      {"하솔", Toward, "로"},  // ㄹ takes the vowel's form only before 로.
      {"하솔", And, "과"},
      {"장비", And, "와"},
      {"33,000원", Topic, "은"},
      {"챕터.1", Toward, "로"},          // 일
      {"챕터.2", Toward, "로"},          // 이
      {"챕터.3", Toward, "으로"},        // 삼
      {"챕터.6", Toward, "으로"},        // 육
      {"챕터.7", Toward, "로"},          // 칠
      {"챕터.8", Toward, "로"},          // 팔
      {"챕터.10", Toward, "으로"},       // 십
      {"20", Subject, "이"},             // 이십
      {"1,000", Object, "을"},           // 천
      {"10,000", Subject, "이"},         // 만
      {"1000000000000", Subject, "가"},  // 일조
      {"0", Topic, "은"},                // 영
      {"2.5", Object, "를"},             // 이 점 오
      {"3.0", Object, "을"},             // 삼 점 영
      {"50%", Object, "를"},             // 오십 퍼센트
      {"Lv.30", Topic, "은"},
      {"용감한abc!", Subject, "이"},
      {"abc", Subject, "가"},
      {"", Object, "를"},
  };
  for (const auto& [word, particle, form] : cases) {
    EXPECT_EQ(WithParticle(word, particle), std::string(word) + std::string(form)) << word;
  }
}

TEST(Text, ShrinksToFitDownToItsSmallestSize) {
  NoDevices font;
  // Five characters in a width of 100 leave 20 for each. With a smallest size of 21 they would
  // need 105, so the text is reported as not fitting.
  EXPECT_EQ(LayOutText("12345", {.size = 30}, {100, 40}, font).size, 20);
  EXPECT_FALSE(LayOutText("12345", {.size = 30, .minSize = 21}, {100, 40}, font).fits);
}

TEST(FileLinks, EscapeAllButLettersDigitsAndSlashes) {
  EXPECT_EQ(FileLink("/opt/hasol/share/hasol/documents/terms.html"),
            "file:///opt/hasol/share/hasol/documents/terms.html");
  // Each UTF-8 byte is escaped by itself, so 하 becomes three escapes. The percent sign is escaped
  // as well, or "%d." could be taken for an escape.
  EXPECT_EQ(FileLink("/home/하솔/my games/a#b?c%d.html"),
            "file:///home/%ED%95%98%EC%86%94/my%20games/a%23b%3Fc%25d.html");
  // Dot segments are resolved first, and "-", "_", "~" and "." stay as they are.
  EXPECT_EQ(FileLink("/a/./b/../c-d_e~f.html"), "file:///a/c-d_e~f.html");
  EXPECT_TRUE(FileLink("relative.html").starts_with("file:///")) << "it is made absolute";
}

TEST(LocalSettings, OutlastTheGameAndFallBackToDefaultsWhenDamaged) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "local.json";
  {
    // The object ends with this block, so the values below can only come from the file.
    LocalSettings settings(file);
    settings.SetInt("Review", -1);
    settings.SetFloat("BuffTimer0", 499.97f);
  }
  EXPECT_EQ(LocalSettings(file).GetInt("Review"), -1);
  EXPECT_EQ(LocalSettings(file).GetFloat("BuffTimer0"), 499.97f);

  for (const char* damaged : {"{\"Review\": 3", "[3]", "{\"Review\": \"3\"}"}) {
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. The three texts are cut short, not an object, and of the wrong type.
    std::ofstream(file) << damaged;
    EXPECT_EQ(LocalSettings(file).GetInt("Review", 5), 5) << damaged;
  }
}

TEST(Settings, AFileThatIsNotUnderstoodIsRefusedByName) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "settings.toml";
  std::ofstream(file) << "pack_purchases = false\npartner_codes = ['A']\nallowed_words = ['B']";
  EXPECT_FALSE(LoadSettings(file).packPurchases);
  EXPECT_THAT(LoadSettings(file).partnerCodes, testing::ElementsAre("A"));
  EXPECT_THAT(LoadSettings(file).allowedWords, testing::ElementsAre("B"));

  // The message must lead to the mistake: by line for broken syntax, by key for an unknown name or
  // a value of the wrong type.
  for (const auto& [text, named] :
       {std::pair{"\nserver = ", "line 2"}, {"sever = ''", "sever"}, {"server = 1", "server"}}) {
    std::ofstream(file) << text;
    EXPECT_THAT([&] { LoadSettings(file); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(named)));
  }
}

}  // namespace
}  // namespace hasol
