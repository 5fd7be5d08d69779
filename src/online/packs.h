// The 24 packs: what each is called, what it gives, and when it can be had.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hasol {

struct PlayerRecord;

enum class PackFamily { Normal, Once, Month, Special, Event };

struct Pack {
  PackFamily family;
  int num;  ///< Within the family.

  bool operator==(const Pack&) const = default;
};

/// The normal pack that holds the other four.
inline constexpr int kBundlePack = 0;
/// The normal pack that pays a boss's advert reward without the advert; it changes no stat.
inline constexpr int kBossRewardPack = 4;
/// The once pack that starts fever by itself.
inline constexpr int kAutoFeverPack = 4;
/// The month pack that runs for days; the others are counted.
inline constexpr int kMonthPass = 0;
inline constexpr int kMonthPassDays = 30;
inline constexpr int kMonthPackLimit = 3;
/// The event pack pays anything from the `special` of its terms up to this.
inline constexpr int kEventPackMostSpecial = 7000;

struct PackTerms {
  Pack pack;
  std::string_view recordName;  ///< In the purchase record.
  std::string_view title;
  int won;                ///< The list price.
  int special = 0;        ///< Premium currency.
  int tickets = 0;        ///< Of each of the two kinds.
  std::string_view perk;  ///< What else it gives, in the shop's words.
};

// clang-format off
/// By record index.
inline constexpr std::array<PackTerms, 24> kPacks{{
  {{PackFamily::Normal, 0},  "통합팩",   "통합팩",           33'000,   600,  0, "아래 네 가지 효과 모두 영구 적용"},
  {{PackFamily::Normal, 1},  "기본팩_1", "공격력 5배",       11'000,     0,  0, "광고 없이 공격력 버프 영구 적용"},
  {{PackFamily::Normal, 2},  "기본팩_2", "이동 속도 2배",     5'500,     0,  0, "광고 없이 이동 속도 버프 영구 적용"},
  {{PackFamily::Normal, 3},  "기본팩_3", "금화 보너스 5배",  11'000,     0,  0, "광고 없이 금화 버프 영구 적용"},
  {{PackFamily::Normal, 4},  "기본팩_4", "대장 보상 5배",    11'000,     0,  0, "광고 없이 대장 처치 보상 5배"},
  {{PackFamily::Once, 0},    "한정팩_1", "출진 꾸러미",       5'500,   600,  0, ""},
  {{PackFamily::Once, 1},    "한정팩_2", "성장 꾸러미",      11'000,  1200,  0, ""},
  {{PackFamily::Once, 2},    "한정팩_3", "장군의 궤짝",      44'000,  4500,  0, ""},
  {{PackFamily::Once, 3},    "한정팩_4", "도독의 궤짝",      55'000,  5000,  0, ""},
  {{PackFamily::Once, 4},    "한정팩_5", "분노의 밀서",       5'500,   250,  0, "하솔의 분노 자동 발동"},
  {{PackFamily::Month, 0},   "월정액_1", "30일 통행증",      33'000,     0,  3, "30일간 공적 2배, 일일 입장권 2배"},
  {{PackFamily::Month, 1},   "월정액_2", "전설 장수 패키지", 110'000, 2000,  0, "무작위 전설 장수 1명"},
  {{PackFamily::Month, 2},   "월정액_3", "전설 책사 패키지", 110'000, 2000,  0, "무작위 전설 책사 1명"},
  {{PackFamily::Month, 3},   "월정액_4", "전설 장비 패키지", 110'000, 2000,  0, "무작위 전설 장비 1개"},
  {{PackFamily::Special, 0}, "인수_1",   "인수 한 줌",        1'100,    30,  0, ""},
  {{PackFamily::Special, 1}, "인수_2",   "인수 한 묶음",      5'500,   200,  0, ""},
  {{PackFamily::Special, 2}, "인수_3",   "인수 한 더미",     11'000,   450,  0, ""},
  {{PackFamily::Special, 3}, "인수_4",   "인수 한 자루",     33'000,  1500,  0, ""},
  {{PackFamily::Special, 4}, "인수_5",   "인수 한 상자",     55'000,  2500,  3, ""},
  {{PackFamily::Special, 5}, "인수_6",   "인수 한 궤짝",    110'000,  5000, 10, ""},
  {{PackFamily::Event, 0},   "이벤트_1", "행운의 복주머니", 110'000,  5000,  0, ""},
  {{PackFamily::Once, 5},    "한정팩_6", "승상의 궤짝",      55'000,  5000,  0, ""},
  {{PackFamily::Once, 6},    "한정팩_7", "제왕의 궤짝",     110'000, 10000,  0, ""},
  {{PackFamily::Once, 7},    "한정팩_8", "천자의 궤짝",     110'000, 10000,  0, ""},
}};
// clang-format on

/// Beyond the table for a pack that does not exist.
int RecordIndexOf(Pack pack);
inline const PackTerms& TermsOf(Pack pack) { return kPacks.at(RecordIndexOf(pack)); }

/// What the shop makes of a pack for this player.
struct PackOffer {
  bool open;          ///< It can be obtained.
  std::string label;  ///< Its price, or why it cannot.
};

PackOffer OfferOf(const PlayerRecord& record, Pack pack);
/// "33,000원"
std::string PriceText(Pack pack);
/// One or two lines of rich text.
std::string ContentsText(Pack pack);
/// As `ContentsText`, and for the bundle the four packs that it holds, two to a line: the shop's
/// list shows them below it, the confirmation has to name them.
std::string ConfirmationText(Pack pack);
/// Such as "normal_0"; it names the pack's picture and its row in the shop.
std::string KeyOf(Pack pack);
inline std::string SpriteOf(Pack pack) { return "icon/pack_" + KeyOf(pack); }

}  // namespace hasol
