/*
 * Holds what each passive skill adds per level and how its effect is worded. `SkillValue` computes
 * the number and `SkillValueText` dresses a number already computed, so both read the same table
 * row.
 */
#include "growth/skill_rules.h"

#include <fmt/core.h>

#include <array>

#include "items/bonus.h"
#include "record/player_record.h"

namespace hasol {
namespace {

struct SkillTerms {
  float step;
  std::string_view effect, sign;
  ValueFormat format;
};

// In the order of `PassiveSkill`, whose value is the index; a new skill needs its row at the same
// place.
constexpr std::array<SkillTerms, kSkillCount> kSkills{{
    {10, "추가 공격", "", kPercent},
    {0.02f, "이동 속도", "+", kSpeed},
    {0.02f, "공격 속도", "+", kSpeed},
    {0.01f, "이동 속도", "+", kSpeed},
    {0.01f, "공격 속도", "+", kSpeed},
    {10, "치명타 공격력", "+", kPercent},
    {0.1f, "강화 비용 감소", "", kFinePercent},
    {0.2f, "퀘스트 보상 시간 단축", "", kFinePercent},
    {1, "퀘스트 보상량", "+", kPercent},
    {1, "적 처치시 경험치 추가 획득", "", kPercent},
}};

const SkillTerms& TermsOf(PassiveSkill skill) { return kSkills.at(static_cast<int>(skill)); }

}  // namespace

float SkillValue(PassiveSkill skill, int level) {
  const float step = TermsOf(skill).step;
  // Grows by one step per level, so a step of 10 gives 30 at level 3. A skill not yet learnt gives
  // 0.
  return level <= 0 ? 0 : static_cast<float>(level - 1) * step + step;
}

std::string SkillValueText(PassiveSkill skill, float value) {
  const SkillTerms& terms = TermsOf(skill);
  return fmt::format("{} <color=yellow>{}{}</color>", terms.effect, terms.sign,
                     terms.format.Of(value));
}

}  // namespace hasol
