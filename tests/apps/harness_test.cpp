#include "support/flow_test.h"

namespace hasol {
namespace {

TEST_F(FlowTest, TwoPlayersInOneProcessKeepTheirOwnRecords) {
  TestPlayer rival(DataFolder(), "달빛", "rival");
  StartWith({{"14_gold", "500"}});
  rival.StartWith({{"14_gold", "70"}});
  EXPECT_EQ(Text("goldTxt"), "500");
  EXPECT_EQ(rival.Text("goldTxt"), "70");
  EXPECT_TRUE(Shows("청풍")) << ScreenText();
  EXPECT_TRUE(rival.Shows("달빛")) << rival.ScreenText();
}

}  // namespace
}  // namespace hasol
