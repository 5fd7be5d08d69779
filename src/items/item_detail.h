// The panel that tells about one item. The five rosters share it: it draws what is the same for
// every kind, and the roster's manager adds the rest and binds the buttons.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "items/bonus.h"
#include "items/grant.h"
#include "items/item.h"
#include "platform/behaviour.h"

namespace hasol {

class Button;
class Image;
class Label;

class ItemDetail final : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void Open(Item item, Holding holding);
  void Close();
  /// True while it is open on an item of the kind, also behind another tab.
  bool Shows(ItemKind kind) const { return shown && shown->kind == kind; }

  void ShowBonuses(std::span<const BonusLine> lines);
  /// An empty text hides the heading too.
  void ShowSpecial(const std::string& heading, const std::string& text);
  /// `verb` is "배치" or "착용".
  void ShowInUse(const std::string& verb, bool inUse);
  /// A flash that lives for a second.
  Routine ShowEffect(Node* parent, Vec2 position);

  struct View {
    Image *frame, *tempWeapon;
    Node *heroPanel, *tempGradePanel;
    std::vector<Node*> stars;
    Label *showNameTxt, *showGradeTxt, *selectWeaponLvTxt;
    std::array<Label*, 3> statInfoTxt, statValueTxt;  ///< Each pair shares a parent.
    Label *specialTxt, *specialInfoTxt, *storyTxt;
    Node *ownPanel, *notOwnPanel, *equipImg, *waitPanel;
    Button *changeButton, *classUpButton, *upgradeButton;
    Label *changeTxt, *equipTxt, *classUpTxt, *upgradeGoldTxt;
    Label* hintTxt;  ///< Under the level-up button, which only equipment has.
  } view{};

 private:
  void DestroyHero();
  void ShowFigure(Item item, bool owned);

  std::optional<Item> shown;
  Handle<Node> tempHero;
};

}  // namespace hasol
