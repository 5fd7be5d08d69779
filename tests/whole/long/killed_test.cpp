// A process that buys, draws and merges as fast as it can is killed at a random moment, again and
// again. The player earns nothing, so all that he has gained must be paid for, and all that he has
// paid must have brought its goods.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "growth/upgrade_rules.h"
#include "platform/random.h"
#include "platform/text.h"
#include "support/temporary_folder.h"
#include "whole/habits.h"
#include "whole/run_size.h"

namespace hasol {
namespace {

constexpr Gold kGold = 1'000'000'000'000'000'000;
constexpr std::int64_t kSpecial = 100'000'000, kGoldCoins = 2'000'000'000, kPieces = 100'000'000;

// What is bought, and what it costs and brings.
constexpr int kDrawsPerBatch = 11, kBatchPrice = 200, kCoinsPerBatch = 1'000;
constexpr int kShopHeroPrice = 100'000;
// Twenty pieces go into a merge and five copies come out, so each finished merge lowers the count
// of all copies by 15.
constexpr int kPiecesMerged = 20, kCopiesLostPerMerge = kPiecesMerged - 5;

constexpr int kLongestLifeMicroseconds = 60'000;

/// Far too weak for his story, so no kill pays him and nothing drops.
StoredValues RichAndIdle() {
  return {{"53_tuto_num", "35"},
          {"18_cur_story", "11"},
          {"19_max_story", "11"},
          {"14_gold", std::to_string(kGold)},
          {"15_special", std::to_string(kSpecial)},
          {"17_gold_coin", std::to_string(kGoldCoins)},
          {"24_hero_level", "1"},
          {"25_hero_piece", std::to_string(kPieces)}};
}

// Each round picks one of four errands with equal odds and taps it through in order. The merge
// errand taps the first cell twenty times to fill the merge. Only an exception leaves the loop,
// and the child then exits by itself, which the parent reports as a failure.
[[noreturn]] void ShopForEver(TestPlayer& player, Random random) {
  std::vector<std::string_view> merge{"tab_1", "mergeButton"};
  merge.insert(merge.end(), kPiecesMerged, "cell_0");
  merge.insert(merge.end(), {"startMergeButton", "exitButton"});
  const std::vector<std::string_view> errands[] = {
      {"tab_0", "upgrade_0/Button01"},
      {"tab_5", "shopTab_4", "goods_3/buyButton"},
      {"gatchaButton", "gachaButton_2", "exitButton", "gatchaPanel/body/closeButton"},
      merge};
  while (true) {
    for (const std::string_view button : errands[random.Int(0, std::ssize(errands) - 1)]) {
      TapWhenFree(player, button);
    }
  }
}

/// The caller must have no database open: a connection does not survive a fork.
void PlayUntilKilled(const std::filesystem::path& folder, int seed) {
  // The pipe carries no data. It tells the parent that the game is up, by the end of file that
  // read() meets once every write end is closed.
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      TestPlayer player(folder);
      player.options.seed = seed;
      player.Start();
      // Closed only after the start, so the random delay is counted from the moment when shopping
      // begins.
      close(started[1]);
      ShopForEver(player, Random(seed));
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
    }
    // Unlike exit(), this runs no exit handlers and flushes no buffers copied from the parent, so
    // the child cannot act as a second test runner.
    _exit(EXIT_FAILURE);
  }

  // The parent has to close its own copy before it reads, or the read would wait for ever.
  close(started[1]);
  char nothing = 0;
  EXPECT_EQ(read(started[0], &nothing, 1), 0);
  close(started[0]);
  std::this_thread::sleep_for(
      std::chrono::microseconds(Random(seed).Int(0, kLongestLifeMicroseconds)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // A child that has already exited keeps its exit status in spite of the signal, so this tells a
  // crash or an exception from the kill.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
}

struct Purchases {
  std::int64_t upgrades = 0, batches = 0, shopHeroes = 0, merges = 0;
};

// Works out from the stored record alone how often each thing was bought, and checks every price
// against its goods. It has to run before the game starts on that record, since play could change
// the numbers.
Purchases BalanceTheBooks(TestPlayer& player) {
  // Adds up comma-separated lists, and a single number counts as a list of one. Entries are read
  // as int, which is why the gold is compared as text below and not summed here.
  const auto sum = [&player](std::initializer_list<const char*> keys) {
    std::int64_t total = 0;
    for (const char* key : keys) {
      const std::string list = player.Stored(key);
      for (const std::string_view entry : Split(list, ',')) total += Parse<int>(entry).value();
    }
    return total;
  };
  Purchases bought;

  bought.upgrades = sum({"22_upgrade_level"});
  // The price depends on the level, so the gold is replayed one level at a time from level 0.
  Gold gold = kGold;
  for (int level = 0; level < bought.upgrades; ++level) {
    gold -= UpgradeGoldPrice(UpgradeTrack::Atk, level);
  }
  EXPECT_EQ(player.Stored("14_gold"), std::to_string(gold));

  bought.batches = (kSpecial - sum({"15_special"})) / kBatchPrice;
  EXPECT_EQ(sum({"43_gacha_num"}), bought.batches * kDrawsPerBatch);

  // Draws also bring coins, which must be added before the spending is known. After 3 batches and
  // 2 heroes the store holds 1,999,803,000, so 2,000,003,000 less that is 200,000, or 2 heroes
  // with no remainder.
  const std::int64_t coinsSpent =
      kGoldCoins + bought.batches * kCoinsPerBatch - sum({"17_gold_coin"});
  bought.shopHeroes = coinsSpent / kShopHeroPrice;
  EXPECT_EQ(coinsSpent % kShopHeroPrice, 0);

  // No item is above level 1, so a level counts as the first copy.
  const std::int64_t copies =
      sum({"24_hero_level", "25_hero_piece", "26_magic_level", "27_magic_piece", "28_weapon_level",
           "30_weapon_piece", "31_armor_level", "33_armor_piece", "34_acc_level", "36_acc_piece"});
  // The 1 is the hero owned at the start. Three merges leave the copies 45 short, which divides by
  // 15. A merge that had taken its 20 pieces and given nothing would leave a remainder of 5.
  const std::int64_t copiesLost =
      1 + kPieces + bought.batches * kDrawsPerBatch + bought.shopHeroes - copies;
  bought.merges = copiesLost / kCopiesLostPerMerge;
  EXPECT_EQ(copiesLost % kCopiesLostPerMerge, 0);
  EXPECT_EQ(sum({"29_weapon_class_level", "32_armor_class_level", "35_acc_class_level"}),
            sum({"28_weapon_level", "31_armor_level", "34_acc_level"}));
  return bought;
}

TEST(Killed, TheRecordLoadsAndNoPurchaseIsHalfSaved) {
  const TemporaryFolder folder;
  {
    // This player lives in its own block so that its database is closed before the first fork.
    TestPlayer player(folder.Path());
    player.Database().SetJson("SysDate", R"({"SysDateVal": 0, "automatic": 0})");
    player.StartWith(RichAndIdle());
  }

  const int kills = RunSize("HASOL_KILLS", 40);
  Purchases bought;
  for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    PlayUntilKilled(folder.Path(), kill);
    TestPlayer player(folder.Path());
    // The new books are balanced first, then stored, and the old ones are handed back for the
    // comparison. Fewer merges than before would mean that a saved one was lost.
    const Purchases before = std::exchange(bought, BalanceTheBooks(player));
    EXPECT_GE(bought.merges, before.merges);
    player.Start();
  }
  // Unless each kind of purchase happened at least once, the kills proved nothing about it.
  EXPECT_GT(std::min({bought.upgrades, bought.batches, bought.shopHeroes, bought.merges}), 0);
  fmt::print("{} kills among {} upgrades, {} draws, {} shop purchases and {} merges.\n", kills,
             bought.upgrades, bought.batches, bought.shopHeroes, bought.merges);
}

}  // namespace
}  // namespace hasol
