// The fixture of tests that play the whole game: a player with a data folder of his own.
//
//   TEST_F(FlowTest, GoldOutlastsARestart) {
//     StartWith({{"14_gold", "500"}});
//     EXPECT_EQ(Text("goldTxt"), "500");
//   }
//
// A second player on the same database is `TestPlayer rival(DataFolder(), "달빛", "rival");`.
#pragma once

#include <gtest/gtest.h>

#include "support/temporary_folder.h"
#include "support/test_player.h"

namespace hasol {

// The folder is a base, and the first, so that it outlives the player.
class FlowTest : private TemporaryFolder, public TestPlayer, public testing::Test {
 protected:
  /// No day ever begins, so that its rewards and its calendar stay out of the way. A test that
  /// wants one raises the counter.
  FlowTest() : TestPlayer(Path()) {
    Database().SetJson("SysDate", R"({"SysDateVal": 0, "automatic": 0})");
  }

  const std::filesystem::path& DataFolder() const { return Path(); }

  void TearDown() override {
    Quit();
    EXPECT_EQ(CountAbandoned(), 0) << "an operation used an index outside its table";
  }
};

}  // namespace hasol
