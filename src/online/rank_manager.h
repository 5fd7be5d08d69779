// The ranking panel: the first 200 players of the list that `DbManager` keeps, and below them the
// player himself. The rows are built once and only relabelled.
#pragma once

#include <array>

#include "online/ranking.h"
#include "record/managers.h"

namespace hasol {

class Image;
class Label;

class RankManager : public Manager {
 public:
  using Manager::Manager;

  static constexpr int kMedals = 3;

  void ButtonRank();
  void ButtonCloseRank();
  void SetRank();

  struct Row {
    Node* node;
    Label *userRankTxt, *userNameTxt, *userLvTxt, *maxStoryTxt, *maxStageTxt, *classInfoTxt;
    Label *equipHeroTxt, *equipMagicTxt, *equipWeaponTxt;
    Image *userFrame, *userFaceImg;  ///< The face is a child of the frame.
  };
  struct View {
    Node* rankPanel;
    std::array<Row, kRankingRows> userRankPanel;
    std::array<Node*, kMedals> medals;
    Row myRow;
  } view{};
};

}  // namespace hasol
