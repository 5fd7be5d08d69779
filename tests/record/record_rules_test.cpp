/*
 * Checks the rules that turn a player's record into text and numbers: amounts in Korean units, the
 * experience each level needs, and the stored form of every record key. The last test ties the two
 * sides together, since whatever the game writes must be accepted by the form check that belongs
 * to its key.
 */
#include <gtest/gtest.h>

#include "platform/big_int.h"
#include "record/korean_units.h"
#include "record/player_record.h"
#include "support/prepared_records.h"

namespace hasol {
namespace {

TEST(KoreanUnits, WritesTheLeadingGroups) {
  // Groups of four digits take the units 만, 억, 조 and 경, and small remainders are dropped:
  // UINT64_MAX loses its last eight digits, 09551615. An empty group is usually skipped, as in
  // 1조5만, but below 경 an empty 조 is written when 억 follows: 1경0조1억.
  const std::pair<std::uint64_t, const char*> cases[] = {{0, "0"},
                                                         {9'999, "9999"},
                                                         {10'000, "1만"},
                                                         {12'045, "1만2045"},
                                                         {99'999'999, "9999만9999"},
                                                         {100'000'010, "1억10"},
                                                         {123'456'789, "1억2345만"},
                                                         {1'000'020'000, "10억2만"},
                                                         {1'000'000'000'007, "1조"},
                                                         {1'000'000'050'000, "1조5만"},
                                                         {1'234'567'890'000, "1조2345억6789만"},
                                                         {10'000'000'000'010'000, "1경"},
                                                         {10'000'000'100'000'000, "1경0조1억"},
                                                         {10'001'000'000'000'000, "1경1조"},
                                                         {UINT64_MAX, "1844경6744조737억"}};
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(ChangeNumber(amount), text);
    EXPECT_EQ(ChangeNumber(BigInt(amount)), text);
  }

  // 10^20 is beyond 64 bits, so it has to be multiplied as a BigInt. 해 is the largest unit, and
  // its group may grow past four digits.
  const BigInt hae = BigInt(10'000'000'000) * 10'000'000'000;
  EXPECT_EQ(ChangeNumber(hae - 1), "9999경9999조9999억");
  EXPECT_EQ(ChangeNumber(hae + 1'000'000'000'000), "1해0경1조");
  EXPECT_EQ(ChangeNumber(hae * 5'000'000'000), "5000000000해");

  // These literals are plain ints, which are written more briefly: 1,234,567 loses its last four
  // digits, while the unsigned 99,999,999 in the table keeps them. An int of 100,000,001 still
  // shows its 1, as its 만 group is empty.
  EXPECT_EQ(ChangeNumber(999'999), "99만9999");
  EXPECT_EQ(ChangeNumber(1'234'567), "123만");
  EXPECT_EQ(ChangeNumber(100'000'001), "1억1");
  EXPECT_EQ(ChangeNumber(INT32_MAX), "21억4748만");
}

TEST(Experience, FollowsItsSawToothedCurveAndThenStaysAtTheLargestValue) {
  // The pairs sit on both sides of each drop: level 20 needs 2,125 but level 21 only 1,550, and
  // the need falls again at 51, 101 and 251. From level 260 on it is INT32_MAX.
  const std::pair<int, int> cases[] = {{1, 250},           {10, 700},
                                       {11, 775},          {20, 2'125},
                                       {21, 1'550},        {50, 11'100},
                                       {51, 11'000},       {100, 93'800},
                                       {101, 70'000},      {200, 6'000'000},
                                       {201, 6'400'000},   {250, 2'000'000'000},
                                       {251, 500'000'000}, {259, 2'100'000'000},
                                       {260, INT32_MAX},   {INT32_MAX, INT32_MAX}};
  for (const auto& [level, needed] : cases) EXPECT_EQ(RequiredExperience(level), needed) << level;
}

TEST(RecordForms, TheServiceTakesWhatTheGameWritesForNewAndLateAccounts) {
  // The keys are walked as integers because a scoped enumeration cannot be incremented, which
  // relies on their values having no gaps. A key with no text for a new account is checked by name
  // only.
  for (auto key = static_cast<int>(kFirstRecordKey); key <= static_cast<int>(kLastRecordKey);
       ++key) {
    const auto recordKey = static_cast<RecordKey>(key);
    EXPECT_EQ(RecordKeyNamed(NameOf(recordKey)), recordKey);
    if (const auto text = NewAccountText(recordKey)) {
      EXPECT_TRUE(IsInForm(recordKey, *text)) << key;
    }
  }
  for (const StoredValues& record : {LateRecord(), MaxedRecord(), HeaviestScene()}) {
    for (const auto& [name, text] : record) {
      const std::optional<RecordKey> key = RecordKeyNamed(name);
      EXPECT_TRUE(key && IsInForm(*key, text)) << name << '=' << text;
    }
  }
  // A default record is enough here, because its lists already have the sizes that the form check
  // must expect.
  const PlayerRecord lists;
  EXPECT_EQ(ListSizeOf(RecordKey::OncePackage), std::ssize(lists.oncePackage));
  EXPECT_EQ(ListSizeOf(RecordKey::CastleMax), std::ssize(lists.castleMaxBreak));
  // Large values must pass as well: a float above ten million and the largest unsigned 64-bit
  // number.
  EXPECT_TRUE(IsInForm(RecordKey::PlayTime, RecordText(1.5e7f).text));
  EXPECT_TRUE(IsInForm(RecordKey::Gold, RecordText(std::uint64_t{18446744073709551615u}).text));
}

}  // namespace
}  // namespace hasol
