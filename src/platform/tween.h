// Properties that change smoothly over game time. A node has at most one tween of each property: a
// new one first completes the old, so overlapping lunges and punches never add up to a drift. A
// tween ends with its node.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/random.h"

namespace hasol {

class Label;

enum class Ease { Linear, OutQuad, OutExpo };

class Tweens {
 public:
  enum class Property : unsigned { Position = 1, Scale = 2, Text = 4 };

  /// Jumps to the world x and returns to where it stood.
  void MoveFromWorldX(Node& node, float x, float seconds, Ease ease);
  void ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease);
  /// Jumps to the scale and returns to the one it had.
  void ScaleFrom(Node& node, Vec2 scale, float seconds, Ease ease);
  /// Jolts the node by up to `strength`, fading out, and leaves it where it stood.
  void Shake(Node& node, Vec2 strength, float seconds, Ease ease);
  /// Shows the text character by character, then calls `done`.
  void Type(Label& label, std::string text, float seconds, std::function<void()> done = {});

  static bool IsRunning(const Node& node, Property property) {
    return (node.tweened & static_cast<unsigned>(property)) != 0;
  }
  /// Takes a running tween to its end at once.
  void Complete(Node& node, Property property) {
    if (IsRunning(node, property)) FinishRunning(node, property);
  }

  void Advance(float dt);
  int Count() const { return static_cast<int>(running.size()); }

 private:
  struct Tween {
    Handle<Node> node;
    Property property;
    float seconds;
    Ease ease;
    std::function<void(float progress)> apply;
    std::function<void()> done;
    float elapsed = 0;
  };

  void Begin(Tween tween);
  void Blend(Node& node, Property property, Vec2 from, Vec2 to, float seconds, Ease ease);
  void FinishRunning(Node& node, Property property);
  static void Finish(Tween tween);

  std::vector<Tween> running;
  Random jolts{0};  ///< Apart from the game's generator, so that looks never change outcomes.
};

}  // namespace hasol
