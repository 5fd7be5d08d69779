/*
 * Draws the status screen and sells promotion and transcendence. Requests to redraw only mark the
 * overview as stale, and `Update` rebuilds it once it is shown. What depends on the promotion
 * state is drawn apart, when that state differs from `shownState`, because it replaces the figure.
 * Both purchases go through `Pay`, then change the record, rebuild the battle's stats and save the
 * new level or state.
 */
#include "growth/state_manager.h"

#include <fmt/core.h>

#include "battle/battle_manager.h"
#include "battle/figure.h"
#include "growth/mission_manager.h"
#include "growth/status_texts.h"
#include "items/catalogue.h"
#include "items/equipment_bonus.h"
#include "items/weapon_manager.h"
#include "online/duel_titles.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

// Pixels a unit, and where a figure stands in its panel. The last form is on horseback.
constexpr float kFigureScale = 175, kPreviewScale = 150, kEffectScale = 130;
constexpr Vec2 kFigurePosition{0, 21}, kLastFormPosition{3.9f, 53}, kPreviewPosition{0, 2};

constexpr const char* kEffect = "P_Shockwave_01_Epic";
constexpr Vec2 kEffectPosition{0, 16};

// Copies the text, so the view need not outlive the call.
void Write(Label& label, std::string_view text, Color color) {
  label.SetText(std::string(text));
  label.SetColor(color);
}

}  // namespace

void StateManager::SetStateInfo() {
  isOverviewStale = true;
  // `shownState` starts at 0, which is no promotion state, so the first call draws.
  if (shownState != game.dataMgr->playerState) ShowPromotion();
}

void StateManager::SetPlayTime() {
  isOverviewStale = true;
  // One of the missions counts the minutes played, so its panel has to follow the clock.
  game.missionMgr->SetMissionInfo();
}

void StateManager::Update(float /*dt*/) {
  // The order matters: the flag is cleared only if the overview is shown, so a change made while
  // it is hidden is still drawn later.
  if (view.overview->IsShown() && std::exchange(isOverviewStale, false)) ShowOverview();
}

void StateManager::ButtonClassUp(int index) {
  const int state = index + 1;
  // `Pay` stands last because it takes the merit; the range must be checked before it and before
  // `PromotionOf`, which throws outside 1 to 4. That the state is the next one is not tested here:
  // `ShowPromotion` enables just that button.
  if (state < 2 || state > kPromotionStates || !Pay(PromotionOf(state).requirement)) return;
  game.dataMgr->SetPlayerState(state);
  // Comes after the new state is in the record, as the stats depend on it. The title and the
  // offers change with the next `SetStateInfo`.
  game.battleMgr->SetPlayerStatInfo();
  game.battleMgr->ChangePlayer();
  game.dbMgr->SavePlayerState(state);
}

void StateManager::ButtonSuperUpgrade() {
  const int level = game.dataMgr->playerClassLevel;
  // The cap is tested first, since the table has no step from level 6 and would throw.
  if (level >= kMaxTranscendence || !Pay(TranscendenceRequirement(level))) return;
  game.dataMgr->SetPlayerClassLevel(level + 1);
  game.battleMgr->SetPlayerStatInfo();
  StartRoutine(ShowEffect());
  game.dbMgr->SavePlayerClassLevel(level + 1);
}

// The level is a threshold and is not spent. If both are lacking, the notice names the level. On
// success the merit is already deducted and saved, so the caller must go on to grant what was
// bought.
bool StateManager::Pay(Requirement requirement) {
  DataManager& data = *game.dataMgr;
  const bool hasLevel = data.playerLevel >= requirement.level;
  if (!hasLevel || data.contri < requirement.merit) {
    game.uiMgr->ShowNotice(hasLevel ? Notice::NotEnoughContri : Notice::LevelTooLow);
    return false;
  }
  game.soundMgr->GachaSpecialSoundOn();
  data.SetContri(data.contri - requirement.merit);
  game.dbMgr->SaveContri(data.contri);
  return true;
}

// A routine that outlasts the purchase: the effect stays for one second and is then removed, while
// the caller goes on to save at once.
Routine StateManager::ShowEffect() {
  Node& effect = view.playerPanel->AddChild(kEffect);
  effect.Add<Animator>(kEffect);
  effect.SetPosition(kEffectPosition);
  effect.SetScale(kEffectScale);
  co_await Seconds(1);
  effect.Destroy();
}

/// All that depends on the promotion state alone.
void StateManager::ShowPromotion() {
  shownState = game.dataMgr->playerState;
  const Promotion& promotion = PromotionOf(shownState);
  Write(*view.playerStateTxt, promotion.title, promotion.color);
  view.portrait->SetSprite("face/" + GeneralTemplate(shownState));
  // The old figure has to go first, or two would stand in the panel. The handle is empty on the
  // first call.
  if (tempPlayer) tempPlayer->Destroy();
  tempPlayer = PlaceFigure(shownState, *view.playerPanel,
                           shownState == kPromotionStates ? kLastFormPosition : kFigurePosition,
                           kFigureScale);

  // Offer 0 is for state 2. In state 2 that offer shows as taken, state 3 can be bought, and state
  // 4 is visible but its button is disabled.
  for (int offer = 0; offer < kPromotionStates - 1; ++offer) {
    const int state = offer + 2;
    view.classUpButton[offer]->SetInteractable(state == shownState + 1);
    view.classPanel[offer]->SetActive(state > shownState);
    view.emptyPanel[offer]->SetActive(state <= shownState);
  }
}

void StateManager::SetClassStateInfo() {
  for (int i = 0; i < kPromotionStates; ++i) {
    // Lets the page be filled again without piling new figures on the old.
    if (tempClassPlayer[i]) tempClassPlayer[i]->Destroy();
    tempClassPlayer[i] =
        PlaceFigure(i + 1, *view.playerClassPanel[i], kPreviewPosition, kPreviewScale);
  }
}

// The figure becomes a child of the panel; the callers keep a handle to it in order to destroy it
// later.
Node& StateManager::PlaceFigure(int state, Node& panel, Vec2 position, float scale) const {
  Node& figure = engine.templates.Instantiate(GeneralTemplate(state), panel);
  figure.SetPosition(position);
  figure.SetScale(scale);
  return figure;
}

void StateManager::ShowOverview() {
  const DataManager& data = *game.dataMgr;
  view.userNameTxt->SetText(data.userName);
  view.playerLvTxt->SetText(fmt::format("Lv.{}", data.playerLevel));
  const DuelTitle title = DuelTitleOf(data.pvpClass);
  Write(*view.classStateTxt, title.name, LookOf(title.grade).color);
  view.statTxt_1->SetText(CombatStatsText(*game.battleMgr));
  view.statTxt_2->SetText(PaceAndProgressText(*game.battleMgr, data));
  ShowHero();
  ShowWeapon();
  ShowSpecial();
}

void StateManager::ShowHero() {
  const int level = game.dataMgr->playerClassLevel;
  LightStars(view.playerGradePanel, level);
  view.upgradeButton->SetInteractable(level < kMaxTranscendence);
  // Returns before the requirement is looked up, because there is none beyond the last level.
  if (level >= kMaxTranscendence) {
    view.upgradeInfoTxt->SetText("최대 초월");
    view.upgradeContriTxt->SetText("--");
    return;
  }
  const Requirement next = TranscendenceRequirement(level);
  view.upgradeInfoTxt->SetText(fmt::format("초월 Lv.{}이상", next.level));
  view.upgradeContriTxt->SetText(FormatNumber(next.merit));
}

void StateManager::ShowWeapon() const {
  for (const ItemKind kind : kEquipmentKinds) ShowEquipmentCard(kind);
}

void StateManager::ShowEquipmentCard(ItemKind kind) const {
  const DataManager& data = *game.dataMgr;
  const EquipmentCard& card = view.equipment[EquipmentSlot(kind)];
  // A negative index means that nothing is worn in the slot.
  const Item item{kind, data.GetCurrentWeaponNum(EquipmentSlot(kind))};
  card.cell.node->SetActive(item.index >= 0);  // The picture of an empty slot lies under it.
  if (item.index < 0) {
    Write(*card.nameTxt, "착용 안함", kGrey);
    // Clears what the item worn before has left, then returns, so that no name, grade or level is
    // looked up for a negative index.
    for (Label* label : {card.lvTxt, card.infoTxt_1, card.infoTxt_2}) label->SetText("");
    return;
  }
  card.cell.Show(game, item);
  card.cell.SetStars(data.StarsOf(item));
  Write(*card.nameTxt, NameOf(item), LookOf(GradeOf(item)).color);
  card.lvTxt->SetText(fmt::format("Lv.{}", data.LevelOf(item)));
  // What the two texts say depends on the kind: a weapon gives two attack bonuses, other kinds a
  // speed and a percentage.
  const auto [first, second] = WornBonusTexts(kind, game.weaponMgr->WornBonusOf(kind));
  card.infoTxt_1->SetText(first);
  card.infoTxt_2->SetText(second);
}

void StateManager::ShowSpecial() const {
  for (int i = 0; i < kTreasureCount; ++i) {
    const int level = game.dataMgr->GetTreasureLevel(i);
    // A treasure at level 0 is not owned, so its cell stays hidden.
    view.treasureObj[i].cell.node->SetActive(level > 0);
    view.treasureObj[i].lvText->SetText(fmt::format("Lv.{}", level));
  }
}

}  // namespace hasol
