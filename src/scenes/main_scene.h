// The main scene while it is being built: the managers, and the frame in which every screen has its
// place. Each `Build…` function makes one screen, fills its manager's view and binds its buttons.
// A `MainScene` is gone once the scene stands, so a button's action captures managers, never it.
#pragma once

#include <array>

#include "record/managers.h"
#include "record/ui_manager.h"
#include "scenes/kit.h"

namespace hasol {

struct Scene;

// The screen from top to bottom.
inline constexpr Rect kHeaderBox{0, 0, 720, 104};
inline constexpr Rect kFieldBox{0, 104, 720, 423};
inline constexpr Rect kTickerBox{0, 527, 720, 37};
inline constexpr Rect kGuideBox{8, 572, 424, 80};
inline constexpr Rect kPageBox{0, 658, 720, 514};
inline constexpr Rect kTabBarBox{0, 1172, 720, 108};
/// The ticker is too thin for a finger, so its buttons reach beyond it on both sides.
inline constexpr Rect kTickerTouchBox{0, kTickerBox.y - 10, 720, kTickerBox.h + 20};
/// A panel that leaves the battlefield and the tabs in view.
inline constexpr Rect kSheetBox{0, 564, 720, 608};
/// Where a notice shows for its second, edge and all, across the middle of the screen.
inline constexpr Rect kNoticeBox{21, 607, 678, 66};

/// The buttons along the top of the battlefield: 0 to 2 left of the stage's ribbon, 3 to 5 right.
constexpr Rect SkyButtonBox(int place) {
  return {59.0f * static_cast<float>(place) + (place < 3 ? 5.0f : 364.0f), 112, 56, 58};
}
// Under them, the bars of those who fight, high enough to clear a rider's helmet.
inline constexpr Rect kOwnBarBox{72, 178, 190, 18};
inline constexpr Rect kOpponentBarBox{458, 178, 190, 18};

struct MainScene {
  /// A dialog with a close button, which the back key closes too.
  Dialog AddClosableDialog(std::string name, Vec2 size, std::string title,
                           const Action& close) const;

  Engine& engine;
  const Managers& game;
  Node& world;

  /// From back to front. Each is as large as the screen, so its children's boxes are screen pixels.
  struct Layers {
    Node* field;     ///< Over the battlefield and under its buttons.
    Node* frame;     ///< Header, the field's buttons, ticker, guide, pages and tab bar.
    Node* sheets;    ///< Panels in `kSheetBox`.
    Node* results;   ///< Panels that open by themselves over the battlefield.
    Node* dialogs;   ///< What the player opens.
    Node* popups;    ///< What opens over a dialog: rewards, confirmations.
    Node* overlays;  ///< The content switch's fade, adverts.
    Node* loading;   ///< The sign-in.
    Node* system;    ///< Exit, no network, stop notice, toasts.
  } layers{};

  std::array<Node*, kMainTabCount> pages{};           ///< In `kPageBox`.
  std::array<Node*, kStatusPageCount> statusPages{};  ///< Inside page 0, under its sub-tabs.
  std::array<MenuButton, kMainTabCount> tabs{};
  /// The frame makes these; each screen binds its own.
  struct Menu {
    MenuButton draw, castle, duel;
    MenuButton mission, rank, attendance, setting, stats;
  } menu{};

  Image* portrait = nullptr;     ///< The protagonist's face in the header.
  Node* specialPanel = nullptr;  ///< For the texts that appear beside the premium currency.
  /// The settings' dialog, whose row at `kCouponRowBox` is the way to the coupons.
  Node* settingBody = nullptr;
};

inline constexpr Rect kCouponRowBox{40, 520, 540, 68};

void BuildMainScene(const Scene& loaded);

// The shell.
void BuildFrame(MainScene& scene);
void BuildHeader(MainScene& scene);
void BuildSettings(MainScene& scene);
void BuildLogin(MainScene& scene);
void BuildSystemPanels(MainScene& scene);

// The battle.
void DefineFigures(MainScene& scene);
void DefineBattleEffects(MainScene& scene);
void BuildBattlefield(MainScene& scene);
void BuildBattleHud(MainScene& scene);
void BuildBossResult(MainScene& scene);

// The protagonist's page.
void BuildStatusOverview(MainScene& scene);
void BuildUpgrades(MainScene& scene);
void BuildSkills(MainScene& scene);
void BuildPromotion(MainScene& scene);
void BuildCollections(MainScene& scene);
void BuildStatBreakdown(MainScene& scene);
/// A way to the collections, with the mark that one of them has risen.
void AddCollectionButton(MainScene& scene, Node& parent, Rect box);

// The collection.
void DefineItemEffects(MainScene& scene);
void BuildRosters(MainScene& scene);
void BuildMerge(MainScene& scene);
void BuildDraws(MainScene& scene);
void BuildTreasures(MainScene& scene);
void BuildDropMessages(MainScene& scene);

// Quests, stories, missions, the guide and buffs.
void BuildQuests(MainScene& scene);
void BuildStoryMap(MainScene& scene);
void BuildMissions(MainScene& scene);
void BuildGuide(MainScene& scene);
void BuildBuffs(MainScene& scene);
void BuildAdvertCard(MainScene& scene);

// Gates and duels.
void BuildGates(MainScene& scene);
void BuildCastleScreen(MainScene& scene);
void BuildDuelScreen(MainScene& scene);

// Ranking, chat, shop and rewards.
void BuildRanking(MainScene& scene);
void BuildChat(MainScene& scene);
void BuildShop(MainScene& scene);
void BuildAttendance(MainScene& scene);
void BuildCoupons(MainScene& scene);

}  // namespace hasol
