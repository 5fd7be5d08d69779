// PENDING (online)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class ShopManager : public Manager {
 public:
  using Manager::Manager;

  void SetShopInfo() {}            // PENDING
  void ButtonShop(int /*tab*/) {}  // PENDING
};

}  // namespace hasol
