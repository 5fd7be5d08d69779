// Somebody on the battlefield, as the battle holds him: where he stands, what he does and how he
// leaves. A `Figure` is a handle, and reads as empty once he has been dismissed.
#pragma once

#include <array>
#include <string>

#include "items/item.h"
#include "platform/animator.h"

namespace hasol {

class HeroControl;
class ObjectPooling;

struct Stance {
  float scale = 1.75f;
  float height = 0;  ///< Above the stand, in world units.
  int sortingOrder = 5;
  bool flipped = false;  ///< Faces the other way than he is drawn.
  bool solid = false;    ///< Stops the march when he touches the contact trigger.
};

class Figure {
 public:
  Figure() = default;
  /// A new one from its template; he is destroyed when he is dismissed.
  Figure(ObjectPooling& pool, const std::string& templateName, Node& stand, const Stance& stance);
  /// One that was taken from the pool, and goes back to it.
  Figure(ObjectPooling& pool, Node& taken, Node& stand, const Stance& stance);

  explicit operator bool() const { return static_cast<bool>(node); }
  Node& operator*() const { return *node; }
  Node* operator->() const { return &*node; }
  HeroControl& Control() const;

  // The rest does nothing for an empty figure.

  void Stand(Node& stand, const Stance& stance) const;
  /// Switches this motion on and every other off.
  void Play(Motion motion, float speed) const;
  /// Switches every motion off.
  void Halt() const { Play(Motion::Move, kMotionOff); }
  void Die() const;
  void MoveLeft(float units) const;
  /// Takes him off the field, after handing back the pooled effects that he carries.
  void Dismiss();

 private:
  Handle<Node> node;
  ObjectPooling* pool = nullptr;
};

/// In the last promotion state the general rides a horse.
inline constexpr int kMountedState = 4;

/// "Player_1" to "Player_4", for the protagonist and for a duel opponent.
std::string GeneralTemplate(int promotionState);
Stance GeneralStance(int promotionState);

/// The heroes and strategists beside a general, by placement slot.
struct Companions {
  /// Takes the place of whoever is in that slot.
  const Figure& Place(ObjectPooling& pool, Item companion, int slot, Node& stand,
                      bool flipped = false);
  Figure& At(ItemKind kind, int slot);

  void Play(Motion motion, float speed) const;
  void MoveLeft(float units) const;
  void Dismiss();

  std::array<Figure, kSlotCount> heroPlayerArr, magicPlayerArr;
};

}  // namespace hasol
