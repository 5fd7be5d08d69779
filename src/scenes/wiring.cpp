/*
 * Builds the tree of managers, finds it again, and checks that the screens filled in their
 * widgets. `AddManagers` puts a `Wiring` component on a node of its own; the `Managers` inside it
 * is the one table of pointers that the managers are constructed with and that the other two
 * functions read. `CheckViews` follows those pointers without testing them, so it belongs after
 * `AddManagers`, once the screens have set their widgets. It throws on a gap, while `FindManagers`
 * answers null if there is no `Wiring`.
 */
#include "scenes/wiring.h"

#include "battle/battle_manager.h"
#include "battle/buff_manager.h"
#include "battle/castle_manager.h"
#include "growth/collection_manager.h"
#include "growth/mission_manager.h"
#include "growth/quest_manager.h"
#include "growth/skill_manager.h"
#include "growth/stage_manager.h"
#include "growth/state_manager.h"
#include "growth/tutorial_manager.h"
#include "growth/upgrade_manager.h"
#include "items/gatcha_manager.h"
#include "items/hero_manager.h"
#include "items/magic_manager.h"
#include "items/treasure_manager.h"
#include "items/weapon_manager.h"
#include "online/ads_manager.h"
#include "online/date_manager.h"
#include "online/pack_counter.h"
#include "online/pack_reward_manager.h"
#include "online/pvp_manager.h"
#include "online/rank_manager.h"
#include "online/shop_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/exit_manager.h"
#include "record/game_manager.h"
#include "record/login_manager.h"
#include "record/object_pooling.h"
#include "record/setting_manager.h"
#include "record/sound_manager.h"
#include "record/sprite_manager.h"
#include "record/time_manager.h"
#include "record/ui_manager.h"
#include "scenes/view_check.h"

namespace hasol {
namespace {

// Keeps the table in the node tree. The managers are handed a reference to `game`, so it needs an
// address that does not change while they are in use.
struct Wiring final : Component {
  using Component::Component;

  Managers game;
};

}  // namespace

const Managers& AddManagers(Node& world) {
  Node& holder = world.AddChild("Managers");
  // A reference, not a copy: the fields set below must be those of the component, because
  // `FindManagers` looks there.
  Managers& game = holder.Add<Wiring>().game;
  // `T` is deduced from the field, so the class constructed is whatever the pointer in `Managers`
  // points to. The field is assigned only after the constructor returns; a constructor that looks
  // into `game` finds its own field and all later ones not yet set.
  const auto add = [&]<class T>(T*& field, const char* name, auto&... arguments) {
    field = &holder.AddChild(name).Add<T>(game, arguments...);
  };

  // They start and are updated in this order.
  add(game.dataMgr, "DataManager");
  // This manager and the next take the data manager as a constructor argument, so the line that
  // creates it must stay above both.
  add(game.dbMgr, "DbManager", *game.dataMgr);
  add(game.gameMgr, "GameManager", *game.dataMgr);
  add(game.soundMgr, "SoundManager");
  add(game.settingMgr, "SettingManager");
  add(game.exitMgr, "ExitManager");
  add(game.adsMgr, "AdsManager");
  add(game.battleMgr, "BattleManager");
  add(game.buffMgr, "BuffManager");
  add(game.castleMgr, "CastleManager");
  add(game.collectionMgr, "CollectionManager");
  add(game.dateMgr, "DateManager");
  add(game.gatchaMgr, "GatchaManager");
  add(game.heroMgr, "HeroManager");
  add(game.loginMgr, "LoginManager");
  add(game.magicMgr, "MagicManager");
  add(game.missionMgr, "MissionManager");
  add(game.packCounter, "PackCounter");
  add(game.packRewardMgr, "PackRewardManager");
  add(game.pvpMgr, "PvpManager");
  add(game.questMgr, "QuestManager");
  add(game.rankMgr, "RankManager");
  add(game.shopMgr, "ShopManager");
  add(game.skillMgr, "SkillManager");
  add(game.spriteMgr, "SpriteManager");
  add(game.stageMgr, "StageManager");
  add(game.stateMgr, "StateManager");
  add(game.timeMgr, "TimeManager");
  add(game.treasureMgr, "TreasureManager");
  add(game.tutoMgr, "TutorialManager");
  add(game.uiMgr, "UiManager");
  add(game.upgradeMgr, "UpgradeManager");
  add(game.weaponMgr, "WeaponManager");
  add(game.pool, "ObjectPooling");
  return game;
}

namespace {

/// The widgets that some screens have and others do not, which their managers test for.
constexpr std::array<std::string_view, 4> kOptionalWidgets{"ItemCell::kindIcon", "ItemCell::name",
                                                           "ItemCell::gradePanel",
                                                           "RevealStage::View::reGatchaButton"};

}  // namespace

// Gathers the gaps of all the views listed here before it fails, so that one run names them all.
void CheckViews(const Managers& game) {
  std::vector<std::string> unset;
  // Optional widgets are matched by structure and field, not by path: `ItemCell::name` is passed
  // over in each `ItemCell`, however deep it lies. Other null pointers are reported by path, so a
  // null `title` directly in the shop's view would read "ShopManager::view.title".
  const auto check = [&unset](const auto& view, std::string_view name) {
    std::ranges::move(FindUnset(view, name, kOptionalWidgets), std::back_inserter(unset));
  };
  // This list is kept by hand. A view without a line is not looked at, so a new one, or a second
  // one such as `chatView`, needs a line of its own. The text only begins the reported path;
  // nothing compares it with the expression beside it.
  check(game.dataMgr->view, "DataManager::view");
  check(game.dbMgr->view, "DbManager::view");
  check(game.dbMgr->chatView, "DbManager::chatView");
  check(game.gameMgr->view, "GameManager::view");
  check(game.settingMgr->view, "SettingManager::view");
  check(game.settingMgr->couponView, "SettingManager::couponView");
  check(game.exitMgr->view, "ExitManager::view");
  check(game.battleMgr->view, "BattleManager::view");
  check(game.battleMgr->castleView, "BattleManager::castleView");
  check(game.battleMgr->duelView, "BattleManager::duelView");
  check(game.battleMgr->statPanel.view, "BattleManager::statPanel.view");
  check(game.buffMgr->view, "BuffManager::view");
  check(game.castleMgr->view, "CastleManager::view");
  check(game.collectionMgr->view, "CollectionManager::view");
  check(game.dateMgr->view, "DateManager::view");
  check(game.gatchaMgr->view, "GatchaManager::view");
  check(game.heroMgr->view, "HeroManager::view");
  check(game.heroMgr->pages, "HeroManager::pages");
  check(game.heroMgr->merge, "HeroManager::merge");
  check(game.loginMgr->view, "LoginManager::view");
  check(game.magicMgr->view, "MagicManager::view");
  check(game.missionMgr->view, "MissionManager::view");
  check(game.packCounter->view, "PackCounter::view");
  check(game.packRewardMgr->view, "PackRewardManager::view");
  check(game.pvpMgr->view, "PvpManager::view");
  check(game.questMgr->view, "QuestManager::view");
  check(game.rankMgr->view, "RankManager::view");
  check(game.shopMgr->view, "ShopManager::view");
  check(game.skillMgr->view, "SkillManager::view");
  check(game.stageMgr->counterView, "StageManager::counterView");
  check(game.stageMgr->map, "StageManager::map");
  check(game.stateMgr->view, "StateManager::view");
  check(game.treasureMgr->view, "TreasureManager::view");
  check(game.tutoMgr->view, "TutorialManager::view");
  check(game.uiMgr->view, "UiManager::view");
  check(game.upgradeMgr->view, "UpgradeManager::view");
  check(game.weaponMgr->view, "WeaponManager::view");
  RequireWired(unset);
}

// The pointer leads into the component, so it must not be kept longer than that node lives.
const Managers* FindManagers(Engine& engine) {
  const Wiring* wiring = engine.World().GetInChildren<Wiring>();
  return wiring ? &wiring->game : nullptr;
}

}  // namespace hasol
