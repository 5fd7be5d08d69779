#include "platform/nickname.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/text.h"

namespace hasol {
namespace {

/// Characters that draw nothing, or only a space, or turn the text around them: with them two
/// names that differ look alike. Ranges, both ends included.
constexpr std::pair<char32_t, char32_t> kUnseen[] = {
    {0x00A0, 0x00A0},     // no-break space
    {0x00AD, 0x00AD},     // soft hyphen
    {0x034F, 0x034F},     // combining grapheme joiner
    {0x061C, 0x061C},     // Arabic letter mark
    {0x115F, 0x1160},     // Hangul fillers
    {0x1680, 0x1680},     // Ogham space
    {0x17B4, 0x17B5},     // Khmer inherent vowels
    {0x180B, 0x180F},     // Mongolian selectors and vowel separator
    {0x2000, 0x200F},     // spaces of every width, zero-width characters, direction marks
    {0x2028, 0x202F},     // line and paragraph separators, direction embeddings, narrow space
    {0x205F, 0x206F},     // mathematical space, invisible operators, direction isolates
    {0x2800, 0x2800},     // blank Braille pattern
    {0x3000, 0x3000},     // ideographic space
    {0x3164, 0x3164},     // Hangul filler
    {0xE000, 0xF8FF},     // private use, which no font of the game draws
    {0xFE00, 0xFE0F},     // variation selectors
    {0xFEFF, 0xFEFF},     // byte order mark
    {0xFFA0, 0xFFA0},     // half-width Hangul filler
    {0xFFF0, 0xFFFB},     // interlinear annotation
    {0x110BD, 0x110BD},   // Kaithi number sign
    {0x1BCA0, 0x1BCA3},   // shorthand format controls
    {0x1D173, 0x1D17A},   // musical format controls
    {0xE0000, 0xE0FFF},   // tags and variation selectors
    {0xF0000, 0x10FFFF},  // private use
};

bool IsUnseen(char32_t character) {
  return IsControlCharacter(character) ||
         std::ranges::any_of(kUnseen, [character](const auto& range) {
           return character >= range.first && character <= range.second;
         });
}

icu::StringPiece Piece(std::string_view text) {
  return {text.data(), static_cast<std::int32_t>(text.size())};
}

/// Shared by all threads, which ICU allows once it is set up, since it is not changed again.
const USpoofChecker& SpoofChecker() {
  static USpoofChecker* const checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* made = uspoof_open(&status);
    // Every script alone, and Latin with Han and Hangul (or kana, or Bopomofo); digits of one
    // system; no mark repeated on one letter, which draws as one.
    uspoof_setChecks(made, USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS,
                     &status);
    uspoof_setRestrictionLevel(made, USPOOF_HIGHLY_RESTRICTIVE);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return made;
  }();
  return *checker;
}

const icu::Normalizer2& Composition() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  return *nfc;
}

bool IsComposed(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const bool composed = Composition().isNormalizedUTF8(Piece(name), status);
  return U_SUCCESS(status) && composed;
}

bool KeepsToItsScripts(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t failed = uspoof_check2UTF8(
      &SpoofChecker(), name.data(), static_cast<std::int32_t>(name.size()), nullptr, &status);
  return U_SUCCESS(status) && failed == 0;
}

}  // namespace

bool IsValidNickname(std::string_view name) {
  if (!utf8::is_valid(name) || name.find_first_of(",[]<>:") != std::string_view::npos) return false;
  if (name.starts_with(' ') || name.ends_with(' ') || name.find("  ") != std::string_view::npos) {
    return false;
  }
  const std::u32string characters = utf8::utf8to32(name);
  return !characters.empty() && characters.size() <= kMaxNicknameLength &&
         std::ranges::none_of(characters, IsUnseen) && IsComposed(name) && KeepsToItsScripts(name);
}

std::string NormalizeNickname(std::string_view typed) {
  if (!utf8::is_valid(typed)) return std::string(typed);
  std::string composed;
  icu::StringByteSink<std::string> sink(&composed);
  UErrorCode status = U_ZERO_ERROR;
  Composition().normalizeUTF8(0, Piece(typed), sink, nullptr, status);
  return U_SUCCESS(status) ? composed : std::string(typed);
}

std::string NicknameLook(std::string_view name) {
  if (!utf8::is_valid(name)) return std::string(name);
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, icu::UnicodeString::fromUTF8(Piece(name)),
                                  skeleton, &status);
  if (U_FAILURE(status)) return std::string(name);
  std::string look;
  return skeleton.toUTF8String(look);
}

std::string NicknameLookVersion() {
  UVersionInfo version;
  u_getVersion(version);
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return std::string("ICU ") + text;
}

}  // namespace hasol
