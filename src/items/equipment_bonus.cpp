#include "items/equipment_bonus.h"

#include <algorithm>
#include <array>

#include "items/bonus.h"
#include "items/item.h"

namespace hasol {
namespace {

struct GradeSteps {
  float weaponPercentPerLevel, percentPerLevel;
  float speedPerStar, speedPerLevel;
};

constexpr std::array<GradeSteps, kGradeCount> kStepsByGrade{{
    {1, 1, 0.01f, 0.01f},
    {2, 2, 0.02f, 0.012f},
    {3, 3, 0.03f, 0.014f},
    {4, 4, 0.05f, 0.016f},
    {5, 5, 0.1f, 0.018f},
    {6, 10, 0.15f, 0.02f},
}};

struct WeaponTerms {
  float attackPerStar, criticalPerStar;
};

constexpr std::array<WeaponTerms, ItemCount(ItemKind::Weapon)> kWeapons{{
    {10, 10},        // 0 백피도
    {15, 8},         // 1 오구
    {20, 5},         // 2 참사검
    {55, 100},       // 3 칠성보검
    {52, 110},       // 4 양유기궁
    {50, 120},       // 5 초진창
    {330, 500},      // 6 여포궁
    {335, 490},      // 7 이광궁
    {320, 485},      // 8 쌍편
    {325, 500},      // 9 성자보검
    {1000, 1500},    // 10 대부
    {1150, 1400},    // 11 청공검
    {1050, 1550},    // 12 천자의 창
    {5400, 10000},   // 13 자웅일대검
    {5500, 9900},    // 14 의천검
    {5450, 11000},   // 15 용기첨
    {5450, 10000},   // 16 대궁
    {10000, 20000},  // 17 청룡언월도
    {9800, 19000},   // 18 장팔사모
    {11000, 19000},  // 19 방천화극
    {9900, 21000},   // 20 호룡담
    {9500, 21000},   // 21 쌍철극
    {10000, 20000},  // 22 고정도
    {10500, 19900},  // 23 폭주사검
    {10000, 20000},  // 24 흑룡언월도
}};

/// Armor gives attack speed and hit points, an accessory movement speed and gold.
struct GearTerms {
  float speed, percentPerStar;
};

constexpr std::array<GearTerms, ItemCount(ItemKind::Armor)> kArmors{{
    {0.1f, 10},     // 0 철투구
    {0.2f, 50},     // 1 부신방패
    {0.22f, 45},    // 2 남만방패
    {0.4f, 100},    // 3 등갑옷
    {0.38f, 110},   // 4 백은갑옷
    {0.35f, 120},   // 5 성자갑옷
    {0.6f, 500},    // 6 풍신방패
    {0.65f, 450},   // 7 적열포
    {0.65f, 450},   // 8 칠흑도포
    {0.6f, 500},    // 9 용린갑옷
    {0.85f, 1000},  // 10 금마투구
    {0.8f, 1100},   // 11 화룡갑옷
    {0.8f, 1100},   // 12 치우갑옷
    {1, 2500},      // 13 청룡도포
    {0.95f, 2700},  // 14 패왕갑옷
    {1.1f, 2400},   // 15 학창
}};

constexpr std::array<GearTerms, ItemCount(ItemKind::Accessory)> kAccessories{{
    {0.14f, 15},   // 0 과하마
    {0.15f, 10},   // 1 적로
    {0.3f, 30},    // 2 절영
    {0.32f, 29},   // 3 양주마
    {0.5f, 50},    // 4 백은촉
    {0.48f, 55},   // 5 동동주
    {0.75f, 100},  // 6 선봉깃발
    {1, 200},      // 7 조황비전
    {1.3f, 500},   // 8 백우선
    {1.2f, 480},   // 9 군신장갑
    {1.5f, 500},   // 10 적토마
}};

}  // namespace

EquipmentBonus EquipmentBonusOf(Item item, int level, int stars, int duelClass) {
  const GradeSteps& steps = kStepsByGrade[static_cast<std::size_t>(GradeOf(item))];
  const auto starCount = static_cast<float>(std::max(stars, 1));
  const auto levelsGained = static_cast<float>(std::max(level, 1) - 1);
  const auto percent = [&](float perStar, float perLevel) {
    return WithDuelClass(perStar * starCount + perLevel * levelsGained, duelClass);
  };

  if (item.kind == ItemKind::Weapon) {
    const WeaponTerms& terms = kWeapons.at(item.index);
    return {.atkVal = percent(terms.attackPerStar, steps.weaponPercentPerLevel),
            .criAtkVal = percent(terms.criticalPerStar, steps.weaponPercentPerLevel)};
  }
  const bool isArmor = item.kind == ItemKind::Armor;
  const GearTerms& terms = isArmor ? kArmors.at(item.index) : kAccessories.at(item.index);
  const float speed =
      terms.speed + steps.speedPerStar * (starCount - 1) + steps.speedPerLevel * levelsGained;
  const float gain = percent(terms.percentPerStar, steps.percentPerLevel);
  if (isArmor) return {.atkSpeedVal = speed, .hpVal = gain};
  return {.moveSpeedVal = speed, .goldPerVal = gain};
}

}  // namespace hasol
