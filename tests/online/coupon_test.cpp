/*
 * Checks coupon codes from their rules to the payment. The first tests call the functions that
 * sort a code by length, build the web address and read the web answer. CouponFlow then redeems
 * codes in the running game: a test first puts codes into the database or the settings file, opens
 * the coupon box, and measures the payment as the growth of the stored 15_special. Opening the box
 * again goes through a new start, which shows that a used code is still remembered.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "online/coupon_rules.h"
#include "online/owned_items.h"
#include "support/faulty_backend.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

constexpr char kUsed[] = "이미 사용된 쿠폰입니다";
constexpr char kWrong[] = "잘못된 쿠폰 코드입니다";
constexpr char kShort[] = "쿠폰 코드는 3자 이상입니다";

TEST(Coupons, AreToldApartByCharactersNotBytes) {
  using enum CouponKind;
  for (const auto& [length, kind] :
       {std::pair{2, None}, {3, Forum}, {5, Forum}, {14, Forum}, {15, Web}, {16, Partner}}) {
    // 가 takes three bytes in UTF-8, so two of them are six bytes. Counting bytes would make that a
    // Forum code, while counting characters gives None. Lengths 3 to 14 are Forum, 15 is Web and
    // 16 is Partner.
    std::string code;
    for (int i = 0; i < length; ++i) code += "가";
    EXPECT_EQ(KindOfCoupon(code), kind) << length;
  }
}

TEST(Coupons, AWebCodeIsOnePathSegmentAndOnlyOneToTenIsAnAnswer) {
  // Slashes and dots are percent-encoded too, so a code such as "a/../가" cannot change the path
  // that is asked for.
  EXPECT_EQ(WebCouponTarget("a/../가 ?%"), "/coupon/find/a%2F%2E%2E%2F%EA%B0%80%20%3F%25");
  for (const char* reply : {"false", "", "0", "11", "-1", "3x", "<html>"}) {
    EXPECT_EQ(ReadWebCouponIndex(reply), std::nullopt) << reply;
  }
  // The service counts from 1 and the index from 0, so "10" becomes 9 and "11" is out of range.
  EXPECT_EQ(ReadWebCouponIndex("10"), 9);
}

class CouponFlow : public FlowTest {
 protected:
  // A second call starts the game again with the same stored record.
  void Open() {
    Start();
    Tap("settingButton");
    Tap("couponButton");
  }

  /// Returns the premium currency that it paid.
  int Redeem(std::string code) {
    // Lets the last toast go, and the last check end.
    Wait(1.1);
    // The button is disabled while a code is being checked; tapping it too early would leave the
    // code unsent.
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled("couponInputButton"); }, 3));
    // Read just before the code is sent, so the difference holds this payment and no earlier one.
    const int before = std::stoi(Stored("15_special"));
    Tap("couponInput");
    Type(std::move(code));
    Tap("couponInputButton");
    Wait(0.2);
    // The box is emptied whether the code was paid or refused.
    EXPECT_EQ(Text("couponInput"), "");
    return std::stoi(Stored("15_special")) - before;
  }

  // Tests change this after the game has started, to switch a fault on and off between two tries.
  Faults faults;
};

TEST_F(CouponFlow, AForumCodePaysOnceForEachPositionThatHoldsIt) {
  // Not all positions pay: the code at coupon_10 is refused although it is in the table. "Twice"
  // stands at two positions that do pay, so it can be redeemed two times, for 100 and then 200.
  // Upper and lower case count as different.
  for (const auto& [key, code] : {std::pair{"coupon_10", "바깥쿠폰"},
                                  {"coupon_12", "AB"},
                                  {"coupon_22", "Twice"},
                                  {"coupon_23", "봄맞이"},
                                  {"coupon_24", "Twice"}}) {
    Database().Set(std::string("CouponCode/") + key, DbValue(std::string(code)));
  }
  Open();
  // Too short for any kind of code, it is not looked up, and the player is told why.
  EXPECT_EQ(Redeem("AB"), 0);
  EXPECT_FALSE(Shows(kWrong));
  EXPECT_TRUE(Shows(kShort));
  EXPECT_EQ(Redeem("봄맞이"), 600);
  EXPECT_EQ(Text("rewardTxt"), "600");
  EXPECT_EQ(Redeem("twice"), 0);
  EXPECT_EQ(Redeem("Twice"), 100);
  EXPECT_EQ(Redeem("Twice"), 200);

  Open();
  for (const char* code : {"봄맞이", "Twice", "바깥쿠폰"}) {
    EXPECT_EQ(Redeem(code), 0) << code;
    EXPECT_TRUE(Shows(kWrong)) << code;
  }
}

TEST_F(CouponFlow, EachWebCouponPaysOnce) {
  // The prefix has five characters and the number is padded to ten digits, which makes the 15 that
  // a Web code needs.
  const auto code = [](int number) { return fmt::format("웹 쿠폰-{:010}", number); };
  // Ordered by coupon number, starting at 1. The fifth pays no premium currency, so the heroic
  // item is checked separately after the loop.
  const int pays[] = {220, 220, 110, 220, 0, 400, 200, 500, 1000, 100};
  Open();
  for (int number = 1; number <= 10; ++number) {
    Database().SetJson("WebCoupons/" + code(number), std::to_string(number));
    EXPECT_EQ(Redeem(code(number)), pays[number - 1]) << number;
  }
  EXPECT_THAT(OwnedItems(*this), testing::Contains(testing::MatchesRegex(kHeroicItem)));

  Open();
  EXPECT_EQ(Redeem(code(6)), 0);
  EXPECT_TRUE(Shows(kUsed));
  // No entry was stored for the eleventh code, so it counts as wrong and not as used.
  EXPECT_EQ(Redeem(code(11)), 0);
  EXPECT_TRUE(Shows(kWrong));
  EXPECT_TRUE(IsEnabled("couponInputButton"));
}

TEST_F(CouponFlow, AWebCheckThatFailsPaysNothingAndCanBeTriedAgain) {
  constexpr char kCode[] = "SPRING-2027-ABC";
  Database().SetJson(std::string("WebCoupons/") + kCode, "3");
  // Set before Open(), because the game is started there.
  options.interpose = Suffering(faults);
  Open();
  // One fault takes the service down; the other lets it answer with 11, outside 1 to 10. Both must
  // leave the code unused, so that it pays its 110 once the faults are gone.
  for (const Faults& fault : {Faults{.webIsDown = true}, Faults{.webBody = "11"}}) {
    faults = fault;
    EXPECT_EQ(Redeem(kCode), 0);
    EXPECT_TRUE(Shows(kWrong));
  }
  faults = {};
  EXPECT_EQ(Redeem(kCode), 110);
}

TEST_F(CouponFlow, OnePartnerCodePaysAndTheBoxTakesNoOtherMeanwhile) {
  std::ofstream(DataFolder() / "settings.toml")
      << R"(partner_codes = ["PARTNER-CODE-0001", "PARTNER-CODE-0002"])";
  Open();
  EXPECT_EQ(Redeem("PARTNER-CODE-0003"), 0);
  EXPECT_TRUE(Shows(kWrong));
  EXPECT_EQ(Redeem("PARTNER-CODE-0001"), 220);
  // Redeem() returned only a moment after the last code. Enter leaves the new text in the box,
  // where a code that was taken would have emptied it.
  Tap("couponInput");
  Type("다음 코드");
  Enter();
  EXPECT_EQ(Text("couponInput"), "다음 코드");

  Open();
  // This code is in the list and was never redeemed, yet it is refused as used: a player gets one
  // partner code in all.
  EXPECT_EQ(Redeem("PARTNER-CODE-0002"), 0);
  EXPECT_TRUE(Shows(kUsed));
}

}  // namespace
}  // namespace hasol
