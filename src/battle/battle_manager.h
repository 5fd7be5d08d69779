// The automatic battle. The protagonist stands still while the landscape and his opponents come to
// him; the first contact stops the march, the events of his swings land the hits, and a kill builds
// the next battle. The formulas are in the `*_rules` files beside this one, and the operations in
// one source file for each subject below.
#pragma once

#include <optional>
#include <vector>

#include "battle/battle_view.h"
#include "battle/figure.h"
#include "battle/hit_rules.h"
#include "battle/player_stats.h"
#include "battle/running_label.h"
#include "battle/stage_advance.h"
#include "battle/stat_panel.h"
#include "battle/timed_modes.h"
#include "record/managers.h"
#include "record/object_pooling.h"
#include "record/player_record.h"

namespace hasol {

struct StatSources;

/// `None` is before the start, and while the field is being arranged.
enum class Content { None = 0, Stage = 1, Castle = 2, Duel = 3 };

class BattleManager : public Manager, public PlayerStats {
 public:
  using Manager::Manager;

  // The loop (battle_loop.cpp).
  void Start() override;
  void FixedUpdate(float dt) override;
  void ButtonBattleMode();
  /// The first contact.
  void StopMove();
  /// Rolls whether the next swing is a skill swing.
  void CheckCritical();

  // The protagonist, his companions and the content switch (battle_party.cpp).
  /// Creates the protagonist anew, walking.
  void SetPlayerStageInfo();
  /// Creates him anew, doing what he did.
  void ChangePlayer();
  void SetHeroStageInfo(int hIndex, int pos) { StandCompanion({ItemKind::Hero, hIndex}, pos); }
  void SetMagicStageInfo(int mIndex, int pos) {
    StandCompanion({ItemKind::Strategist, mIndex}, pos);
  }
  void ShowEquipHero(int hIndex, int pos);
  void ShowEquipMagicHero(int hIndex, int pos);
  void UnequipHero(int pos) { DismissCompanion(ItemKind::Hero, pos); }
  void UnequipMagic(int pos) { DismissCompanion(ItemKind::Strategist, pos); }
  /// Arranges the field behind a fade from black. `Stage` begins the current stage at battle 1.
  void StartContent(Content content);

  // Waves (battle_wave.cpp).
  /// Builds a battle of the current stage, which then approaches.
  void SetEnemyStageInfo(bool isBoss);
  /// The base of the shop's gold, for the furthest stage.
  Gold GetRewardCoin() const;
  /// What the current battle's coins pay.
  Gold GetTimeRewardCoin() const { return rewards.rewardCoin; }

  // Hits (battle_hits.cpp).
  void Attack() { ResolveHit(Swing::Normal); }
  void CriAttack() { ResolveHit(Swing::Skill); }

  // Gold and experience (battle_rewards.cpp).
  /// A coin has faded.
  void EarnGold();
  void EventStart() { SwitchEvent(true); }
  void EventEnd() { SwitchEvent(false); }

  // The boss (battle_boss.cpp).
  /// Chooses and shows the stage's boss.
  void GetBossNum();
  void ButtonGetReward();
  void ButtonAdsReward();
  /// Pays five times the gold that the result showed last.
  void GetAdsResult();
  void ButtonGotoReview();
  void ButtonCloseReview();

  // Fever (battle_fever.cpp).
  void ButtonStartFever();

  // The stat record (battle_stats.cpp).
  /// Works out every combat value anew, and redraws what depends on them.
  void SetPlayerStatInfo();
  void ShowAllStatData() { statPanel.Show(); }
  void CloseAllStatData() { statPanel.Hide(); }

  // Both timed modes (timed_modes.cpp).
  /// True, with the notice that says why, while a boss, a gate or a duel is being fought.
  bool RefuseTimedMode();

  // The gate-breaking battle (battle_castle.cpp).
  void ArcherAttack(Node& archer) { Shoot("Arrow", archer); }
  void RockAttack(Node& archer) { Shoot("Rock", archer); }
  /// An arrow or a rock has reached the protagonist.
  void PlayerHurt(Node& missile);
  /// Only closes the result, which has paid already.
  void ButtonGetCastleReward();

  // The duel (battle_duel.cpp).
  void MatchCheckCritical();
  void MatchAttack() { ResolveMatchHit(Swing::Normal); }
  void MatchCriAttack() { ResolveMatchHit(Swing::Skill); }
  /// Only closes the result, which has been settled already.
  void ButtonGetPvpReward();

  Content battleStatus = Content::None;
  bool isMove = false;    ///< The landscape scrolls and the opponents approach.
  bool isAttack = false;  ///< The protagonist swings.
  bool isBossFight = false, isCastleFight = false, isPvpFight = false;
  bool isFever = false;
  bool isEvent = false;                    ///< The operator has doubled the rewards.
  bool isShake = false, isEffect = false;  ///< The player's settings.

  BattleView view{};
  CastleView castleView{};
  DuelView duelView{};
  StatPanel statPanel;

 private:
  /// World units a second by which opponents approach at movement speed 1.
  static constexpr float kMarchSpeed = 2.8f;
  static constexpr float kFeverPerSkillHit = 0.5f;

  /// Whoever takes the protagonist's hits.
  struct Target {
    void (BattleManager::*showEffect)(const Hit& hit);
    void (BattleManager::*takeDamage)(const BigInt& damage);
    float feverPerNormalHit = 0, feverPerSkillHit = 0;
    bool isGate = false;  ///< Has a sound of its own.
  };

  // battle_loop.cpp
  void SetBackGround();
  void SetBattleMode();
  bool IsAdvanceMode() const;
  void March(float dt);
  float MarchDistance(float dt) const;
  /// Arms the contact trigger and lets the opponents approach.
  void StartMarch();
  /// The protagonist and his companions start to swing, or to walk.
  void StartAttack();
  void StartWalk();
  Motion InFeverForm(Motion motion) const;
  /// Abandons the battle without a reward and begins the stage again.
  void GoBeforeEnemy();

  // battle_party.cpp
  void ReplacePlayer();
  void StandPlayer(Node& stand);
  void StandCompanion(Item companion, int pos);
  void DismissCompanion(ItemKind kind, int pos);
  void ShowChangeEffect(int hIndex);
  void ShowChangeMagicEffect(int hIndex);
  void ShowChangePlayerEffect(int pState);
  Routine Fade(Content content);
  void SetNewStage();

  // battle_wave.cpp
  Stage CurrentStage() const;
  void SetEnemy();
  void SetEnemyHp();
  /// Takes the wave or the boss off the field, with the wave's bar and the running label.
  void ClearWave();

  // battle_hits.cpp
  std::optional<Target> CurrentTarget();
  void ResolveHit(Swing swing);
  /// Shows the bar with what is left; false, with the bar hidden, if the hit kills.
  static bool DrainPool(BigInt& hitPoints, Slider& bar, const BigInt& damage);
  void DamageWave(const BigInt& damage);
  void DamageBoss(const BigInt& damage);
  void CountKill();
  void CountForGuide(bool isBoss);

  // battle_stats.cpp: each of the four enters its source for the rebuild.
  void SetHeroEquipStat(StatSources& sources) const;
  void SetMagicEquipStat(StatSources& sources) const;
  void SetWeaponEquipStat(StatSources& sources) const;
  void CheckWeaponHero(StatSources& sources) const;
  void SetAllStatData(const StatBreakdown& breakdown) { statPanel.SetBreakdown(breakdown); }

  // battle_drops.cpp
  void GetItem();
  Routine ShowGetItemText(Item item);

  // battle_rewards.cpp
  void GoNextEnemy();
  Routine DieEnemy(Figure dEnemy);
  void EarnExperience();
  void AllSaveGold();
  void AllSaveExp();
  void ShowGoldText(Gold reward);
  void ShowExpText(int reward);
  void SwitchEvent(bool on);
  int EventFactor() const { return isEvent ? 2 : 1; }

  // battle_boss.cpp
  void SetBoss();
  void StartBossFight();
  Routine ShowBossWarning();
  void RunBossClock(float dt);
  void ShowBossResult();
  void AdvanceStage();
  void AutoBossResult();
  Routine ShowBossResultText();
  /// As much as the player gets without an advert.
  void CollectWaitingReward();
  void CollectBossReward(int factor);

  // battle_feedback.cpp
  Lease AttachEffect(std::string_view name, Node& carrier, Vec2 position, Vec2 scale);
  Routine ReleaseAfter(Lease effect, float seconds);
  void PlayHitSound(Swing swing);
  /// The effect, the damage number and the shake of a hit on any opponent.
  void ShowOpponentHit(Node& target, const Hit& hit);
  void ShowHitEffect(const Hit& hit) { ShowOpponentHit(*wave.enemy.front(), hit); }
  void ShowCastleHitEffect(const Hit& hit) { ShowOpponentHit(*castle.enemyCastle, hit); }
  void ShowPvpHitEffect(const Hit& hit) { ShowOpponentHit(*duel.matchPlayer, hit); }
  /// Adds the hit to `playerDmg` and shows it: effect, running label, flash and punch.
  void ShowPlayerHit(const Hit& hit);
  void ShowPlayerHitEffect(HitKind kind);
  /// The flash and the punch of everybody in `enemyControl`.
  void HitEnemy();
  void HitCastle() { HitEnemy(); }
  void HitPlayer();
  void HitMatchPlayer();
  /// The punch alone.
  void Shake();
  void OpenDamageText() { labels.normalTxt.Open(*view.battlePanel); }
  void OpenBossDamageText() { labels.bossTxt.Open(*view.battlePanel); }
  void OpenPlayerDamageText() { labels.playerTxt.Open(*view.battlePanel); }
  // Each opens its label if that is closed.
  void ShowTotalDamage(const BigInt& total, HitKind kind);
  void ShowTotalBossDamage(const BigInt& total, HitKind kind);
  void ShowTotalPlayerDamage(const BigInt& total, HitKind kind);
  void CloseDamageText();
  void CloseDamagePlayerText() { labels.playerTxt.Close(); }

  // battle_fever.cpp
  void FillFever(float amount);
  void DrainFever(float dt);
  void ShowFeverEffect();
  void RefreshPlayerMotion();

  // timed_modes.cpp
  /// Clears the field, and stands the protagonist there with a full bar.
  void LeaveStage(Node& playerStand, float hitPoints);
  void RunModeClock(float dt);
  void FellPlayer();
  int WithMonthPass(int merit) const;
  void PayMerit(int merit, Label& resultTxt);
  /// Brings a new ordinary wave; the battle's number stays as it was.
  void ReturnToStage();

  // battle_castle.cpp
  void SetCastleBattle();
  void SetCastleUiInfo();
  /// Brings the next gate.
  void SetCastleStageInfo();
  void SetEnemyCastle();
  void SetCastleArcher();
  void ArcherAttackAnim();
  /// With its archers, their missiles and its bar.
  void RemoveGate();
  void Shoot(std::string_view missile, Node& archer);
  void DamageCastle(const BigInt& damage);
  void GoNextCastle();
  void ShowCastleBreak();
  /// Does nothing once it has been started in this battle.
  Routine ShowCastleResult();
  void AutoCastleResult();
  Routine ShowCastleTxt();

  // battle_duel.cpp
  void PvpBattleStart();
  void SetPvpUiInfo();
  void SetPvpMatchInfo();
  void SetMatchUserBattleInfo();
  void StartMatchUserAttack();
  void ResolveMatchHit(Swing swing);
  void DamageMatchPlayer(const BigInt& damage);
  /// Does nothing once it has been started in this duel.
  Routine ShowPvpResult(DuelEnd num);
  void AutoPvpResult();
  Routine ShowPvpTxt();

  int rushMode = 0;  ///< 1 advances after a boss, anything else repeats the stage.
  BigInt totalDmg;   ///< Dealt to the current opponent.
  BigInt playerDmg;  ///< Taken in the current gate-breaking battle or duel.

  struct Party {
    Figure player;
    Companions companions;
    Lease feverEffect;
  } party;

  struct Wave {
    std::vector<Figure> enemy;  ///< The front one first; or the boss alone.
    std::vector<Handle<HeroControl>> enemyControl;
    BigInt enemyMaxHp, enemyCurHp;  ///< One pool for the whole wave.
  } wave;

  struct Boss {
    Item Who() const { return {bossCategory, bossNum}; }

    ItemKind bossCategory = ItemKind::Hero;  ///< A hero or a strategist.
    int bossNum = 0;
    BigInt bossMaxHp, bossCurHp;
    float bossTime = 0;  ///< Seconds left.
    Gold shownGold = 0;  ///< On the result panel, and so what is paid.
  } boss;

  CastleFight castle;
  DuelFight duel;

  struct Rewards {
    Gold rewardCoin = 0, rewardBossCoin = 0;  ///< Drawn anew for every battle.
    int goldCount = 0;                        ///< Coins since the last payout.
    int goldSaveCount = 0, expCount = 0;      ///< Gains since the last save.
    int enemyNum = 0;                         ///< Kills for the guide's current step.
  } rewards;

  struct Labels {
    RunningLabel normalTxt{"DamageText", {136, -75.5f}};
    RunningLabel bossTxt{"DamageBossText", {136, -50}};
    RunningLabel playerTxt{"DamagePlayerText", {-55.5f, -74.5f}};
  } labels;
};

}  // namespace hasol
