// Sells the levels of the ten passive skills for merit and draws their page. The battle applies
// them.
#pragma once

#include <array>

#include "growth/skill_rules.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Button;
class Label;

class SkillManager : public Manager {
 public:
  using Manager::Manager;

  /// Redraws the page; it does not rebuild the battle's stats.
  void SetSkillInfo();
  float GetSkillValue(int sIndex) const;
  void ButtonUpgrade(int num);

  struct View {
    std::array<Label*, kSkillCount> skillLvTxt;  ///< Each has a `Pulse`.
    std::array<Label*, kSkillCount> skillInfoTxt, upgradeContriTxt;
    std::array<Button*, kSkillCount> upgradeButton;
  } view{};

 private:
  void ShowLvUp(int num);
};

}  // namespace hasol
