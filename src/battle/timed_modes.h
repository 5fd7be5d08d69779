// What `BattleManager` holds for its two timed modes, the gate-breaking battle and the duel: the
// state of the fight, and the objects of the scene that show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/castle_rules.h"
#include "battle/figure.h"
#include "platform/color.h"

namespace hasol {

class Label;
struct PlayerRecord;
class ResultPanel;
class Slider;

inline constexpr float kTimedModeSeconds = 30;
/// From the decision to the result panel; the field goes on meanwhile.
inline constexpr float kAftermathSeconds = 3;
/// A mode's clock once its battle is over, showing when it stopped.
inline constexpr Color kStoppedClockColor = Rgb(0x9A8F86);

/// "30초"
std::string SecondsText(float seconds);
/// In the colour in which a result panel shows what was gained.
std::string ResultAmount(const std::string& amount);
/// The merit of a gate or a duel, doubled while the 30-day pass runs.
int MeritThisMonth(const PlayerRecord& record, int merit);

struct CastleFight {
  bool isCastleLock = false;  ///< The result has started.
  float castleTime = kTimedModeSeconds;
  int curCastleStage = 1;  ///< The number of the gate that stands.
  int castleBreak = 0;
  int rewardCastleContri = 0;  ///< Merit for each gate.
  int contriReward = 0;        ///< Merit so far.
  Figure enemyCastle;
  BigInt enemyCastleMaxHp, enemyCastleCurHp;
  Garrison garrison;
  std::vector<Figure> enemyArcherList;
};

struct CastleView {
  Node *enemyCastlePosition, *playerCastlePosition;
  Slider* enemyCastleSlider;
  Node *castleReadyPanel, *castleStartButton, *castleCloseButton;
  Node *castlePlayPanel, *castlePlayingTxt;
  Label *breakTxt, *remainTimeTxt, *rewardContriTxt;
  ResultPanel* castleResultPanel;
  Label *breakResultTxt, *contriResultTxt;
};

enum class DuelEnd { Won = 1, Lost = 2, TimeOut = 3 };

/// The two bars are the only store of the generals' hit points.
struct DuelFight {
  bool isPvpLock = false;  ///< The result has started.
  float pvpTime = kTimedModeSeconds;
  Figure matchPlayer;
  Companions companions;
  // Copies, because the result already draws the next opponent.
  double matchAtk = 0, matchCriAtk = 0, matchSuperCriAtk = 0;
  float matchCriPer = 0, matchSuperCriPer = 0, matchAtkSpeed = 0;
};

struct DuelView {
  std::array<Node*, kSlotCount> matchHeroPosition, matchMagicPosition;
  std::array<Node*, 2> pvpButtons;
  Node *pvpCloseButton, *pvpPlayingTxt, *pvpTimeTxt;
  Label* pvpRemainTimeTxt;
  ResultPanel* pvpResultPanel;
  Label *pvpResultTxt, *pvpWinPointTxt, *pvpContriResultTxt;
};

}  // namespace hasol
