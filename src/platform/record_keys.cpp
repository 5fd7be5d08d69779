/*
 * Keeps one table row for each stored key, with its name, its form and its starting text, and
 * answers lookups from that row. A key finds its row by position, while a name is searched for
 * from the top. The check of a stored number parses it, writes it out again and compares, so a
 * change to how numbers are written also changes what is accepted. The remaining functions turn
 * numbers into stored text and lists back into numbers.
 */
#include "platform/record_keys.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace hasol {
namespace {

struct Form {
  RecordForm kind = RecordForm::Integer;
  int listSize = 0;
};

constexpr Form kInteger;
constexpr Form kGold{RecordForm::Gold};
constexpr Form kFloat{RecordForm::Float};
constexpr Form kTime{RecordForm::Time};
constexpr Form List(int size) { return {RecordForm::List, size}; }

struct KeyRow {
  std::string_view name;
  Form form;
  std::string_view newAccount;
  int times = 1;  ///< `newAccount` stands this many times in the list.
};

// Rows must stand in the order of `RecordKey`, because a key is turned into a row by subtraction
// alone. A row without a third value has an empty starting text, which `NewAccountText` reports as
// nothing, unlike "0", which is a real starting value.
constexpr KeyRow kKeys[] = {
    {"10_player_state", kInteger, "1"},
    {"11_player_level", kInteger, "1"},
    {"12_player_class_level", kInteger, "1"},
    {"13_player_exp", kInteger, "0"},
    {"14_gold", kGold, "0"},
    {"15_special", kInteger, "0"},
    {"16_contri", kInteger, "0"},
    {"17_gold_coin", kInteger, "0"},
    {"18_cur_story", kInteger, "1"},
    {"19_max_story", kInteger, "1"},
    {"20_cur_stage", kInteger, "1"},
    {"21_max_stage", kInteger, "1"},
    {"22_upgrade_level", List(kUpgradeCount), "0,0,0,0,0,0"},
    {"23_skill_level", List(kSkillCount), "1,1,1,0,0,0,0,0,0,0"},
    {"24_hero_level", List(kHeroCount), "0", kHeroCount},
    {"25_hero_piece", List(kHeroCount), "0", kHeroCount},
    {"26_magic_level", List(kMagicCount), "0", kMagicCount},
    {"27_magic_piece", List(kMagicCount), "0", kMagicCount},
    {"28_weapon_level", List(kWeaponCount), "0", kWeaponCount},
    {"29_weapon_class_level", List(kWeaponCount), "0", kWeaponCount},
    {"30_weapon_piece", List(kWeaponCount), "0", kWeaponCount},
    {"31_armor_level", List(kArmorCount), "0", kArmorCount},
    {"32_armor_class_level", List(kArmorCount), "0", kArmorCount},
    {"33_armor_piece", List(kArmorCount), "0", kArmorCount},
    {"34_acc_level", List(kAccCount), "0", kAccCount},
    {"35_acc_class_level", List(kAccCount), "0", kAccCount},
    {"36_acc_piece", List(kAccCount), "0", kAccCount},
    {"37_treasure_level", List(kTreasureCount), "0", kTreasureCount},
    {"38_treasure_piece", List(kTreasureCount), "0", kTreasureCount},
    {"39_quest_level", List(kQuestCount), "0", kQuestCount},
    {"40_hero_equip", List(kSlotCount), "-1,-1,-1"},
    {"41_magic_equip", List(kSlotCount), "-1,-1,-1"},
    {"42_weapon_equip", List(kSlotCount), "-1,-1,-1"},
    {"43_gacha_num", kInteger, "0"},
    {"44_treasure_num", kInteger, "0"},
    {"45_play_time", kFloat, "0"},
    {"46_ads_num", kInteger, "0"},
    {"47_dead_enemy", kInteger, "0"},
    // A new account's list is one short: the last gate came later.
    {"48_castle_max", List(kCastleCount), "0", kCastleCount - 1},
    {"49_castle_ticket", kInteger, "3"},
    {"50_pvp_ticket", kInteger, "3"},
    {"51_pvp_search_num", kInteger, "0"},
    {"52_story_max", kInteger, "1"},
    {"53_tuto_num", kInteger, "1"},
    {"54_castle_total", kInteger, "0"},
    {"55_pvp_total", kInteger, "0"},
    {"56_hero_collect_level", List(kCollectionCount), "0", kCollectionCount},
    {"57_normal_package", List(kNormalPackCount), "0,0,0,0,0"},
    {"58_once_package", List(kOncePackCount), "0,0,0,0,0"},
    {"59_month_package", List(kMonthPackCount), "0,0,0,0"},
    {"60_last_match", kInteger, "36"},
    {"61_sys_date", kInteger, "0"},
    {"62_mission_level", List(kMissionCount), "0", kMissionCount},
    {"63_block", kInteger, "0"},
    {"64_random_val", kInteger},
    {"65_pvp_class", kInteger, "1"},
    {"66_pvp_score", kInteger},
    {"67_pvp_user", kInteger, "0"},
    {"68_daily_castle", kInteger},
    {"69_daily_pvp", kInteger},
    {"70_coupon_list", List(kCouponCount)},
    {"71_reward_day", kInteger},
    {"72_y_coupon", kInteger},
    {"73_cafe_coupon", List(kCafeCouponCount)},
    {"74_login_time", kTime},
    {"75_exit_time", kTime},
    {"76_reset_val", kInteger},
    {"77_event_val", kInteger},
    {"78_castle_num", kInteger},
    {"79_tuto_reward", kInteger},
};

/// As `RecordText` writes the number: no sign but a minus, and no leading zero. Any other way of
/// writing it would let a value take up to its whole size in zeros.
template <class T>
bool IsWrittenInteger(std::string_view text) {
  // Parsing alone is not enough: even if "007" is read as 7, that is written "7", so the texts
  // differ and it is refused.
  const std::optional<T> number = Parse<T>(text);
  return number && std::to_string(*number) == text;
}

/// As `RecordText` writes a float: in the general format, of this number or of one beside it,
/// since a few numbers at the ends of the range are read back as their neighbours.
bool IsWrittenFloat(std::string_view text) {
  const std::optional<float> number = Parse<float>(text);
  // Infinities and NaN end here, before any neighbours are taken.
  if (!number || !std::isfinite(*number)) return false;
  const std::array<float, 3> candidates{*number, std::nextafter(*number, -INFINITY),
                                        std::nextafter(*number, INFINITY)};
  return std::ranges::any_of(candidates,
                             [text](float candidate) { return FormatGeneral(candidate) == text; });
}

constexpr int IndexOf(RecordKey key) {
  // `Gold` is 14 and the first key is 10, so its index is 4, the fifth row.
  return static_cast<int>(key) - static_cast<int>(kFirstRecordKey);
}
// Catches a row added or dropped without a matching change to the range of keys. It compares
// counts only, so two swapped rows would still compile and give each key the other's name and
// form.
static_assert(std::size(kKeys) == IndexOf(kLastRecordKey) + 1);

}  // namespace

std::string_view NameOf(RecordKey key) { return kKeys[IndexOf(key)].name; }

std::optional<RecordKey> RecordKeyNamed(std::string_view name) {
  const auto* row = std::ranges::find(kKeys, name, &KeyRow::name);
  if (row == std::end(kKeys)) return std::nullopt;
  // The way back from `IndexOf`: row 4 gives 10 + 4 = 14, which is `Gold`.
  return static_cast<RecordKey>(static_cast<int>(kFirstRecordKey) + (row - std::begin(kKeys)));
}

RecordForm FormOf(RecordKey key) { return kKeys[IndexOf(key)].form.kind; }

int ListSizeOf(RecordKey key) { return kKeys[IndexOf(key)].form.listSize; }

bool IsInForm(RecordKey key, std::string_view text) {
  switch (FormOf(key)) {
    case RecordForm::Integer:
      return IsWrittenInteger<int>(text);
    case RecordForm::Gold:
      return IsWrittenInteger<std::uint64_t>(text);
    case RecordForm::Float:
      return IsWrittenFloat(text);
    case RecordForm::Time:
      return ParseKoreanTime(text).has_value();
    case RecordForm::List: {
      const std::vector<std::string_view> entries = Split(text, ',');
      // A shorter list is accepted, so a key with three slots takes "5,-1" but not four entries.
      // Each entry must be spelled as strictly as a lone integer: "5,07" fails.
      return entries.size() <= static_cast<std::size_t>(ListSizeOf(key)) &&
             std::ranges::all_of(entries, IsWrittenInteger<int>);
    }
  }
  return false;
}

std::optional<std::string> NewAccountText(RecordKey key) {
  const KeyRow& row = kKeys[IndexOf(key)];
  if (row.newAccount.empty()) return std::nullopt;
  std::string text(row.newAccount);
  // Starts at 1 because the first copy is already in `text`. For `CastleMax`, 10 times gives ten
  // zeros with nine commas between them.
  for (int i = 1; i < row.times; ++i) text.append(",").append(row.newAccount);
  return text;
}

// Uses the same `FormatGeneral` that `IsWrittenFloat` compares with; the two must change together.
RecordText::RecordText(float value) : text(FormatGeneral(value)) {}

RecordText::RecordText(std::span<const int> list) {
  // An entry never becomes an empty text, so an empty `text` marks the first entry and no comma is
  // put before it. An empty list gives an empty text.
  for (const int entry : list) text.append(text.empty() ? "" : ",").append(std::to_string(entry));
}

bool ParseList(std::string_view text, std::span<int> list) {
  // Entries gather here first, so a bad one late in the text can't leave `list` half written.
  std::vector<int> entries;
  for (const std::string_view piece : Split(text, ',')) {
    const std::optional<int> entry = Parse<int>(piece);
    // The size is tested before the entry is added, so the copy below can't run past the end of
    // `list`: with three places, a fourth piece returns false.
    if (!entry || entries.size() == list.size()) return false;
    entries.push_back(*entry);
  }
  std::ranges::copy(entries, list.begin());
  return true;
}

}  // namespace hasol
