#include "service/tree/row_cache.h"

#include <gtest/gtest.h>

namespace hasol {
namespace {

RowRange Below(const std::string& prefix) {
  RowRange range{prefix, prefix};
  ++range.to.back();
  return range;
}

std::vector<Row> Found(const RowCache& cache, const std::string& prefix) {
  std::vector<Row> rows;
  EXPECT_TRUE(cache.Find(Below(prefix), rows)) << prefix;
  return rows;
}

std::vector<std::string> Values(const std::vector<Row>& rows) {
  std::vector<std::string> values;
  for (const Row& row : rows) values.push_back(row.value);
  return values;
}

// Subtrees held at two depths, one within the other, and a commit that changes rows at depths
// where none is held: each held subtree that holds a row sees its change.
TEST(RowCache, ACommitReachesEverySubtreeHeldThatHoldsItsRowsAtAnyDepth) {
  RowCache cache;
  cache.Keep(Below("/u/1/"), std::vector<Row>{{"/u/1/a/", "1"}, {"/u/1/b/c/", "2"}});
  cache.Keep(Below("/u/1/b/"), std::vector<Row>{{"/u/1/b/c/", "2"}});
  cache.Keep(Below("/v/"), std::vector<Row>{{"/v/x/", "9"}});

  cache.Update(std::vector<Row>{{"/u/1/b/c/", "3"}, {"/u/1/b/d/e/f/", "4"}, {"/w/", "5"}},
               std::vector<std::string>{"/u/1/a/", "/v/x/"});

  EXPECT_EQ(Values(Found(cache, "/u/1/")), (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(Values(Found(cache, "/u/1/b/")), (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(Values(Found(cache, "/u/1/b/d/")), (std::vector<std::string>{"4"}));
  EXPECT_TRUE(Found(cache, "/v/").empty());
  std::vector<Row> rows;
  EXPECT_FALSE(cache.Find(Below("/w/"), rows));
  EXPECT_FALSE(cache.Find(Below("/u/"), rows));

  cache.Forget();
  EXPECT_FALSE(cache.Find(Below("/u/1/"), rows));
  cache.Keep(Below("/u/1/"), std::vector<Row>{{"/u/1/a/", "1"}});
  cache.Update(std::vector<Row>{{"/u/1/a/", "2"}}, {});
  EXPECT_EQ(Values(Found(cache, "/u/1/")), (std::vector<std::string>{"2"}));
}

}  // namespace
}  // namespace hasol
