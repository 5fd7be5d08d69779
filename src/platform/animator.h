// Shows a puppet (a figure or an effect) and plays its motions. It shows its death if "Die" is set,
// otherwise the motion switched on most recently among those still on, otherwise it idles. Shown
// again after being hidden, it starts afresh: alive, idle and white.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/assets.h"
#include "platform/behaviour.h"

namespace hasol {

enum class Motion { Move, SuperMove, Attack, SuperAttack, Skill, SuperSkill };

inline constexpr float kMotionOff = -1;

class Animator final : public Behaviour {
 public:
  Animator(Node& node, std::string_view puppetName);
  Animator(Node& node, const Puppet& puppet);

  /// A positive speed switches the motion on; for the running motion it changes only the speed.
  void Set(Motion motion, float speed);
  float Speed(Motion motion) const { return Parameter(motion).speed; }
  void SetDie(bool on);
  bool IsDead() const { return dead; }

  void Update(float dt) override;
  void OnEnable() override;
  void Draw(Painter& painter, const Transform& toScreen, Color tint) override;
  /// Where the part of that name is drawn now, in pixels; empty if the puppet has no such part or
  /// it is not seen.
  Rect PartBounds(std::string_view partName) const;

  /// Gets each event of the running motion once per pass and in order, however long the frame is.
  std::function<void(std::string_view event)> onEvent;
  Color color;  ///< Of the puppet alone; the node's children keep theirs.
  bool flipX = false;

 private:
  struct Switch {
    float speed = kMotionOff;
    std::uint64_t since = 0;  ///< Higher is more recent.
  };
  struct Placed {
    Transform toPuppet;
    float alpha = 1;
  };

  const Switch& Parameter(Motion motion) const { return switches[static_cast<int>(motion)]; }
  void ChooseMotion();
  void Play(std::string_view name, float speed);
  const Placed& Place(std::size_t part, std::vector<std::optional<Placed>>& placed) const;
  Transform Root(const Transform& toScreen) const;

  const Puppet& puppet;
  std::array<Switch, 6> switches;
  std::uint64_t switchCount = 0;
  bool dead = false;

  const Puppet::Motion* running = nullptr;
  float runningSpeed = 1;
  float phase = 0;
  std::size_t nextEvent = 0;
};

}  // namespace hasol
