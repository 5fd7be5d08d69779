/*
 * Converts ranking entries to and from their stored form, puts them in order and writes the rich
 * texts of a row. `kSlotGroups` drives the formatting, parsing and display of a loadout, and
 * `kNumberFields` both writes and reads the numbers, so the two directions cannot drift apart. An
 * entry that fails a check in `Read` is dropped before it can be ranked or shown.
 */
#include "online/ranking.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "items/catalogue.h"
#include "items/item.h"
#include "online/duel_titles.h"
#include "platform/nickname.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace hasol {
namespace {

struct StoryTitle {
  std::string_view name;
  Grade color;
};

using enum Grade;

// Story 1 stands at index 0, so `RankStoryText` subtracts one.
constexpr std::array<StoryTitle, kStoryCount> kStoryTitles{{{"반동탁 연합", Common},
                                                            {"서주 방어전", Common},
                                                            {"여포 토벌전", Advanced},
                                                            {"5관문 돌파", Advanced},
                                                            {"삼고 초려", Rare},
                                                            {"적벽 대전", Rare},
                                                            {"형주 함락전", Heroic},
                                                            {"군신 포위망", Heroic},
                                                            {"이릉 대전", Legendary},
                                                            {"출사표", Legendary},
                                                            {"오장원 진군", Mythic}}};

// Ties a member of `Loadout` to the kind of item that each of its slots takes. The kinds set the
// limit for a stored index and later turn that index back into an item.
struct SlotGroup {
  Slots Loadout::*slots;
  std::array<ItemKind, kSlotCount> kinds;
  std::string_view heading;
};

// The order is that of the groups in the stored text. Reordering them would make entries that are
// already stored read into the wrong groups, or fail to read.
constexpr std::array<SlotGroup, 3> kSlotGroups{{
    {&Loadout::heroes, {ItemKind::Hero, ItemKind::Hero, ItemKind::Hero}, "장수 : "},
    {&Loadout::strategists,
     {ItemKind::Strategist, ItemKind::Strategist, ItemKind::Strategist},
     "책사 : "},
    {&Loadout::equipment, kEquipmentKinds, "장비 : "},
}};

struct NumberField {
  const char* key;
  int StageLeaderboardEntry::*value;
};

// The keys are part of the stored form: with a key renamed, entries stored under the old one lose
// that number, and `Read` refuses them unless it is the index. The name and the loadout are text
// and are handled apart.
constexpr std::array<NumberField, 6> kNumberFields{{
    {"userIndex", &StageLeaderboardEntry::userIndex},
    {"userState", &StageLeaderboardEntry::userState},
    {"userLevel", &StageLeaderboardEntry::userLevel},
    {"storyScore", &StageLeaderboardEntry::storyScore},
    {"stageScore", &StageLeaderboardEntry::stageScore},
    {"pvpClass", &StageLeaderboardEntry::pvpClass},
}};

std::string Colored(std::string_view text, Grade grade) {
  return fmt::format("<color=#{}>{}</color>", LookOf(grade).hex, text);
}

/// As much of a name as fits the one line that a row has for it.
std::string OneLineName(std::string_view name) {
  // Decoded first so that the limit counts characters, not bytes, and cannot cut a Korean syllable
  // in half.
  std::u32string characters = DecodeUtf8(name).substr(0, kMaxNicknameLength);
  // A line break counts as a control character and would spill the name into a second line.
  std::ranges::replace_if(characters, IsControlCharacter, U' ');
  return EncodeUtf8(characters);
}

// The story decides and the stage only breaks ties: story 5, stage 1 is ahead of story 4, stage
// 90.
std::pair<int, int> Progress(const StageLeaderboardEntry& entry) {
  return {entry.storyScore, entry.stageScore};
}

}  // namespace

std::string FormatLoadout(const Loadout& loadout) {
  std::string text;
  for (const SlotGroup& group : kSlotGroups) {
    const Slots& slots = loadout.*group.slots;
    // `text` is empty for the first group alone, since even a group of empty slots adds its
    // numbers and dots; every later group therefore gets its slash.
    text += fmt::format("{}{}.{}.{}", text.empty() ? "" : "/", slots[0], slots[1], slots[2]);
  }
  return text;
}

std::optional<Loadout> ParseLoadout(std::string_view text) {
  const std::vector<std::string_view> groups = Split(text, '/');
  if (groups.size() != kSlotGroups.size()) return std::nullopt;
  Loadout loadout{};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::vector<std::string_view> slots = Split(groups[i], '.');
    if (slots.size() != kSlotCount) return std::nullopt;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const std::optional<int> index = Parse<int>(slots[slot]);
      // The limit depends on the slot's own kind: where a kind has 10 items, 9 is accepted and 10
      // refused. Later lookups by index rely on this check.
      if (!index || *index < kEmptySlot || *index >= ItemCount(kSlotGroups[i].kinds[slot])) {
        return std::nullopt;
      }
      (loadout.*kSlotGroups[i].slots)[slot] = *index;
    }
  }
  return loadout;
}

StageLeaderboardEntry StageLeaderboardEntry::Of(const PlayerRecord& record) {
  return {.userIndex = record.playerIndex,
          .userName = record.userName,
          .userState = record.playerState,
          .userLevel = record.playerLevel,
          .storyScore = record.maxStory,
          .stageScore = record.maxStage,
          .equipInfo = {record.heroEquipArr, record.magicEquipArr, record.currentWeaponNum},
          .pvpClass = record.pvpClass};
}

std::optional<StageLeaderboardEntry> StageLeaderboardEntry::Read(const DbValue& stored) {
  StageLeaderboardEntry entry;
  for (const NumberField& field : kNumberFields) {
    const std::optional<int> number = Parse<int>(stored.Child(field.key).Text());
    // A row does not show the index, so it can do without.
    if (!number && field.value != &StageLeaderboardEntry::userIndex) return std::nullopt;
    // Only a missing `userIndex` gets this far without a number, and it becomes 0.
    entry.*field.value = number.value_or(0);
  }
  entry.userName = OneLineName(stored.Child("userName").Text());
  const std::optional<Loadout> loadout = ParseLoadout(stored.Child("equipInfo").Text());
  // The state picks the row's frame by index and its face by name, so one outside this range has
  // nothing to show.
  const bool hasFace = entry.userState >= 1 && entry.userState <= kPromotionStates;
  if (!loadout || !hasFace || entry.userName.empty()) return std::nullopt;
  entry.equipInfo = *loadout;
  return entry;
}

DbValue StageLeaderboardEntry::ToDictionary() const {
  std::vector<DbChild> fields{{"userName", DbValue(userName)},
                              {"equipInfo", DbValue(FormatLoadout(equipInfo))}};
  for (const NumberField& field : kNumberFields) {
    fields.push_back({field.key, DbValue(std::int64_t{this->*field.value})});
  }
  return DbValue::Branch(std::move(fields));
}

Ranking ReadRanking(const DbValue& table, std::string_view userId, const PlayerRecord& record) {
  Ranking ranking;
  const std::pair ownProgress{record.maxStory, record.maxStage};
  // Counts the player too when his entry is in the table, which makes the count his place. With
  // own progress of story 5, stage 40, and others at 6/1, 5/40 and 5/39, the first two and his own
  // entry count, giving place 3.
  int atOrAhead = 0;
  // Walked backwards so that later keys come first; the stable sort below keeps that order among
  // equals.
  for (auto child = table.Children().rbegin(); child != table.Children().rend(); ++child) {
    const auto& [key, stored] = *child;
    std::optional<StageLeaderboardEntry> entry = StageLeaderboardEntry::Read(stored);
    // A malformed entry takes up no row and does not push the player's place down.
    if (!entry) continue;
    // His own entry counts even when he has moved on since it was published.
    if (key == userId || Progress(*entry) >= ownProgress) ++atOrAhead;
    ranking.entries.push_back(std::move(*entry));
  }
  std::ranges::stable_sort(ranking.entries, std::greater(), Progress);
  // With an empty table nothing is counted, and the place is still 1.
  ranking.place = std::max(atOrAhead, 1);
  return ranking;
}

std::string RankStoryText(int story) {
  // Tested before the subtraction below, which would otherwise index outside the titles for story
  // 0.
  if (story < 1 || story > kStoryCount) return "-";
  return Colored(kStoryTitles[story - 1].name, kStoryTitles[story - 1].color);
}

std::string RankStageText(int stage) {
  return fmt::format("스테이지 <color=yellow>{}</color>", stage);
}

std::string RankClassText(int duelClass) {
  const DuelTitle title = DuelTitleOf(duelClass);
  return Colored(title.name, title.grade);
}

std::array<std::string, 3> RankLoadoutTexts(const Loadout& loadout) {
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const SlotGroup& group = kSlotGroups[i];
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const Item item{group.kinds[slot], (loadout.*group.slots)[slot]};
      if (item.index < 0) continue;
      // The heading waits for the first filled slot, so a group of empty slots stays an empty
      // string. Slots of -1, 4, -1 give the heading and one name.
      if (texts[i].empty()) texts[i] = group.heading;
      texts[i] += Colored(NameOf(item), GradeOf(item));
      if (item.kind != ItemKind::Accessory) texts[i] += ' ';
    }
  }
  return texts;
}

}  // namespace hasol
