/*
 * Puts the whole main scene together in one pass over a loaded scene. It creates the managers,
 * then the nine layers, and then lets each builder add its screen. The builders share one local
 * MainScene, through which nodes made by an earlier one reach a later one, so their order matters.
 */
#include "scenes/main_scene.h"

#include "platform/scenes.h"
#include "record/exit_manager.h"
#include "scenes/wiring.h"

namespace hasol {

Dialog MainScene::AddClosableDialog(std::string name, Vec2 size, std::string title,
                                    const Action& close) const {
  // The button and the exit manager get the same action, so both ways of closing do the same.
  const Dialog dialog = AddDialog(*layers.dialogs, std::move(name), size, std::move(title), close);
  game.exitMgr->AddClosable(*dialog.root, close);
  return dialog;
}

void BuildMainScene(const Scene& loaded) {
  MainScene scene{loaded.world->engine, AddManagers(*loaded.world), *loaded.world};
  const auto layer = [&](const char* name) { return &loaded.canvas->AddChild(name, kScreen); };
  // A braced list is evaluated from left to right, so this order is both that of the fields in
  // Layers and that from back to front.
  scene.layers = {layer("field"),    layer("frame"),   layer("sheets"),
                  layer("results"),  layer("dialogs"), layer("popups"),
                  layer("overlays"), layer("loading"), layer("system")};

  // The shell.
  BuildFrame(scene);
  BuildHeader(scene);
  BuildSettings(scene);
  BuildLogin(scene);
  BuildSystemPanels(scene);

  // The battle.
  DefineFigures(scene);
  DefineBattleEffects(scene);
  BuildBattlefield(scene);
  BuildBattleHud(scene);
  BuildBossResult(scene);

  // The protagonist's page.
  BuildStatusOverview(scene);
  BuildUpgrades(scene);
  BuildSkills(scene);
  BuildPromotion(scene);
  BuildCollections(scene);
  BuildStatBreakdown(scene);

  // The collection.
  DefineItemEffects(scene);
  BuildRosters(scene);
  // Needs the heroes' page to exist already, as it attaches a watcher to it.
  BuildMerge(scene);
  BuildDraws(scene);
  BuildTreasures(scene);
  BuildDropMessages(scene);

  // Quests, stories, missions, the guide and buffs.
  BuildQuests(scene);
  BuildStoryMap(scene);
  BuildMissions(scene);
  BuildGuide(scene);
  BuildBuffs(scene);
  BuildAdvertCard(scene);

  // Gates and duels.
  BuildGates(scene);
  BuildCastleScreen(scene);
  BuildDuelScreen(scene);

  // Ranking, chat, shop and rewards.
  BuildRanking(scene);
  BuildChat(scene);
  BuildShop(scene);
  BuildAttendance(scene);
  BuildCoupons(scene);

  // Comes last, when all builders have had their turn at filling the views.
  CheckViews(scene.game);
}

}  // namespace hasol
