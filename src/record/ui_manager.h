// The shell that every screen shares: the main tabs, the status page's sub-tabs and the toasts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "record/managers.h"
#include "record/notices.h"
#include "record/object_pooling.h"

namespace hasol {

class Label;

enum class MainTab { Status, Heroes, Quests, Treasures, Story, Shop };
inline constexpr int kMainTabCount = 6;

enum class StatusPage { Overview, Upgrades, Skills, Promotion };
inline constexpr int kStatusPageCount = 4;

/// Where a tap on a currency leads in the shop.
enum class ShopShortcut { AsItWas = 0, GoldCoinGoods = 1, PremiumPacks = 2 };

/// Of a toast under `uiCanvas`, in world units.
inline constexpr Vec2 kNoticePosition{-334.22f, -638.03f};

class UiManager : public Manager {
 public:
  using Manager::Manager;

  void Start() override;

  void ButtonUi(MainTab tab);
  void ButtonGold(ShopShortcut shortcut);
  void ButtonStatUi(StatusPage page);
  /// Without a sound or a refresh.
  void ShowStatusPage(StatusPage page);

  void ShowNotice(Notice notice);
  /// A notice of the battle's own, which no tap asked for. It is left out while the player types
  /// into a panel: it would cover what he is typing, and the battlefield shows what happened.
  void ShowBattleNotice(Notice notice);
  /// True, with the notice that says why, while a gate-breaking battle or a duel runs.
  bool RefuseDuringTimedMode();
  /// Opens one of the settings' addresses in the browser, or says why it cannot. True if it opened.
  bool OpenLink(const std::string& address);

  struct View {
    Node* uiCanvas;  ///< The toasts' parent.
    std::array<Node*, kMainTabCount> uiPanels, buttonUiMark;
    std::array<Node*, kStatusPageCount> uiStatPanels, uiStateMark;
    std::array<Label*, kStatusPageCount> uiStateTxt;
    std::vector<Node*> sheets;  ///< They cover the pages, and close when one is chosen.
  } view{};

 private:
  void ShowPage(MainTab tab);
  Routine HidePanel(Lease panel);
};

}  // namespace hasol
