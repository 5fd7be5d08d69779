// The heroes' tab: the five rosters on their three pages, the slots above them and the sort menu.

#include "items/hero_manager.h"
#include "items/magic_manager.h"
#include "items/roster_list.h"
#include "items/weapon_manager.h"
#include "record/exit_manager.h"
#include "scenes/item_screens.h"
#include "scenes/item_widgets.h"

namespace hasol {
namespace {

constexpr float kTabHeight = 56;
constexpr Rect kBarBox{10, 62, 500, 92};
constexpr Rect kMenuBox{510, 62, 200, 92};
// The tabs end at 56, the bar runs from 62 to 154, and the grid takes what is left of the page
// below 160.
constexpr Rect kGridBox{0, 160, 720, kPageBox.h - 160};

constexpr int kColumns = 6;
constexpr float kCellSide = 106;
// Six columns reach from 12 to 12 + 5 * 118 + 106 = 708, so both margins are 12. The 34 left
// between rows makes room for what hangs below a cell.
constexpr Vec2 kCellPitch{118, 140};

/// One of the three cards of the bar, and the square at its left.
constexpr Rect BarCard(int i) { return {168.0f * static_cast<float>(i), 0, 164, kBarBox.h}; }
constexpr Rect kCardSquare{7, 7, 78, 78};
constexpr Rect kCardText{86, 0, 74, kBarBox.h};

// Places the cell by the item's index alone. Index 8 is column 2 of row 1, so x is 12 + 236 = 248
// and y is 6 + 140 = 146.
RosterCell AddRosterCell(const Managers& game, Node& grid, Item item) {
  const int column = item.index % kColumns, row = item.index / kColumns;
  const Rect box{12 + kCellPitch.x * static_cast<float>(column),
                 6 + kCellPitch.y * static_cast<float>(row), kCellSide, kCellSide};
  // The braces leave lvTxt null, and it stays so for items that are not equipment, so users of the
  // cell must allow for that.
  RosterCell cell{};
  cell.picture =
      AddItemCell(grid, "cell_" + std::to_string(item.index), box, {.stars = true, .nameSize = 18});
  cell.picture.Show(game, item);
  Node& node = *cell.picture.node;
  cell.listButton = &node.Add<Button>();

  // The negative inset makes the frame stand out 4 around the cell.
  cell.selectMark = &AddGround(node, "selectMark", BoxOf(node).Inset(-4), "ui/select");
  cell.selectMark->Hide();
  if (IsEquipment(item.kind)) {
    cell.lvTxt = &AddText(node, "lvTxt", {9, 61, 70, 22}, "", Outlined(18, kWhite, Align::Left));
  }
  Node& badge = node.AddChild("pieces", {24, -4, 88, 26});
  AddGround(badge, "disc", {62, 0, 26, 26}, "ui/circle", kInk);
  AddPicture(badge, "icon", {64, 2, 22, 22}, "icon/piece");
  cell.pieceTxt =
      &AddText(badge, "pieceTxt", {0, 1, 61, 26}, "", Outlined(20, kWhite, Align::Right));
  cell.equipMark = &AddPicture(node, "equipMark", {-6, -6, 38, 38}, "icon/check").node;
  return cell;
}

// Adds one cell for each item of the kind, in index order, so a cell's place in the list equals
// its item's index.
RosterList& AddRosterList(const Managers& game, Node& parent, std::string name, ItemKind kind) {
  ScrollView& scroll = AddList(parent, std::move(name), kGridBox);
  RosterList& list = scroll.node.Add<RosterList>(game, kind, scroll);
  for (int i = 0; i < ItemCount(kind); ++i)
    list.AddCell(AddRosterCell(game, scroll.content, {kind, i}));
  // Rounds up, so a last row that is only partly filled still counts: 13 items give (13 + 5) / 6 =
  // 3 rows and a height of 426, including the 6 above the first row.
  const int rows = (ItemCount(kind) + kColumns - 1) / kColumns;
  scroll.SetContentHeight(kCellPitch.y * static_cast<float>(rows) + 6);
  return list;
}

// Builds both faces of a slot in one card, the vacant one and the one that shows its item. The
// manager gets pointers to both and decides between them.
RosterManager::SlotView AddSlot(RosterManager& roster, Node& bar, int slot) {
  RosterManager::SlotView view;
  view.equipButton = &AddTapArea(bar, "equipButton_" + std::to_string(slot), BarCard(slot),
                                 [&roster, slot] { roster.ButtonShowSlot(slot); });
  Node& card = view.equipButton->node;
  card.Add<Image>("ui/card");
  view.unlockPanel = &card.AddChild("unlockPanel", BoxOf(card));
  // A faint picture of the kind marks the place of the missing item.
  AddIconWell(*view.unlockPanel, "icon", kCardSquare, KindSpriteOf(roster.kind)).color.a = 0.25f;
  AddText(*view.unlockPanel, "text", kCardText, "빈자리", Regular(20));
  view.equipPanel = AddItemCell(card, "equipPanel", kCardSquare);
  // The label hangs under the item's square, so that it hides along with it, and its box counts
  // from there: 86 - 7 = 79 puts it at 86 in the card.
  const Rect beside{kCardText.x - kCardSquare.x, 0, kCardText.w, kCardSquare.h};
  view.equipPanel.name = &AddText(*view.equipPanel.node, "NameText", beside, "", Bold(22));
  return view;
}

// Heroes and strategists share this layout; `roster` decides which manager's view is filled and
// which kind the list shows.
void AddCompanionPage(RosterManager& roster, Node& page, std::string listName) {
  // Seen while the merge screen has taken the slots away.
  Node& hint =
      AddGround(page, "mergeHint",
                Rect{kBarBox.x, kBarBox.y, kBarBox.w + kMenuBox.w, kBarBox.h}.Inset(1), "ui/inset");
  AddText(hint, "text", BoxOf(hint), "합성할 조각을 아래에서 고르세요", Bold(22, kPaleGold));

  // Lies over the left part of the hint and, being added later, in front of it, so hiding this
  // panel uncovers the hint.
  Node& bar = AddCover(page, "heroEquipPanel", kBarBox);
  roster.view.heroEquipPanel = &bar;
  for (int slot = 0; slot < kSlotCount; ++slot)
    roster.view.slots[slot] = AddSlot(roster, bar, slot);
  roster.view.list = &AddRosterList(roster.game, page, std::move(listName), roster.kind);
}

void AddEquipmentPage(WeaponManager& weapons, Node& page) {
  // Read by EquipmentSlot, so the entries must stay in the order of the slots.
  constexpr struct {
    const char *title, *listName;
  } kTabs[] = {{"무기", "weaponList"}, {"방어구", "armorList"}, {"장신구", "accList"}};

  Node& bar = page.AddChild("weaponSelectPanel", kBarBox);
  weapons.view.weaponSelectPanel = &bar;
  for (ItemKind kind : kEquipmentKinds) {
    const int slot = EquipmentSlot(kind);
    // The action copies `kind`, since the loop's variable is gone by the time of a tap.
    Node& card =
        AddTapArea(bar, "weaponTab_" + std::to_string(slot), BarCard(slot), [&weapons, kind] {
          weapons.ButtonWeaponUi(kind);
        }).node;
    WeaponManager::Tab& tab = weapons.view.tabs[slot];
    tab.uiStateImg = &card.Add<Image>();
    AddIconWell(card, "icon", kCardSquare, KindSpriteOf(kind)).color.a = 0.25f;
    tab.worn = AddItemCell(card, "worn", kCardSquare);
    AddText(card, "title", kCardText, kTabs[slot].title, Outlined(22));
    // The three lists fill the same box of the page, so one at a time can be in view.
    tab.weaponListPanel = &AddRosterList(weapons.game, page, kTabs[slot].listName, kind);
  }
  // Comes after the loop, when the three tabs and their lists are in the view.
  weapons.ShowTab(ItemKind::Weapon);
}

void AddPageTabs(HeroManager& heroes, Node& page) {
  // The index of a tab is cast straight to RosterPage, so the titles must follow the order of that
  // enum.
  const TabRow row =
      AddTabRow(page, "heroTab", {0, 0, 644, kTabHeight}, {"장수", "책사", "장비"},
                [&heroes](int i) { heroes.ButtonHeroUi(static_cast<RosterPage>(i)); });
  for (int i = 0; i < kRosterPageCount; ++i) {
    heroes.pages.uiStateTxt[i] = row.titles[i];
    heroes.pages.uiStateMark[i] = row.marks[i];
    heroes.pages.heroListPanel[i] =
        &page.AddChild("heroListPanel_" + std::to_string(i), BoxOf(page));
  }
  // The equipment's three pictures overlap, and end where the others' one does.
  for (ItemKind kind : kItemKinds) {
    // Equipment slots 0, 1 and 2 give 6, 25 and 44, and the single picture of another page also
    // stands at 44.
    const float x = IsEquipment(kind) ? 6 + 19.0f * static_cast<float>(EquipmentSlot(kind)) : 44;
    Node& tab = row.buttons[static_cast<int>(PageOf(kind))]->node;
    heroes.pages.uiStateImg[KindCode(kind)] =
        &AddPicture(tab, "uiStateImg", {x, 7, 34, 34}, KindSpriteOf(kind));
  }
  // The pages are still empty here; BuildRosters fills them through the pointers just stored.
  heroes.ShowPage(RosterPage::Heroes);
}

void AddSortMenu(const Managers& game, Node& page) {
  constexpr struct {
    SortOrder order;
    const char* title;
  } kEntries[] = {{SortOrder::OwnedFirst, "보유 우선"},
                  {SortOrder::Descending, "높은 등급 우선"},
                  {SortOrder::PlacedFirst, "사용 중 우선"}};

  HeroManager& heroes = *game.heroMgr;
  // One action opens and closes the menu. It serves the sort button, a tap beside the menu and the
  // back key.
  const Action toggle = [&heroes] { heroes.ButtonOpenArray(); };
  AddIconButton(page, "arrayButton", {650, 0, 60, kTabHeight}, "icon/sort", toggle);
  // Covers the whole page, so that a tap outside the menu lands here and closes it.
  Node& panel = AddTapArea(page, "arrayPanel", BoxOf(page), toggle).node;
  panel.Hide();
  Node& menu = AddGround(panel, "menu", {464, 58, 250, 222}, "ui/panel");
  // Entries start at 14, 80 and 146, and the last ends at 208, which leaves 14 below it as above
  // the first.
  for (float y = 14; const auto& entry : kEntries) {
    // The name carries the value of the order, not its row in the menu, so entries can be moved
    // without renaming. The action copies the order because the table is local to this function.
    AddButton(menu, "array_" + std::to_string(static_cast<int>(entry.order)), {14, y, 222, 62},
              entry.title, ButtonLook::Dark,
              [&heroes, order = entry.order] { heroes.ButtonSelectArray(order); });
    y += 66;
  }
  heroes.pages.arrayPanel = &panel;
  game.exitMgr->AddClosable(panel, toggle);
}

}  // namespace

// AddPageTabs must come first, since it creates the pages that the next three calls fill. What is
// added to the page later lies over the lists: first the menu buttons, then the sort menu and the
// item's details.
void BuildRosters(MainScene& scene) {
  HeroManager& heroes = *scene.game.heroMgr;
  MagicManager& strategists = *scene.game.magicMgr;
  WeaponManager& weapons = *scene.game.weaponMgr;
  Node& page = *scene.pages[static_cast<int>(MainTab::Heroes)];

  AddPageTabs(heroes, page);
  const auto& pages = heroes.pages.heroListPanel;
  AddCompanionPage(heroes, *pages[0], "heroList");
  AddCompanionPage(strategists, *pages[1], "magicList");
  AddEquipmentPage(weapons, *pages[2]);

  Node& menu = AddCover(page, "mergeInfoPanel", kMenuBox);
  AddCollectionButton(scene, menu, {8, 0, 94, kMenuBox.h});
  AddMenuButton(menu, "mergeButton", {106, 0, 94, kMenuBox.h}, "icon/merge", "합성",
                [&heroes] { heroes.ButtonHeroMerge(); });
  // The three managers share this one node, so when one of them hides it, it is hidden for the
  // others too. The same holds for the detail view below.
  heroes.view.mergeInfoPanel = strategists.view.mergeInfoPanel = weapons.view.mergeInfoPanel =
      &menu;

  AddSortMenu(scene.game, page);
  heroes.view.detail = strategists.view.detail = weapons.view.detail = &AddItemDetail(scene, page);
}

}  // namespace hasol
