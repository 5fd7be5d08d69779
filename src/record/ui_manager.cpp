/*
 * Switches pages by enum value and shows toasts borrowed from the object pool. The tab and
 * currency buttons first ask RefuseDuringTimedMode, then refresh or open what the page needs
 * through the other managers. Notices end on their own through HidePanel.
 */
#include "record/ui_manager.h"

#include "battle/battle_manager.h"
#include "growth/state_manager.h"
#include "items/hero_manager.h"
#include "online/shop_manager.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "record/selection.h"
#include "record/sound_manager.h"

namespace hasol {

void UiManager::Start() { engine.system.SetFullScreen(false); }

// A true result means the notice is already up and the caller must stop. If both modes were set,
// the castle's notice would win.
bool UiManager::RefuseDuringTimedMode() {
  const BattleManager& battle = *game.battleMgr;
  if (!battle.isCastleFight && !battle.isPvpFight) return false;
  ShowNotice(battle.isCastleFight ? Notice::FinishCastleBattle : Notice::FinishDuel);
  return true;
}

void UiManager::ButtonUi(MainTab tab) {
  // Tested before the click, so a refused tap makes just the notice's sound.
  if (RefuseDuringTimedMode()) return;
  game.soundMgr->ClickSoundOn();
  if (tab == MainTab::Status) game.stateMgr->SetStateInfo();
  ShowPage(tab);
  if (tab != MainTab::Heroes) game.heroMgr->ButtonCloseHeroMerge();
}

void UiManager::ButtonGold(ShopShortcut shortcut) {
  if (RefuseDuringTimedMode()) return;
  // With AsItWas neither test below matches, and the shop keeps the tab it had.
  ShowPage(MainTab::Shop);
  if (shortcut == ShopShortcut::PremiumPacks) game.shopMgr->ButtonShop(ShopManager::kSpecialTab);
  if (shortcut == ShopShortcut::GoldCoinGoods) game.shopMgr->ButtonShop(ShopManager::kGoodsTab);
}

void UiManager::ShowPage(MainTab tab) {
  for (Node* sheet : view.sheets) sheet->Hide();
  for (int i = 0; i < kMainTabCount; ++i) {
    // The panels and marks must stand in the order of MainTab, since its value is their index.
    view.uiPanels[i]->SetActive(i == static_cast<int>(tab));
    view.buttonUiMark[i]->SetActive(i == static_cast<int>(tab));
  }
}

void UiManager::ButtonStatUi(StatusPage page) {
  game.soundMgr->ClickSoundOn();
  if (page == StatusPage::Promotion) game.stateMgr->SetClassStateInfo();
  if (page == StatusPage::Overview) game.stateMgr->SetStateInfo();
  ShowStatusPage(page);
}

void UiManager::ShowStatusPage(StatusPage page) {
  SelectTab(static_cast<int>(page), view.uiStatPanels, view.uiStateMark, view.uiStateTxt);
}

void UiManager::ShowNotice(Notice notice) {
  game.soundMgr->NoticeSoundOn();
  Node& panel = *game.pool->GetEffectObject("NoticePanel");
  panel.SetParent(*view.uiCanvas);
  panel.size = {720, 60};
  panel.SetScale(0.0078f);
  panel.SetPosition(kNoticePosition);
  panel.Find("Image")->Get<Image>()->color = ColorOf(notice);
  // A notice without a text of its own leaves the label as it is.
  if (const std::string_view text = TextOf(notice); !text.empty()) {
    panel.GetInChildren<Label>()->SetText(std::string(text));
  }
  // The toast goes back to the pool after one second, so size, parent, place and colour are set
  // anew at each use.
  StartRoutine(HidePanel(Lease(panel)));
}

void UiManager::ShowBattleNotice(Notice notice) {
  if (engine.input.Focus() == nullptr) ShowNotice(notice);
}

Routine UiManager::HidePanel(Lease panel) {
  co_await Seconds(1);
  game.pool->ReleaseObject(panel);
}

bool UiManager::OpenLink(const std::string& address) {
  if (address.empty()) {
    ShowNotice(Notice::LinkNotSet);
    return false;
  }
  if (engine.system.OpenLink(address)) return true;
  ShowNotice(Notice::LinkNotOpened);
  return false;
}

}  // namespace hasol
