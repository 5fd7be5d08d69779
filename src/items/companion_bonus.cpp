/*
 * Works out what a hero or strategist gives for its stars and duel class, and puts the result into
 * words for the item's detail. Constant tables, indexed like the name tables, hold each
 * companion's terms, while a second table indexed by grade holds the growth that a whole grade
 * shares. Placement effects are described by a pointer to the bonus field plus its wording, so the
 * same constant serves to store a value and later to print it. Stars are raised to at least one
 * before any growth is computed, and a hero's duel class is applied to effects after they are
 * written.
 */
#include "items/companion_bonus.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "items/item.h"
#include "platform/numbers.h"

namespace hasol {
namespace {

/// A value at one star, and what every further star adds.
struct Growth {
  // A step left out is 0, so an effect written as {300} stays 300 at any number of stars.
  float base = 0, step = 0;

  // Expects at least one star, since 0 would fall below the base. With base 7.5 and step 2.5,
  // three stars give 7.5 + 2 * 2.5 = 12.5.
  float At(int stars) const { return base + step * static_cast<float>(stars - 1); }
};

/// A kind of placement effect: the field that holds it, and its line in the detail.
template <class Bonus>
struct EffectKind {
  // Null in a value-initialized kind, which is how a table row says that it has no effect.
  float Bonus::*field;
  std::string_view name;
  ValueFormat format;
  // Carries the direction, because values are stored as positive numbers even for reductions: a
  // quest time of 10 reads as 10% 단축.
  std::string_view verb;
};

// One effect slot of a table row: which field it fills and how the value grows with the stars.
template <class Bonus>
struct Effect {
  EffectKind<Bonus> kind{};
  Growth growth;

  void WriteTo(Bonus& bonus, int stars) const {
    // Assigns rather than adds, so two effects of one hero must use different fields or the second
    // would replace the first. An empty slot leaves the bonus untouched.
    if (kind.field) bonus.*kind.field = growth.At(stars);
  }
};

// Writes one line per effect, in the order of `kinds` and not in that of the table row. A hero
// with 300 in the attack field gets "공격력 300% 증가", with the number marked in yellow.
template <class Bonus>
std::string EffectLines(const Bonus& bonus, std::span<const EffectKind<Bonus>> kinds) {
  std::string text;
  for (const EffectKind<Bonus>& kind : kinds) {
    const float value = bonus.*kind.field;
    // The bonus does not record which effects its owner has; a positive value is the sign. Others
    // are left out, and with none at all the text is empty.
    if (value <= 0) continue;
    // The break goes before every line but the first, so the text never ends in one.
    if (!text.empty()) text += '\n';
    text +=
        fmt::format("{} <color=yellow>{}</color> {}", kind.name, kind.format.Of(value), kind.verb);
  }
  return text;
}

// Heroes.

using HeroEffect = EffectKind<HeroBonus>;
constexpr HeroEffect kAttack{&HeroBonus::specialAtkVal, "공격력", kPercent, "증가"};
constexpr HeroEffect kCritical{&HeroBonus::specialCriAtkVal, "치명 공격", kPercent, "증가"};
// Speeds are plain amounts with two decimals, not percentages, so that 0.75 is shown in full.
constexpr HeroEffect kAttackSpeed{&HeroBonus::specialAtkSpeedVal, "공격 속도", kSpeed, "증가"};
constexpr HeroEffect kMoveSpeed{&HeroBonus::specialMoveSpeedVal, "이동 속도", kSpeed, "증가"};
constexpr HeroEffect kGold{&HeroBonus::specialCoinPerVal, "금화 획득", kPercent, "증가"};
// Serves twice: it sets the order of the lines in the detail, and HeroBonusOf walks it to apply
// the duel class. A new hero effect missing here would be neither raised nor shown.
constexpr std::array kHeroEffects{kAttack, kCritical, kAttackSpeed, kMoveSpeed, kGold};

struct HeroTerms {
  // Multiplied by the stars, with no separate base: 300 per star is 900 at three stars.
  float attackPerStar, criticalPerStar;
  // Either may be empty; WriteTo then does nothing.
  Effect<HeroBonus> first{}, second{};
};

// Indexed by grade, lowest first, as the chance at one star and the gain per further star. The
// last grade has 10% at one star and 10 + 4 * 5 = 30% at five.
constexpr std::array<Growth, kGradeCount> kCriticalChanceByGrade{
    {{1, 0.3f}, {2, 0.5f}, {3, 1}, {5, 1.5f}, {7.5f, 2.5f}, {10, 5}}};

// The row number is the hero's index, so the order must match the hero names in the catalogue. The
// array has its size from ItemCount: a surplus row does not compile, but a missing one would leave
// zeroes at the end. Effects begin at row 28, and from row 42 on they also grow with the stars.
constexpr std::array<HeroTerms, ItemCount(ItemKind::Hero)> kHeroes{{
    {5, 5},                                                                      // 0 유비
    {8, 6},                                                                      // 1 장비
    {6, 5},                                                                      // 2 조운
    {5, 4},                                                                      // 3 주창
    {5, 4},                                                                      // 4 요화
    {50, 30},                                                                    // 5 유봉
    {45, 35},                                                                    // 6 이엄
    {55, 30},                                                                    // 7 마대
    {55, 35},                                                                    // 8 엄안
    {50, 30},                                                                    // 9 정보
    {55, 30},                                                                    // 10 한당
    {60, 30},                                                                    // 11 동탁
    {55, 35},                                                                    // 12 맹획
    {50, 35},                                                                    // 13 축융
    {300, 100},                                                                  // 14 유비
    {335, 110},                                                                  // 15 장비
    {325, 110},                                                                  // 16 조운
    {320, 120},                                                                  // 17 강유
    {325, 120},                                                                  // 18 위연
    {325, 115},                                                                  // 19 황충
    {335, 110},                                                                  // 20 마초
    {310, 110},                                                                  // 21 관은병
    {315, 100},                                                                  // 22 관평
    {300, 100},                                                                  // 23 조비
    {306, 105},                                                                  // 24 학소
    {310, 115},                                                                  // 25 황개
    {310, 110},                                                                  // 26 원소
    {320, 110},                                                                  // 27 공손찬
    {1000, 500, {kAttack, {300}}},                                               // 28 위연
    {1150, 510, {kCritical, {200}}},                                             // 29 서황
    {1050, 520, {kAttack, {150}}, {kCritical, {150}}},                           // 30 장합
    {1100, 510, {kAttackSpeed, {0.75f}}},                                        // 31 등애
    {1200, 500, {kCritical, {150}}, {kMoveSpeed, {0.5f}}},                       // 32 하후돈
    {1200, 500, {kCritical, {150}}, {kAttackSpeed, {0.5f}}},                     // 33 문앙
    {1100, 515, {kAttack, {300}}},                                               // 34 방덕
    {1000, 500, {kGold, {200}}},                                                 // 35 손권
    {1100, 510, {kCritical, {200}}},                                             // 36 주태
    {1150, 520, {kCritical, {150}}, {kAttackSpeed, {0.5f}}},                     // 37 손상향
    {1050, 500, {kMoveSpeed, {0.5f}}, {kGold, {150}}},                           // 38 여몽
    {1160, 520, {kCritical, {200}}},                                             // 39 문추
    {1150, 515, {kAttack, {300}}},                                               // 40 안량
    {1100, 520, {kAttackSpeed, {0.5f}}, {kMoveSpeed, {0.5f}}},                   // 41 고순
    {5000, 2000, {kGold, {500, 100}}},                                           // 42 유비
    {5200, 2100, {kCritical, {500, 100}}},                                       // 43 강유
    {5500, 2200, {kCritical, {350, 100}}, {kAttackSpeed, {1, 0.2f}}},            // 44 황충
    {5600, 2100, {kCritical, {350, 100}}, {kMoveSpeed, {1, 0.2f}}},              // 45 마초
    {5300, 2000, {kGold, {500, 100}}},                                           // 46 조조
    {5500, 2000, {kAttack, {400, 100}}, {kCritical, {400, 100}}},                // 47 조인
    {5400, 2150, {kAttack, {800, 150}}},                                         // 48 하후연
    {5600, 2100, {kCritical, {500, 100}}},                                       // 49 허저
    {5000, 2000, {kAttackSpeed, {1, 0.2f}}, {kMoveSpeed, {1, 0.2f}}},            // 50 손견
    {5500, 2100, {kAttack, {750, 150}}},                                         // 51 태사자
    {15000, 11000, {kCritical, {1500, 250}}},                                    // 52 장비
    {13500, 12000, {kAttackSpeed, {1.5f, 0.25f}}, {kMoveSpeed, {1.5f, 0.25f}}},  // 53 조운
    {15000, 11000, {kAttack, {1000, 200}}, {kCritical, {1000, 200}}},            // 54 전위
    {15000, 11000, {kCritical, {1500, 250}}},                                    // 55 장료
    {14000, 11500, {kCritical, {800, 200}}, {kAttackSpeed, {1.5f, 0.25f}}},      // 56 감녕
    {15000, 12000, {kGold, {1000, 200}}},                                        // 57 손책
    {20000, 11500, {kAttack, {1000, 250}}, {kCritical, {1000, 250}}},            // 58 여포
}};

// Strategists.

using StrategistEffect = EffectKind<StrategistBonus>;
constexpr StrategistEffect kQuestTime{&StrategistBonus::specialQuestTimeVal, "임무 완료 시간",
                                      kPercent, "단축"};
constexpr StrategistEffect kQuestReward{&StrategistBonus::specialQuestRewardVal, "임무 보상",
                                        kPercent, "증가"};
constexpr StrategistEffect kSaving{&StrategistBonus::specialGoldSafeVal, "강화 비용", kPercent,
                                   "감소"};
constexpr StrategistEffect kHealth{&StrategistBonus::specialHealthVal, "최대 체력", kPercent,
                                   "증가"};
constexpr StrategistEffect kExperience{&StrategistBonus::specialExpVal, "경험치 획득", kPercent,
                                       "증가"};
// Used for the text alone, where it sets the order of the lines. Unlike the hero list it plays no
// part in applying the duel class.
constexpr std::array kStrategistEffects{kQuestTime, kQuestReward, kSaving, kHealth, kExperience};

// Speeds start from the strategist's own values and grow by a step common to the grade, while gold
// is simply multiplied by the stars.
struct StrategistTerms {
  float attackSpeed, moveSpeed;  ///< At one star.
  float goldPerStar;
  Effect<StrategistBonus> effect{};
};

// One step per grade, used for attack speed and movement speed alike.
constexpr std::array<float, kGradeCount> kSpeedStepByGrade{0.01f, 0.02f, 0.03f, 0.05f, 0.1f, 0.15f};

// Row numbers are strategist indices and must keep the order of the catalogue's names. Rows 0 to 9
// have no placement effect; from row 10 on each has exactly one.
constexpr std::array<StrategistTerms, ItemCount(ItemKind::Strategist)> kStrategists{{
    {0.1f, 0.15f, 10},                              // 0 마량
    {0.15f, 0.1f, 10},                              // 1 마속
    {0.1f, 0.1f, 15},                               // 2 장각
    {0.16f, 0.15f, 30},                             // 3 제갈량
    {0.15f, 0.15f, 35},                             // 4 정욱
    {0.15f, 0.16f, 30},                             // 5 소교
    {0.22f, 0.21f, 100},                            // 6 방통
    {0.23f, 0.2f, 110},                             // 7 가후
    {0.21f, 0.2f, 130},                             // 8 노숙
    {0.2f, 0.23f, 125},                             // 9 대교
    {0.3f, 0.35f, 600, {kQuestTime, {3, 1}}},       // 10 제갈량
    {0.35f, 0.3f, 500, {kQuestReward, {5, 1}}},     // 11 법정
    {0.3f, 0.35f, 500, {kSaving, {5, 1}}},          // 12 곽가
    {0.3f, 0.35f, 550, {kHealth, {500, 100}}},      // 13 육항
    {0.35f, 0.3f, 600, {kExperience, {5, 1}}},      // 14 초선
    {0.5f, 0.5f, 800, {kQuestTime, {5, 1.5f}}},     // 15 방통
    {0.55f, 0.5f, 700, {kQuestReward, {5, 1.5f}}},  // 16 순욱
    {0.5f, 0.55f, 700, {kHealth, {1000, 200}}},     // 17 육손
    {0.76f, 0.7f, 1100, {kQuestTime, {10, 2}}},     // 18 제갈량
    {0.75f, 0.71f, 1000, {kQuestReward, {10, 2}}},  // 19 사마의
    {0.75f, 0.72f, 1000, {kSaving, {10, 2}}},       // 20 주유
}};

}  // namespace

// For hero 30 at two stars and duel class 10, which adds 20%, attack is 1050 * 2 = 2100, raised to
// 2520. Its two effects have no step, so each goes from 150 to 180.
HeroBonus HeroBonusOf(int index, int stars, int duelClass) {
  // An index outside the table throws std::out_of_range, whereas the catalogue answers such an
  // index with empty text.
  const HeroTerms& terms = kHeroes.at(index);
  const auto grade = static_cast<std::size_t>(GradeOf({ItemKind::Hero, index}));
  // Zero stars count as one, so an item without stars shows its one-star values. This has to come
  // before the products and growths below, which would otherwise give nothing or less than the
  // base.
  stars = std::max(stars, 1);

  HeroBonus bonus;
  bonus.atkVal = WithDuelClass(terms.attackPerStar * static_cast<float>(stars), duelClass);
  bonus.criAtkVal = WithDuelClass(terms.criticalPerStar * static_cast<float>(stars), duelClass);
  // The critical chance depends on grade and stars; the duel class does not raise it.
  bonus.criPerVal = kCriticalChanceByGrade[grade].At(stars);
  terms.first.WriteTo(bonus, stars);
  terms.second.WriteTo(bonus, stars);
  // Must follow both WriteTo calls, which assign and would overwrite a raised value. Going through
  // all the fields does no harm to unused ones, since a percentage of zero is zero.
  for (const HeroEffect& effect : kHeroEffects) {
    bonus.*effect.field = WithDuelClass(bonus.*effect.field, duelClass);
  }
  return bonus;
}

// Strategist 10 at three stars and duel class 9, which adds 10%, gets gold of 600 * 3 = 1800,
// raised to 1980, and a quest time effect of 3 + 2 * 1 = 5.
StrategistBonus StrategistBonusOf(int index, int stars, int duelClass) {
  const StrategistTerms& terms = kStrategists.at(index);
  const auto grade = static_cast<std::size_t>(GradeOf({ItemKind::Strategist, index}));
  stars = std::max(stars, 1);

  StrategistBonus bonus;
  // Built on the spot because its parts come from two tables, the base from the strategist and the
  // step from the grade.
  bonus.atkSpeedVal = Growth{terms.attackSpeed, kSpeedStepByGrade[grade]}.At(stars);
  bonus.moveSpeedVal = Growth{terms.moveSpeed, kSpeedStepByGrade[grade]}.At(stars);
  // Of a strategist's values gold alone is raised by the duel class; speeds and the placement
  // effect depend only on the stars.
  bonus.goldPerVal = WithDuelClass(terms.goldPerStar * static_cast<float>(stars), duelClass);
  terms.effect.WriteTo(bonus, stars);
  return bonus;
}

// These three lines appear whatever their values, unlike placement effects. The chance has a
// decimal because the lowest grades gain only 0.3 or 0.5 per star, which whole percents would
// hide.
std::array<BonusLine, 3> BonusLines(const HeroBonus& bonus) {
  return {BonusLine("일반 공격력", bonus.atkVal, kPercent),
          BonusLine("치명타 확률", bonus.criPerVal, kFinePercent),
          BonusLine("치명타 공격력", bonus.criAtkVal, kPercent)};
}

// Two decimals are needed here, as the smallest speed step is 0.01.
std::array<BonusLine, 3> BonusLines(const StrategistBonus& bonus) {
  return {BonusLine("공격 속도", bonus.atkSpeedVal, kSpeed),
          BonusLine("이동 속도", bonus.moveSpeedVal, kSpeed),
          BonusLine("금화 획득", bonus.goldPerVal, kPercent)};
}

std::string PlacementEffectText(const HeroBonus& bonus) {
  // The bonus type is named explicitly because it cannot be deduced through the conversion from
  // array to span.
  return EffectLines<HeroBonus>(bonus, kHeroEffects);
}

std::string PlacementEffectText(const StrategistBonus& bonus) {
  return EffectLines<StrategistBonus>(bonus, kStrategistEffects);
}

}  // namespace hasol
