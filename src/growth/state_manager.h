// The protagonist's status screen, and the two purchases that change him for good: promotion and
// transcendence.
#pragma once

#include <array>
#include <vector>

#include "growth/promotion_rules.h"
#include "items/item_cell.h"
#include "record/managers.h"

namespace hasol {

class Button;

class StateManager : public Manager {
 public:
  using Manager::Manager;

  /// The battle asks for these two after every kill, so the overview is redrawn once a frame at
  /// most, and only while it can be seen.
  void SetStateInfo();
  void SetPlayTime();
  void Update(float dt) override;

  void ShowSpecial() const;
  /// Puts the four forms on the promotion page.
  void SetClassStateInfo();

  /// `index` 1, 2 or 3 buys the promotion state 2, 3 or 4.
  void ButtonClassUp(int index);
  void ButtonSuperUpgrade();

  struct EquipmentCard {
    ItemCell cell;
    Label *nameTxt, *lvTxt, *infoTxt_1, *infoTxt_2;
  };
  struct TreasureCard {
    ItemCell cell;
    Label* lvText;
  };
  struct View {
    Node* overview;
    Image* portrait;  ///< In the header.
    Label *userNameTxt, *playerStateTxt, *playerLvTxt, *classStateTxt;
    Label *statTxt_1, *statTxt_2;
    Node* playerPanel;
    std::vector<Node*> playerGradePanel;  ///< Its stars.
    Button* upgradeButton;
    Label *upgradeContriTxt, *upgradeInfoTxt;
    std::array<EquipmentCard, kSlotCount> equipment;
    std::array<TreasureCard, kTreasureCount> treasureObj;

    std::array<Node*, kPromotionStates> playerClassPanel;
    // For the states 2 to 4: the button, the offer around it, and the mark of a step taken.
    std::array<Button*, kPromotionStates - 1> classUpButton;
    std::array<Node*, kPromotionStates - 1> classPanel, emptyPanel;
  } view{};

 private:
  void ShowPromotion();
  void ShowOverview();
  void ShowHero();
  void ShowWeapon() const;
  void ShowEquipmentCard(ItemKind kind) const;
  Node& PlaceFigure(int state, Node& panel, Vec2 position, float scale) const;
  /// Takes the merit, or shows what is lacking and returns false.
  bool Pay(Requirement requirement);
  Routine ShowEffect();

  bool isOverviewStale = false;
  int shownState = 0;
  Handle<Node> tempPlayer;
  std::array<Handle<Node>, kPromotionStates> tempClassPlayer;
};

}  // namespace hasol
