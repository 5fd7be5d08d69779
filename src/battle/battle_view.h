// What the battle holds of the scene: the stands on the field and the objects of its display.
#pragma once

#include <array>

#include "battle/wave_rules.h"
#include "items/item.h"

namespace hasol {

class Backdrop;
class Button;
class CameraShake;
class ColliderCheck;
class Image;
class Label;
class Node;
class ResultPanel;
class Slider;
struct Sprite;

inline constexpr int kLandscapes = 8;

/// How the enemies of a wave overlap, from the front one on. Their stands are placed to match.
inline constexpr std::array<int, kLargestWave> kWaveSortingOrders{5, 4, 6, 3, 5, 7, 2, 6, 7, 8};

/// The lights that strike a figure who takes his place, from the weakest on.
inline constexpr std::array kStrikeEffects{"P_OrbitalStrike_01_Common",
                                           "P_OrbitalStrike_01_Uncommon", "P_OrbitalStrike_01_Epic",
                                           "P_OrbitalStrike_01_Legendary"};

struct BattleView {
  // In the world.
  Backdrop* bgRender;
  std::array<const Sprite*, kLandscapes> bgMatereal;
  CameraShake* cameraMgr;
  ColliderCheck* colCheck;
  Node* playerPosition;
  std::array<Node*, kSlotCount> heroPosition, magicPosition;
  std::array<Node*, kLargestWave> enemyPosition;
  Node* bossPosition;  ///< Where the front enemy's is; its parent lies on the ground below it.

  // Over the field. The bars of hit points are hidden at first.
  Node* battlePanel;  ///< Of the running labels.
  Slider *enemyHpSlider, *playerHpSlider;
  Slider *bossHpSlider, *bossTimeSlider;  ///< The clock shows and hides with the hit points.
  Image* stageBossFaceImg;
  Label* stageBossNameTxt;
  Node* bossWarning;
  Slider* feverSlider;
  Button* feverButton;
  Node* feverMask;
  Image* rushImage;
  std::array<const char*, 2> rushSprite;  ///< For advancing, and for repeating.
  Label* rushModeTxt;
  Node* hotTxt;
  Node *goldPanel, *expPanel;
  Node* getItemPanel;  ///< Stacks the messages of drops.
  Node* fadeCanvas;

  // After a boss.
  ResultPanel* bossResultPanel;
  Image* bossResultFaceImg;
  Label *bossResultNameTxt, *bossResultGoldTxt, *bossRewardTxt;
  Node* bossAdsButton;
  Node* reviewPanel;
};

}  // namespace hasol
