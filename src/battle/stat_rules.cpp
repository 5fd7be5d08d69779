/*
 * Works the protagonist's values out from nothing: a base from upgrades, level and promotion, then
 * the shares of one source after another, then buffs, duel class and speed caps. The steps for the
 * sources record their shares in the breakdown and apply them to the values as they stand by then,
 * so percentages compound from step to step and the order in `Run` is part of the result.
 * `RebuildStats` uses a fresh object for one run, so nothing carries over from an earlier one.
 */
#include "battle/stat_rules.h"

#include <algorithm>
#include <array>

#include "growth/collection_rules.h"
#include "growth/promotion_rules.h"
#include "growth/skill_rules.h"
#include "growth/upgrade_rules.h"
#include "items/treasure.h"
#include "platform/numbers.h"

namespace hasol {
namespace {

constexpr float kAttackBuffFactor = 5, kMoveBuffFactor = 2, kGoldBuffFactor = 5;

struct DuelClassBonus {
  float attack, critical;
};

// The row for class 1 comes first, so the index is the class less one.
constexpr std::array<DuelClassBonus, kDuelClasses> kDuelClassPercents{{{0, 0},
                                                                       {5, 0},
                                                                       {10, 0},
                                                                       {10, 10},
                                                                       {20, 20},
                                                                       {30, 30},
                                                                       {50, 50},
                                                                       {100, 100},
                                                                       {100, 100},
                                                                       {150, 150},
                                                                       {200, 200},
                                                                       {300, 300}}};

/// Attacks are worked out in double precision, everything else in single.
double Gain(double attack, float percent) { return attack * percent * 0.01; }

// Inherits both results so that the steps can use their fields by plain name; `Run` then copies
// the two base parts out of the object.
class Rebuild : private PlayerStats, private StatBreakdown {
 public:
  Rebuild(const PlayerRecord& record, const StatSources& sources)
      : record(record), sources(sources) {}

  RebuiltStats Run() {
    SetBase();
    AddLastingBonuses();
    // Multiplies the base together with the lasting bonuses, but not what heroes, strategists and
    // equipment add afterwards. The speeds are left alone.
    Multiply(record.playerClassLevel);
    SetSideValues();
    AddHeroes();
    AddStrategists();
    AddEquipment();
    AddWearingEffects();
    ApplyBuffs(sources.buffs);
    ApplyDuelClass();

    const auto superLevel =
        static_cast<float>(LevelOf(record.upgradeLv, UpgradeTrack::SuperCriAtk));
    // Needs the finished critical attack, so it follows the steps that change it. The sum comes to
    // twice that attack plus one percent per level: 1000 at level 50 gives 1000 + 1000 * 1.5 =
    // 2500.
    superCriAtk = criAtk + criAtk * (superLevel * 0.01f + 1);
    // Capped after the buffs, so a buff can't carry a speed past its limit. The shares in the
    // breakdown stay uncapped.
    moveSpeed = std::min(moveSpeed, kMaxMoveSpeed);
    atkSpeed = std::min(atkSpeed, kMaxAttackSpeed);
    return {*this, *this, ValueOf(Treasure::FeverSeconds) + kBaseFeverGauge};
  }

 private:
  float ValueOf(Treasure treasure) const {
    return sources.treasures[static_cast<std::size_t>(treasure)];
  }

  float ValueOf(PassiveSkill skill) const {
    return SkillValue(skill, record.GetSkillLevel(static_cast<int>(skill)));
  }

  void Multiply(int factor) {
    atk *= factor;
    criAtk *= factor;
    // Health is an integer and saturates here, where a plain product could wrap round to a small
    // number.
    health = SaturatingMultiply(health, factor);
  }

  void AddHealth(float percent) { health = WithBonus(health, percent); }

  void SetBase() {
    const UpgradeValues upgrades = UpgradeValuesOf(record.upgradeLv);
    atk = upgrades.superAtkVal;
    criAtk = upgrades.superCriAtkVal;
    criPer = upgrades.criPerVal;
    superCriPer = upgrades.superCriPerVal;
    // Widened before the arithmetic, which then runs in 64 bits. Level 5 gives 150.
    health = static_cast<std::uint64_t>(record.playerLevel) * 10 + 100;

    const Promotion& promotion = PromotionOf(record.playerState);
    Multiply(promotion.factor);
    // The speeds start from the promotion alone; later steps add to them, so this has to come
    // first.
    atkSpeed = moveSpeed = promotion.speed;
  }

  /// Skills, treasures and collections.
  void AddLastingBonuses() {
    const CollectionBonus collections = CollectionBonusOf(record.heroCollectionLv);
    const float allAttack = ValueOf(Treasure::AllAttack);

    // These assignments replace the whole `StatShares` and set the shares not named to 0. The
    // steps that fill in heroes, strategists, equipment and wearing must therefore run later, or
    // their shares would be lost.
    atkData = {.treasures = ValueOf(Treasure::NormalAttack) + allAttack,
               .collections = collections.atkVal};
    criAtkData = {.skill = ValueOf(PassiveSkill::CriAtk),
                  .treasures = ValueOf(Treasure::CriticalAttack) + allAttack,
                  .collections = collections.criAtkVal};
    atkSpeedData = {.skill = ValueOf(PassiveSkill::AtkSpeed),
                    .treasures = ValueOf(Treasure::AttackSpeed),
                    .collections = collections.atkSpeedVal};
    moveSpeedData = {.skill = ValueOf(PassiveSkill::MoveSpeed),
                     .treasures = ValueOf(Treasure::MoveSpeed),
                     .collections = collections.moveSpeedVal};
    hpData = {.treasures = ValueOf(Treasure::MaxHealth), .collections = collections.healthVal};
    coinPerData = {.treasures = ValueOf(Treasure::GoldGain), .collections = collections.coinPerVal};

    // Both gains are taken from the attack before either is added: 1000 with 10 and 20 percent
    // becomes 1300, not 1320.
    atk += Gain(atk, atkData.treasures) + Gain(atk, atkData.collections);
    criAtk += Gain(criAtk, criAtkData.skill) + Gain(criAtk, criAtkData.treasures) +
              Gain(criAtk, criAtkData.collections);
    atkSpeed += atkSpeedData.skill + atkSpeedData.treasures + atkSpeedData.collections;
    moveSpeed += moveSpeedData.skill + moveSpeedData.treasures + moveSpeedData.collections;
    health += PercentOf(health, hpData.treasures) + PercentOf(health, hpData.collections);
    // Sets the gold bonus instead of adding to it, as this is its first source; the later steps
    // add.
    coinPer = coinPerData.treasures + coinPerData.collections;
  }

  // Stores the skill's value both as the total so far and as its share. It has to precede
  // `AddStrategists`, which adds to these totals.
  void SetSideValues() {
    questTimeVal = questTimeData.skill = ValueOf(PassiveSkill::QuestTime);
    questRewardVal = questRewardData.skill = ValueOf(PassiveSkill::QuestReward);
    goldSafeVal = goldSafeData.skill = ValueOf(PassiveSkill::GoldSafe);
    expVal = expPlusData.skill = ValueOf(PassiveSkill::Exp);
  }

  void AddHeroes() {
    // Gains are gathered first and added after the loop, so heroes don't compound with one
    // another: two with 50 percent each turn 1000 into 2000, not 2250.
    double attackGain = 0, criticalGain = 0;
    float chanceGain = 0;
    for (const HeroBonus& hero : sources.heroes) {
      attackGain += Gain(atk, hero.atkVal) + Gain(atk, hero.specialAtkVal);
      criticalGain += Gain(criAtk, hero.criAtkVal) + Gain(criAtk, hero.specialCriAtkVal);
      // The chance grows by percentage points, not in proportion, and has no entry in the
      // breakdown.
      chanceGain += hero.criPerVal;
      atkData.heroes += hero.atkVal + hero.specialAtkVal;
      criAtkData.heroes += hero.criAtkVal + hero.specialCriAtkVal;
      atkSpeedData.heroes += hero.specialAtkSpeedVal;
      moveSpeedData.heroes += hero.specialMoveSpeedVal;
      coinPerData.heroes += hero.specialCoinPerVal;
    }
    atk += attackGain;
    criAtk += criticalGain;
    criPer += chanceGain;
    // Reads the sums made in the loop, so it can't be moved before it.
    AddPlainShares(&StatShares::heroes);
  }

  void AddStrategists() {
    for (const StrategistBonus& magic : sources.strategists) {
      hpData.strategists += magic.specialHealthVal;
      coinPerData.strategists += magic.goldPerVal;
      atkSpeedData.strategists += magic.atkSpeedVal;
      moveSpeedData.strategists += magic.moveSpeedVal;
      questTimeData.strategists += magic.specialQuestTimeVal;
      questRewardData.strategists += magic.specialQuestRewardVal;
      goldSafeData.strategists += magic.specialGoldSafeVal;
      expPlusData.strategists += magic.specialExpVal;
    }
    AddPlainShares(&StatShares::strategists);
    questTimeVal += questTimeData.strategists;
    questRewardVal += questRewardData.strategists;
    goldSafeVal += goldSafeData.strategists;
    expVal += expPlusData.strategists;
    // The strategists' health shares are summed and applied once, to the health that already holds
    // the lasting bonuses and the class factor.
    healthVal = hpData.strategists;
    AddHealth(healthVal);
  }

  void AddEquipment() {
    atkData.equipment = sources.weapon.atkVal;
    criAtkData.equipment = sources.weapon.criAtkVal;
    hpData.equipment = sources.armor.hpVal;
    atkSpeedData.equipment = sources.armor.atkSpeedVal;
    coinPerData.equipment = sources.accessory.goldPerVal;
    moveSpeedData.equipment = sources.accessory.moveSpeedVal;
    // The weapon's percentages apply to attacks already raised by the heroes: if those made 2000
    // out of 1000, a weapon of 10 percent adds 200.
    ApplyPercents(&StatShares::equipment);
    AddPlainShares(&StatShares::equipment);
  }

  void AddWearingEffects() {
    const WearingEffects& effects = sources.wearing;
    atkData.wearing = effects.attack;
    criAtkData.wearing = effects.critical;
    hpData.wearing = effects.health;
    coinPerData.wearing = effects.gold;
    ApplyPercents(&StatShares::wearing);
    // Gold gets a factor on the bonus gathered so far instead of more points: 50 percent with an
    // effect of 20 becomes 60, not 70. Equipment must be added before this for its gold to be
    // raised too.
    coinPer += coinPer * effects.gold * 0.01f;
  }

  /// A source's share of the three values that grow by percent.
  void ApplyPercents(float StatShares::*source) {
    // The caller fills in the source's shares beforehand; one that is still 0 adds nothing.
    atk += Gain(atk, atkData.*source);
    criAtk += Gain(criAtk, criAtkData.*source);
    AddHealth(hpData.*source);
  }

  /// A source's share of the three values that are plain sums.
  void AddPlainShares(float StatShares::*source) {
    atkSpeed += atkSpeedData.*source;
    moveSpeed += moveSpeedData.*source;
    coinPer += coinPerData.*source;
  }

  void ApplyBuffs(RunningBuffs buffs) {
    if (buffs.attack) {
      atk *= kAttackBuffFactor;
      criAtk *= kAttackBuffFactor;
    }
    if (buffs.moveSpeed) moveSpeed *= kMoveBuffFactor;
    // Multiplies the bonus, not the gold itself: 40 percent becomes 200, so the gold paid rises
    // from 1.4 to 3 times its base.
    if (buffs.gold) coinPer *= kGoldBuffFactor;
  }

  void ApplyDuelClass() {
    // Keeps the index inside the table; a class outside it simply brings no bonus.
    if (record.pvpClass < 1 || record.pvpClass > kDuelClasses) return;
    const DuelClassBonus& bonus = kDuelClassPercents[record.pvpClass - 1];
    // Comes on top of a running attack buff: 1000 is buffed to 5000, and class 5 with its 20
    // percent makes that 6000.
    atk += Gain(atk, bonus.attack);
    criAtk += Gain(criAtk, bonus.critical);
  }

  // Both inputs are only referred to, so they must outlive the object; it lasts no longer than the
  // call of `RebuildStats`.
  const PlayerRecord& record;
  const StatSources& sources;
};

}  // namespace

RebuiltStats RebuildStats(const PlayerRecord& record, const StatSources& sources) {
  return Rebuild(record, sources).Run();
}

}  // namespace hasol
