#include "record/record_keys.h"

#include <algorithm>
#include <vector>

#include "platform/numbers.h"
#include "platform/text.h"

namespace hasol {
namespace {

struct KeyRow {
  std::string_view name;
  std::string_view newAccount;
  int times = 1;  ///< `newAccount` stands this many times in the list.
};

constexpr KeyRow kKeys[] = {
    {"10_player_state", "1"},
    {"11_player_level", "1"},
    {"12_player_class_level", "1"},
    {"13_player_exp", "0"},
    {"14_gold", "0"},
    {"15_special", "0"},
    {"16_contri", "0"},
    {"17_gold_coin", "0"},
    {"18_cur_story", "1"},
    {"19_max_story", "1"},
    {"20_cur_stage", "1"},
    {"21_max_stage", "1"},
    {"22_upgrade_level", "0,0,0,0,0,0"},
    {"23_skill_level", "1,1,1,0,0,0,0,0,0,0"},
    {"24_hero_level", "0", 59},
    {"25_hero_piece", "0", 59},
    {"26_magic_level", "0", 21},
    {"27_magic_piece", "0", 21},
    {"28_weapon_level", "0", 25},
    {"29_weapon_class_level", "0", 25},
    {"30_weapon_piece", "0", 25},
    {"31_armor_level", "0", 16},
    {"32_armor_class_level", "0", 16},
    {"33_armor_piece", "0", 16},
    {"34_acc_level", "0", 11},
    {"35_acc_class_level", "0", 11},
    {"36_acc_piece", "0", 11},
    {"37_treasure_level", "0", 12},
    {"38_treasure_piece", "0", 12},
    {"39_quest_level", "0", 20},
    {"40_hero_equip", "-1,-1,-1"},
    {"41_magic_equip", "-1,-1,-1"},
    {"42_weapon_equip", "-1,-1,-1"},
    {"43_gacha_num", "0"},
    {"44_treasure_num", "0"},
    {"45_play_time", "0"},
    {"46_ads_num", "0"},
    {"47_dead_enemy", "0"},
    {"48_castle_max", "0", 10},
    {"49_castle_ticket", "3"},
    {"50_pvp_ticket", "3"},
    {"51_pvp_search_num", "0"},
    {"52_story_max", "1"},
    {"53_tuto_num", "1"},
    {"54_castle_total", "0"},
    {"55_pvp_total", "0"},
    {"56_hero_collect_level", "0", 12},
    {"57_normal_package", "0,0,0,0,0"},
    {"58_once_package", "0,0,0,0,0"},
    {"59_month_package", "0,0,0,0"},
    {"60_last_match", "36"},
    {"61_sys_date", "0"},
    {"62_mission_level", "0", 12},
    {"63_block", "0"},
    {"64_random_val"},
    {"65_pvp_class", "1"},
    {"66_pvp_score"},
    {"67_pvp_user", "0"},
    {"68_daily_castle"},
    {"69_daily_pvp"},
    {"70_coupon_list"},
    {"71_reward_day"},
    {"72_y_coupon"},
    {"73_cafe_coupon"},
    {"74_login_time"},
    {"75_exit_time"},
    {"76_reset_val"},
    {"77_event_val"},
    {"78_castle_num"},
};

constexpr int IndexOf(RecordKey key) {
  return static_cast<int>(key) - static_cast<int>(kFirstRecordKey);
}
static_assert(std::size(kKeys) == IndexOf(kLastRecordKey) + 1);

}  // namespace

std::string_view NameOf(RecordKey key) { return kKeys[IndexOf(key)].name; }

std::optional<std::string> NewAccountText(RecordKey key) {
  const KeyRow& row = kKeys[IndexOf(key)];
  if (row.newAccount.empty()) return std::nullopt;
  std::string text(row.newAccount);
  for (int i = 1; i < row.times; ++i) text.append(",").append(row.newAccount);
  return text;
}

RecordText::RecordText(float value) : text(FormatGeneral(value)) {}

RecordText::RecordText(std::span<const int> list) {
  for (const int entry : list) text.append(text.empty() ? "" : ",").append(std::to_string(entry));
}

bool ParseList(std::string_view text, std::span<int> list) {
  std::vector<int> entries;
  for (const std::string_view piece : Split(text, ',')) {
    const std::optional<int> entry = Parse<int>(piece);
    if (!entry || entries.size() == list.size()) return false;
    entries.push_back(*entry);
  }
  std::ranges::copy(entries, list.begin());
  return true;
}

}  // namespace hasol
