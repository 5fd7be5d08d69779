// The number that a hit throws up from its target: it rises and grows, then shrinks and fades.
#pragma once

#include "battle/hit_rules.h"
#include "platform/behaviour.h"

namespace hasol {

class Label;

/// The templates that are made without a manager's hand.
struct GameAssets {
  static constexpr const char* pfDamagePopup = "pfDamagePopup";
};

class DamagePopup final : public Behaviour {
 public:
  /// `textMesh` is a child of the node, and is measured in pixels. `vector1` is the speed at the
  /// start in world units a second, `vector2` the share of it that is lost in a second.
  DamagePopup(Node& node, Label& textMesh, float vector1, float vector2);

  static DamagePopup& Create(Node& target, const Hit& hit);

  void Update(float dt) override;
  void OnDisable() override;
  bool IsLatest() const { return isLatest; }

 private:
  void Setup(const Hit& hit);
  void PlaceText();
  /// In world units, as it is drawn now.
  float LineHeight() const;
  /// Keeps the latest numbers on the field readable, and hides the one that finds no room.
  void PushOlderUp();

  Label& textMesh;  ///< Only while `text` is.
  Handle<Node> text;
  float vector1, vector2;
  Vec2 moveVector;
  Vec2 textOffset;              ///< From the node, in world units.
  Vec2 targetAtHit;             ///< Where the target stood when it was hit.
  Handle<DamagePopup> earlier;  ///< The number shown before this one, on whatever target.
  bool isLatest = true;
  Color textColor;
  float disappearTimer = 0;
};

}  // namespace hasol
