/*
 * Chooses a puppet's motion, advances it and draws the pose it has reached. `Set`, `SetDie` and
 * `OnEnable` all end in `ChooseMotion`, which starts the motion through `Play`. `Update` then
 * moves `phase` from 0 to 1 and reports events, while `Draw` and `PartBounds` sample the clip at
 * that phase. The constructor already chooses a motion, so `running` is set before any of them
 * needs it.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/image.h"

namespace hasol {
namespace {

// In the order of `Motion`, because `ChooseMotion` uses the position of a switch as the index
// here.
constexpr std::string_view kMotionNames[] = {"Move",        "SuperMove", "Attack",
                                             "SuperAttack", "Skill",     "SuperSkill"};

/// Bounds the passes of one frame, whatever speed a stored record of another player asks for.
constexpr float kMaxSpeed = 1000;

// Needs at least one key, in ascending phase. Before the first key and after the last, the pose of
// that key holds.
Pose Sample(const std::vector<Clip::Key>& keys, float phase) {
  const auto next = std::ranges::upper_bound(keys, phase, {}, &Clip::Key::phase);
  if (next == keys.begin()) return next->pose;
  if (next == keys.end()) return keys.back().pose;
  const Clip::Key& last = *(next - 1);
  // The search puts `next` strictly after `phase` and `last` at or before it, so the divisor is
  // above 0 even if two keys share a phase. Keys at 0.2 and 0.6 with a phase of 0.3 give t = 0.25.
  const float t = (phase - last.phase) / (next->phase - last.phase);
  const Pose &a = last.pose, &b = next->pose;
  return {a.offset + (b.offset - a.offset) * t, std::lerp(a.degrees, b.degrees, t),
          a.scale + (b.scale - a.scale) * t, std::lerp(a.alpha, b.alpha, t)};
}

}  // namespace

Animator::Animator(Node& node, std::string_view puppetName)
    : Animator(node, node.engine.assets.GetPuppet(puppetName)) {}

Animator::Animator(Node& node, const Puppet& puppet) : Behaviour(node), puppet(puppet) {
  ChooseMotion();
}

void Animator::Set(Motion motion, float speed) {
  // Counting starts at 1, so a motion that is on ranks above the 0 that `ChooseMotion` gives to
  // those that are off.
  switches[static_cast<int>(motion)] = {speed, ++switchCount};
  ChooseMotion();
}

void Animator::SetDie(bool on) {
  dead = on;
  ChooseMotion();
}

void Animator::OnEnable() {
  switches = {};
  dead = false;
  color = kWhite;
  // Makes `Play` start from phase 0 even if the puppet was already idling when it was hidden.
  running = nullptr;
  ChooseMotion();
}

void Animator::ChooseMotion() {
  if (dead) return Play("Die", 1);
  // With Move switched on third and Attack fifth, Attack wins; once Attack is off, Move returns.
  // If all are off, they tie at 0 and the first one fails the test below.
  const auto latest = std::ranges::max_element(switches, {}, [](const Switch& parameter) {
    return parameter.speed > 0 ? parameter.since : 0;
  });
  if (!(latest->speed > 0)) return Play("Idle", 1);
  Play(kMotionNames[latest - switches.begin()], std::min(latest->speed, kMaxSpeed));
}

void Animator::Play(std::string_view name, float speed) {
  const auto found = puppet.motions.find(name);
  if (found == puppet.motions.end()) {
    throw AssetError("missing motion \"" + std::string(name) + "\" of \"" + puppet.name + '"');
  }
  runningSpeed = speed;
  // The same motion keeps its phase and pending events, so a change of speed does not restart the
  // swing.
  if (running == &found->second) return;
  running = &found->second;
  phase = 0;
  nextEvent = 0;
}

void Animator::Update(float dt) {
  // Goes from event to event. An event may change the motion or its speed, and the rest of the
  // frame then belongs to the new one, so no time is lost between swings.
  while (dt > 0 && node.IsShown()) {
    const bool hasEvent = nextEvent < running->events.size();
    const float target = hasEvent ? running->events[nextEvent].phase : 1;
    const float phasePerSecond = runningSpeed / running->clip->seconds;
    // A 2 second clip at speed 1 covers 0.5 of its phase per second. From phase 0.2 to an event at
    // 0.5 takes 0.6 seconds: a frame of 0.1 stops at 0.25, a frame of 1 reaches the event with 0.4
    // left.
    const float needed = (target - phase) / phasePerSecond;
    if (needed > dt) {
      phase += dt * phasePerSecond;
      return;
    }
    dt -= needed;
    phase = target;
    if (hasEvent) {
      // The index moves on before the handler is called, because the handler may start another
      // motion and reset it to 0. Advancing it afterwards would skip that motion's first event.
      const std::string& event = running->events[nextEvent++].name;
      if (onEvent) onEvent(event);
    } else if (running->clip->loops) {
      phase = 0;
      nextEvent = 0;
    } else {
      // A motion that does not loop rests at phase 1 and keeps its last pose.
      return;
    }
  }
}

// Places a part after its parents and remembers the result, so shared parents are computed once
// per pass. Parts are listed in drawing order, so a parent may come after its child. The parent
// links must not form a circle, or the recursion would not end.
const Animator::Placed& Animator::Place(std::size_t index,
                                        std::vector<std::optional<Placed>>& placed) const {
  if (placed[index]) return *placed[index];
  const Puppet::Part& part = puppet.parts[index];
  const auto track = running->clip->tracks.find(part.name);
  const Pose pose = track == running->clip->tracks.end() ? Pose{} : Sample(track->second, phase);
  const Placed parent = part.parent < 0 ? Placed{} : Place(part.parent, placed);
  return placed[index].emplace(
      Placed{parent.toPuppet * Transform::Of(part.joint + pose.offset, pose.scale, pose.degrees),
             parent.alpha * pose.alpha});
}

Transform Animator::Root(const Transform& toScreen) const {
  // Flipping a mirrored puppet cancels out: the two flags equal give 1, different give -1.
  const float facing = flipX != puppet.mirrored ? -1 : 1;
  return toScreen * Transform::Of({}, {facing, 1});
}

void Animator::Draw(Painter& painter, const Transform& toScreen, Color tint) {
  const Transform root = Root(toScreen);
  std::vector<std::optional<Placed>> placed(puppet.parts.size());
  for (std::size_t i = 0; i < puppet.parts.size(); ++i) {
    const Puppet::Part& part = puppet.parts[i];
    if (!part.sprite) continue;
    const auto& [toPuppet, alpha] = Place(i, placed);
    DrawSprite(painter, *part.sprite, root * toPuppet * Transform{.origin = part.centre}, part.size,
               tint * color * part.color * kWhite.WithAlpha(alpha));
  }
}

Rect Animator::PartBounds(std::string_view partName) const {
  const auto named = std::ranges::find(puppet.parts, partName, &Puppet::Part::name);
  if (named == puppet.parts.end() || !named->sprite) return {};
  std::vector<std::optional<Placed>> placed(puppet.parts.size());
  const auto& [toPuppet, alpha] = Place(named - puppet.parts.begin(), placed);
  // Alpha is multiplied down from the parents, so a hidden parent hides the part too.
  if (alpha <= 0) return {};
  return (Root(node.ToScreen()) * toPuppet * Transform{.origin = named->centre})
      .Bounds(named->size);
}

}  // namespace hasol
