// The entry to the gate-breaking battle: the player picks a level, as far as his furthest story,
// and spends a ticket. The battle itself is `BattleManager`'s.
#pragma once

#include "record/managers.h"

namespace hasol {

class Image;
class Label;

class CastleManager : public Manager {
 public:
  using Manager::Manager;

  void ButtonCastle();
  void ButtonCloseCastle();
  /// Draws the tickets and the selected level.
  void SetCastleInfo();
  void ButtonPrevCastle();
  void ButtonNextCastle();
  void ButtonStartCastleBattle();

  struct View {
    Node* castlePanel;
    Label *castleTitleTxt, *contriRewardTxt, *castleMaxTxt, *castleTimeTxt, *castleTicketTxt;
    Image *castleWallImg, *castleDoorImg;
  } view{};
};

}  // namespace hasol
