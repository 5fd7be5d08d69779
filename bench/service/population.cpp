#include "population.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <span>

#include "platform/chat_log.h"
#include "platform/record_keys.h"
#include "service/tree/tree.h"
#include "service/world/house_rivals.h"
#include "service/world/keys.h"
#include "service/world/upkeep.h"

namespace hasol::load {
namespace {

constexpr std::size_t kResidentsPerCommit = 200;
/// More than the log holds.
constexpr int kChatPosts = 100;

DbValue Text(std::string text) { return DbValue(std::move(text)); }

// Every key of a real record, in its form, with its lists whole.
DbValue Record() {
  std::vector<DbChild> keys;
  for (auto number = static_cast<int>(kFirstRecordKey); number <= static_cast<int>(kLastRecordKey);
       ++number) {
    const auto key = static_cast<RecordKey>(number);
    std::string value = FormOf(key) == RecordForm::Time ? "2026-12-30 12:00:00" : "1234";
    if (FormOf(key) == RecordForm::List) {
      value = "0";
      for (int entry = 1; entry < ListSizeOf(key); ++entry) value += ",0";
    }
    if (key == RecordKey::Gold || key == RecordKey::Block) value = "0";
    if (key == RecordKey::RandomVal) value = "123456";
    keys.push_back({std::string(NameOf(key)), Text(std::move(value))});
  }
  return DbValue::Branch(std::move(keys));
}

void Settle(Store& store, std::span<const Resident> residents) {
  Tree tree(store, Tree::Mode::Write);
  for (const Resident& resident : residents) {
    tree.Set({"users", resident.userId},
             DbValue::Branch({{"username", DbValue::Branch({{"name", Text(resident.name)}})},
                              {"userIndex", DbValue::Branch({{"index", DbValue(resident.index)}})},
                              {"user_info", Record()}}));
    for (const Request& write : resident.Publication(resident.index)) {
      tree.Set(*ParsePath(write.path), write.value);
    }
  }
  tree.Commit();
}

/// As long as the game lets it grow, as it is after the first hour.
void FillChat(Store& store) {
  Tree tree(store, Tree::Mode::Write);
  const Path chat{"Chat", "Message"};
  if (tree.Get(chat).Exists()) return;
  std::string log;
  for (int number = 1; number <= kChatPosts; ++number) {
    log = AppendChatPost(log, MakeChatPost(1 + number % 200, fmt::format("장수{}", number),
                                           "오늘도 적벽에서 한 판 어떠신가요?"));
  }
  tree.Set(chat, Text(std::move(log)));
  tree.Commit();
}

}  // namespace

std::string Resident::RecordPath(const std::string& recordKey) const {
  return "users/" + userId + "/user_info/" + recordKey;
}

std::vector<Request> Resident::Publication(std::int64_t progress) const {
  const auto write = [](std::string path, DbValue value) {
    return Request{Request::Kind::Write, std::move(path), std::move(value)};
  };
  const auto snapshot = [&](const char* key, std::string text) {
    return write(fmt::format("PvpUsers/{}/{}", index, key), Text(std::move(text)));
  };
  return {
      snapshot("14_battle_info", fmt::format("{0}000,{0}.5,12.5,{0}25,0,{0}50,2.4,1.8", progress)),
      snapshot("12_level", std::to_string(1 + progress % 250)),
      snapshot("13_player_state", "2"),
      snapshot("10_userName", name),
      snapshot("11_pvpScore", std::to_string(progress % 100)),
      snapshot("15_equip_hero", "12,30,3"),
      snapshot("16_equip_magic", "4,-1,-1"),
      write(fmt::format("PvpClass/{}/{}", duelClass, userId),
            DbValue::Branch({{"userIndex", DbValue(index)},
                             {"userName", Text(name)},
                             {"pvpScore", DbValue(progress % 100)}})),
      write("StageRank/all_rank/" + userId,
            DbValue::Branch({{"userIndex", DbValue(index)},
                             {"userName", Text(name)},
                             {"userState", DbValue(std::int64_t{2})},
                             {"userLevel", DbValue(1 + progress % 250)},
                             {"storyScore", DbValue(1 + progress % 11)},
                             {"stageScore", DbValue(1 + progress % 100)},
                             {"equipInfo", Text("12.30.3/4.-1.-1/7.2.1")},
                             {"pvpClass", DbValue(std::int64_t{duelClass})}})),
  };
}

std::vector<Resident> Populate(Store& store, int count, int first) {
  FoundWorld(store);
  FillChat(store);
  std::vector<Resident> residents;
  for (auto number = static_cast<unsigned>(first) + 1;
       number <= static_cast<unsigned>(first + count); ++number) {
    const std::string key = NewKey();
    // Half of the players are in class 1, a quarter in class 2, and so on.
    residents.push_back({key, UserIdOf(key), fmt::format("장수{}", number), kHouseRivals + number,
                         std::min(1 + std::countr_zero(number), kDuelClasses)});
  }
  for (std::span rest(residents); !rest.empty();) {
    const std::size_t taken = std::min(rest.size(), kResidentsPerCommit);
    Settle(store, rest.first(taken));
    rest = rest.subspan(taken);
  }
  return residents;
}

int CountLostWrites(Store& store, const std::vector<Resident>& residents) {
  return std::ranges::count_if(residents, [&](const Resident& resident) {
    const DbValue gold = ReadSubtree(store, *ParsePath(resident.RecordPath("14_gold")));
    return AsInteger(gold) != resident.savedGold;
  });
}

}  // namespace hasol::load
