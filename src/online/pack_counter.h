// Where a pack is obtained. No payment service can be reached, so a confirmation that says that
// nothing is charged stands in for one; the setting `pack_purchases` switches it off.
#pragma once

#include "online/packs.h"
#include "record/managers.h"

namespace hasol {

class Button;
class Image;
class Label;

class PackCounter : public Manager {
 public:
  using Manager::Manager;

  /// Asks whether the player wants the pack.
  void ButtonPack(Pack pack);
  void ButtonConfirm();
  void ButtonCancel();

  struct View {
    Node* purchasePanel;
    Image* packImg;
    Label *packNameTxt, *packContentsTxt, *chargeTxt;
    Button* confirmButton;
  } view{};

 private:
  bool IsOnSale(Pack pack) const;

  Pack chosen{};
};

}  // namespace hasol
