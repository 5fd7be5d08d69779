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

#include "platform/unseen.h"

namespace hasol {
namespace {

/// Raised whenever `kLookalikes` or what is done after the skeleton changes, so that the held
/// names are listed under their new looks.
constexpr int kLookTables = 2;

/// What ICU's skeleton keeps apart from the character that it is drawn like, among the scripts
/// that a name may mix. A jamo stands here as it is drawn when typed alone, after the folding of
/// compatibility forms has made every jamo a conjoining one; within a syllable it is drawn
/// smaller and stays as it is. The small capitals are drawn as capitals of the letters' height.
constexpr std::pair<char32_t, char32_t> kLookalikes[] = {
    {0x1100, U'7'},   {0x11A8, U'7'},    // ㄱ, first and last
    {0x1102, U'L'},   {0x11AB, U'L'},    // ㄴ
    {0x1103, 0x5338}, {0x11AE, 0x5338},  // ㄷ and 匚
    {0x1105, 0x5DF1}, {0x11AF, 0x5DF1},  // ㄹ and 己
    {0x1106, 0x53E3}, {0x11B7, 0x53E3},  // ㅁ and 口
    {0x1109, 0x4EBA}, {0x11BA, 0x4EBA},  // ㅅ and 人
    {0x110B, U'O'},   {0x11BC, U'O'},    // ㅇ, which the skeleton joins with 0
    {0x110F, 0x30E8}, {0x11BF, 0x30E8},  // ㅋ and ヨ
    {0x1110, U'E'},   {0x11C0, U'E'},    // ㅌ
    {0x1161, 0x535C},                    // ㅏ and 卜, which the skeleton joins with ト
    {0x1169, 0x4E04},                    // ㅗ and 丄
    {0x116E, U'T'},                      // ㅜ
    {0x1173, 0x4E00},                    // ㅡ and 一, which the skeleton joins with ー
    {0x1175, U'l'},                      // ㅣ, which the skeleton joins with I and 1
    {0x119E, 0x00B7},                    // ㆍ and the middle dot
    {0x1D00, U'A'},   {0x0299, U'B'},   {0x1D05, U'D'}, {0x1D07, U'E'},
    {0xA730, U'F'},   {0x0262, U'G'},   {0x029C, U'H'}, {0x0026A, U'I'},
    {0x1D0A, U'J'},   {0x1D0B, U'K'},   {0x029F, U'L'}, {0x1D0D, U'M'},
    {0x0274, U'N'},   {0x1D18, U'P'},   {0x0280, U'R'}, {0x1D1B, U'T'},
};

/// Characters of a skeleton that are drawn alike all the same: o and O, which ㅇ is drawn like
/// both of, and dots, which hardly show beside a name. Nothing stands for a dot.
constexpr std::pair<char16_t, char16_t> kAfterSkeleton[] = {{u'o', u'O'}, {u'.', 0}, {0x00B7, 0}};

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

const icu::Normalizer2& Checked(const icu::Normalizer2* normalizer, UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  return *normalizer;
}

const icu::Normalizer2& Composition() {
  UErrorCode status = U_ZERO_ERROR;
  return Checked(icu::Normalizer2::getNFCInstance(status), status);
}

const icu::Normalizer2& CompatibilityFolding() {
  UErrorCode status = U_ZERO_ERROR;
  return Checked(icu::Normalizer2::getNFKCInstance(status), status);
}

const icu::Normalizer2& CaseAndCompatibilityFolding() {
  UErrorCode status = U_ZERO_ERROR;
  return Checked(icu::Normalizer2::getNFKCCasefoldInstance(status), status);
}

bool IsComposed(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const bool composed = Composition().isNormalizedUTF8(Piece(name), status);
  return U_SUCCESS(status) && composed;
}

bool IsUnfit(std::string_view name, const std::u32string& characters) {
  return name.find_first_of(",[]<>:") != std::string_view::npos || name.starts_with(' ') ||
         name.ends_with(' ') || name.find("  ") != std::string_view::npos ||
         std::ranges::any_of(characters, IsUnseen) || !IsComposed(name);
}

/// Whether a mark stands on Hangul, on nothing, or on top of `kMaxNicknameMarks` others, or is
/// one that encloses its letter.
bool HasUnfitMarks(const std::u32string& characters) {
  int marks = 0;
  char32_t base = 0;
  for (const char32_t character : characters) {
    if (!IsCombiningMark(character)) {
      marks = 0;
      base = character;
      continue;
    }
    const bool encloses = (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_ME_MASK) != 0;
    if (base == 0 || IsHangul(base) || encloses || ++marks > kMaxNicknameMarks) return true;
  }
  return false;
}

/// The bits of `uspoof_check2UTF8` that the name fails.
std::int32_t SpoofChecksFailed(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t failed = uspoof_check2UTF8(
      &SpoofChecker(), name.data(), static_cast<std::int32_t>(name.size()), nullptr, &status);
  return U_SUCCESS(status) ? failed : USPOOF_ALL_CHECKS;
}

icu::UnicodeString Normalized(const icu::Normalizer2& normalizer, std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString normalized =
      normalizer.normalize(icu::UnicodeString::fromUTF8(Piece(text)), status);
  return U_SUCCESS(status) ? normalized : icu::UnicodeString::fromUTF8(Piece(text));
}

/// The look of a text that has been folded already.
std::string LookOfFolded(const icu::UnicodeString& folded) {
  icu::UnicodeString drawn;
  for (std::int32_t i = 0; i < folded.length(); i = folded.moveIndex32(i, 1)) {
    const auto character = static_cast<char32_t>(folded.char32At(i));
    const auto* lookalike =
        std::ranges::find(kLookalikes, character, &std::pair<char32_t, char32_t>::first);
    drawn.append(
        static_cast<UChar32>(lookalike == std::end(kLookalikes) ? character : lookalike->second));
  }
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, drawn, skeleton, &status);
  if (U_FAILURE(status)) skeleton = drawn;
  icu::UnicodeString look;
  for (std::int32_t i = 0; i < skeleton.length(); ++i) {
    const char16_t unit = skeleton.charAt(i);
    const auto* alike =
        std::ranges::find(kAfterSkeleton, unit, &std::pair<char16_t, char16_t>::first);
    if (alike == std::end(kAfterSkeleton)) {
      look.append(unit);
    } else if (alike->second != 0) {
      look.append(alike->second);
    }
  }
  std::string text;
  return look.toUTF8String(text);
}

/// The look of a text without its case, with `#` for a number or for what looks like one.
std::string ReadingOf(std::string_view text) {
  std::string reading = LookOfFolded(Normalized(CaseAndCompatibilityFolding(), text));
  for (char& unit : reading) {
    if ((unit >= '0' && unit <= '9') || unit == 'O' || unit == 'l') unit = '#';
  }
  return reading;
}

bool IsLatinLetter(char unit) {
  return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
}

/// Whether the word stands in the reading other than as the inside of a longer Latin word.
bool Holds(std::string_view reading, std::string_view word) {
  for (std::size_t at = reading.find(word); at != std::string_view::npos;
       at = reading.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool joinedBefore =
        at > 0 && IsLatinLetter(reading[at - 1]) && IsLatinLetter(word.front());
    const bool joinedAfter =
        end < reading.size() && IsLatinLetter(reading[end]) && IsLatinLetter(word.back());
    if (!joinedBefore && !joinedAfter) return true;
  }
  return false;
}

}  // namespace

NicknameFault NicknameFaultOf(std::string_view name) {
  if (!utf8::is_valid(name)) return NicknameFault::Unfit;
  const std::u32string characters = utf8::utf8to32(name);
  if (characters.empty()) return NicknameFault::Empty;
  if (characters.size() > kMaxNicknameLength) return NicknameFault::TooLong;
  if (IsUnfit(name, characters)) return NicknameFault::Unfit;
  if (HasUnfitMarks(characters)) return NicknameFault::Marks;
  const std::int32_t failed = SpoofChecksFailed(name);
  if ((failed & USPOOF_INVISIBLE) != 0) return NicknameFault::Marks;
  return failed == 0 ? NicknameFault::None : NicknameFault::Scripts;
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
  return LookOfFolded(Normalized(CompatibilityFolding(), name));
}

std::string NicknameLookVersion() {
  UVersionInfo version;
  u_getVersion(version);
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return std::string("ICU ") + text + ", tables " + std::to_string(kLookTables);
}

std::vector<std::string> DefaultReservedNicknames() {
  return {"운영자", "운영진",   "운영팀", "관리자", "개발자", "개발팀",
          "시스템", "공지사항", "GM",     "admin",  "1위"};
}

bool IsReservedNickname(std::string_view name, std::span<const std::string> words) {
  if (!utf8::is_valid(name)) return false;
  const std::string reading = ReadingOf(name);
  return std::ranges::any_of(words, [&](const std::string& word) {
    const std::string wordReading = utf8::is_valid(word) ? ReadingOf(word) : std::string();
    return !wordReading.empty() && Holds(reading, wordReading);
  });
}

}  // namespace hasol
