#include "screens/field_faults.h"

#include <fmt/core.h>

#include <array>
#include <span>
#include <string_view>

#include "battle/battle_manager.h"
#include "battle/hit_looks.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/slider.h"
#include "platform/tween.h"
#include "record/object_pooling.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// In pixels.
constexpr float kSmallestNumber = 18;
/// The running totals, however large, keep this far from the screen's edges.
constexpr float kTotalMargin = 12;
/// A number that is fading out may lie under the next one.
constexpr float kFaded = 0.5f;
/// How far a hit effect may stray from where it landed, in world units: no more than rounding.
constexpr float kEffectStray = 0.001f;

/// A figure without his weapon, his aura and his shadow.
constexpr std::array<std::string_view, 6> kBodyParts{"head",     "body",  "far_leg",
                                                     "near_leg", "horse", "horse_head"};
constexpr std::array<std::string_view, 3> kTorso{"body", "horse", "horse_head"};

Rect Union(Rect a, Rect b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

bool Inside(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

bool Meet(Rect a, Rect b) { return !a.Overlap(b).Empty(); }

struct SeenFigure {
  const Animator* animator;
  std::string where;  ///< The stand's name.

  Rect Parts(std::span<const std::string_view> names) const {
    Rect around;
    for (const std::string_view name : names) around = Union(around, animator->PartBounds(name));
    return around;
  }
  Rect Face() const { return animator->PartBounds("head"); }
  Rect Eyes() const { return animator->PartBounds("eyes"); }
};

/// Whoever stands there, alive and shown.
std::vector<SeenFigure> StandingOn(std::span<Node* const> stands) {
  std::vector<SeenFigure> seen;
  for (const Node* stand : stands) {
    if (!stand || !stand->IsShown()) continue;
    for (const auto& child : stand->Children()) {
      const auto* animator = child->Get<Animator>();
      if (child->IsShown() && animator && !animator->IsDead()) {
        seen.push_back({animator, stand->name});
      }
    }
  }
  return seen;
}

std::vector<SeenFigure> StandingOn(Node* stand) { return StandingOn(std::span(&stand, 1)); }

template <class Visit>
void ForEachShown(const Node& node, float alpha, const Visit& visit) {
  alpha *= node.tint.a;
  if (!node.IsShown() || alpha <= 0) return;
  visit(node, alpha);
  for (const auto& child : node.Children()) ForEachShown(*child, alpha, visit);
}

struct SeenText {
  Label* label;
  Rect rect;
};

std::string Describe(const SeenText& seen) {
  return fmt::format("the number \"{}\"", seen.label->PlainText());
}

void JudgeTotals(const Node& battlePanel, std::vector<std::string>& faults) {
  ForEachShown(battlePanel, 1, [&](const Node& node, float /*alpha*/) {
    auto* label = node.Get<Label>();
    if (!label || label->Text().empty()) return;
    const Rect rect = label->ScreenBounds();
    if (rect.x < kTotalMargin || rect.Right() > kScreenWidth - kTotalMargin) {
      faults.push_back(fmt::format("the total \"{}\" comes within {:.0f} px of the edge",
                                   label->PlainText(),
                                   std::min(rect.x, kScreenWidth - rect.Right())));
    }
  });
}

void JudgeTexts(const Node& field, std::span<const SeenFigure> companions,
                std::vector<std::string>& faults) {
  std::vector<SeenText> texts;
  ForEachShown(field, 1, [&](const Node& node, float alpha) {
    auto* label = node.Get<Label>();
    if (!label || label->Text().empty() || alpha * label->Style().color.a < kFaded) return;
    texts.push_back({label, label->ScreenBounds()});
  });
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const SeenText& seen = texts[i];
    if (!Inside(seen.rect, kFieldBox)) faults.push_back(Describe(seen) + " leaves the field");
    const float size = seen.label->Layout().size * seen.label->node.ToScreen().yAxis.Length();
    if (size < kSmallestNumber) {
      faults.push_back(fmt::format("{} is drawn at {:.1f} px", Describe(seen), size));
    }
    for (const SeenFigure& companion : companions) {
      if (Meet(seen.rect, companion.Face())) {
        faults.push_back(Describe(seen) + " covers the face on " + companion.where);
      }
    }
    for (const SeenText& other : std::span(texts).first(i)) {
      if (Meet(seen.rect, other.rect))
        faults.push_back(Describe(seen) + " overlaps " + Describe(other));
    }
  }
}

/// In the world, a node without an order of its own is drawn with its parent's.
int DrawingOrder(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at->sortingOrder) return *at->sortingOrder;
  }
  return 0;
}

/// The fallen slide away behind the companions, never over their faces.
void JudgeCorpses(const BattleView& view, std::span<const SeenFigure> companions,
                  std::vector<std::string>& faults) {
  for (const Node* stand : view.enemyPosition) {
    if (!stand || !stand->IsShown()) continue;
    for (const auto& child : stand->Children()) {
      const auto* animator = child->Get<Animator>();
      if (!child->IsShown() || !animator || !animator->IsDead()) continue;
      const SeenFigure corpse{animator, stand->name};
      for (const SeenFigure& companion : companions) {
        if (Meet(corpse.Parts(kBodyParts), companion.Face()) &&
            DrawingOrder(*child) >= DrawingOrder(companion.animator->node)) {
          faults.push_back("the fallen from " + stand->name + " covers the face on " +
                           companion.where);
        }
      }
    }
  }
}

bool IsHitEffect(std::string_view name) {
  return std::ranges::any_of(kHitLooks, [&](const HitLook& look) {
    return name.starts_with(look.onOpponent.name) || name == look.onProtagonist.name;
  });
}

/// Where the whole puppet is drawn now, in pixels.
Rect DrawnBounds(const Animator& animator) {
  Rect around;
  const Puppet& puppet = animator.engine.assets.GetPuppet(animator.node.name);
  for (const Puppet::Part& part : puppet.parts) {
    around = Union(around, animator.PartBounds(part.name));
  }
  return around;
}

/// The effects of hits on the opponents, which stand in the world; the general's own ride on him.
void JudgeEffects(const BattleManager& battle, std::span<const SeenFigure> companions,
                  EffectPlaces& places, std::vector<std::string>& faults) {
  const std::array generalStands{battle.view.playerPosition,
                                 battle.castleView.playerCastlePosition};
  const auto onGeneral = [&](const Node& effect) {
    const Node* carrier = effect.Parent();
    return carrier && std::ranges::find(generalStands, carrier->Parent()) != generalStands.end();
  };
  EffectPlaces seen;
  ForEachShown(battle.view.playerPosition->engine.World(), 1, [&](const Node& node, float) {
    const auto* animator = node.Get<Animator>();
    const auto* pooled = node.Get<Pooled>();
    if (!animator || !pooled || !IsHitEffect(node.name) || onGeneral(node)) return;
    const auto found = std::ranges::find_if(places, [&](const PlacedEffect& placed) {
      return placed.effect.Get() == pooled && placed.use == pooled->use;
    });
    const Vec2 landed = found == places.end() ? node.WorldPosition() : found->landed;
    seen.push_back({pooled, pooled->use, landed});
    if (const Vec2 stray = node.WorldPosition() - landed; stray.Length() > kEffectStray) {
      faults.push_back(fmt::format("the effect \"{}\" moves from where its hit landed", node.name));
    }
    const Rect drawn = DrawnBounds(*animator);
    for (const SeenFigure& companion : companions) {
      if (Meet(drawn, companion.Face())) {
        faults.push_back(
            fmt::format("the effect \"{}\" covers the face on {}", node.name, companion.where));
      }
    }
  });
  places = std::move(seen);
}

std::string Describe(Rect rect) {
  return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.x, rect.y, rect.Right(),
                     rect.Bottom());
}

/// Two generals in a duel stand apart: their bodies do not meet, and neither hides the other's
/// eyes, though their heads may touch when both strike at once.
bool Clash(const SeenFigure& a, const SeenFigure& b) {
  const auto covers = [](const SeenFigure& front, const SeenFigure& behind) {
    return Meet(front.Parts(kBodyParts), behind.Eyes());
  };
  return Meet(a.Parts(kTorso), b.Parts(kTorso)) || covers(a, b) || covers(b, a);
}

bool IsLunging(const SeenFigure& figure) {
  return Tweens::IsRunning(figure.animator->node, Tweens::Property::Position);
}

void JudgeFigures(const BattleManager& battle, std::span<const SeenFigure> companions,
                  std::vector<std::string>& faults) {
  const BattleView& view = battle.view;
  const auto general =
      StandingOn(std::array{view.playerPosition, battle.castleView.playerCastlePosition});
  const auto boss = StandingOn(view.bossPosition);
  const auto front = StandingOn(view.enemyPosition[0]);
  for (const SeenFigure& figure : general) {
    // A strike carries him to his opponent's stand and back in a moment.
    if (IsLunging(figure)) continue;
    const Rect body = figure.Parts(kBodyParts);
    // The soldier and the boss that he fights show their eyes.
    for (const auto& group : {front, boss}) {
      for (const SeenFigure& opponent : group) {
        if (!battle.isPvpFight && Meet(body, opponent.Eyes())) {
          faults.push_back("the general hides the eyes of the figure on " + opponent.where + ": " +
                           Describe(body) + " and " + Describe(opponent.Eyes()));
        }
      }
    }
    for (const SeenFigure& opponent : front) {
      if (battle.isPvpFight && !IsLunging(opponent) && Clash(figure, opponent)) {
        faults.push_back("the general on " + figure.where + " stands in the opponent on " +
                         opponent.where + ": " + Describe(body) + " and " +
                         Describe(opponent.Parts(kBodyParts)));
      }
    }
  }
  // The boss's eyes are not under a bar or a running total.
  for (const SeenFigure& figure : boss) {
    const Rect eyes = figure.Eyes();
    ForEachShown(*view.battlePanel->Parent(), 1, [&](const Node& node, float /*alpha*/) {
      Label* label = node.Get<Label>();
      const bool covers = label ? !label->Text().empty() && Meet(label->ScreenBounds(), eyes)
                                : node.Get<Slider>() && Meet(node.ScreenRect(), eyes);
      if (covers) faults.push_back(node.Path() + " covers the boss's eyes");
    });
  }
  // Standing still, they are all in view.
  for (const auto& group :
       {general, boss, front, std::vector(companions.begin(), companions.end())}) {
    for (const SeenFigure& figure : group) {
      if (const Rect body = figure.Parts(kBodyParts); !Inside(body, kFieldBox)) {
        faults.push_back("the figure on " + figure.where +
                         " is not in full view: " + Describe(body));
      }
    }
  }
}

}  // namespace

std::vector<std::string> FindFieldFaults(const BattleManager& battle, EffectPlaces& places) {
  std::vector<std::string> faults;
  const BattleView& view = battle.view;
  if (!view.playerPosition) return faults;
  // His own companions; a duel opponent's stand behind the one that is struck, like the rear
  // ranks of a wave.
  std::vector<SeenFigure> companions;
  for (const auto& stands : {view.heroPosition, view.magicPosition}) {
    std::ranges::move(StandingOn(stands), std::back_inserter(companions));
  }
  std::vector<SeenFigure> inView = companions;
  for (const auto& stands :
       {battle.duelView.matchHeroPosition, battle.duelView.matchMagicPosition}) {
    std::ranges::move(StandingOn(stands), std::back_inserter(inView));
  }
  // The numbers of the hits stand in the world, beside the field's figures.
  JudgeTexts(view.playerPosition->engine.World(), companions, faults);
  JudgeEffects(battle, companions, places, faults);
  JudgeCorpses(view, companions, faults);
  JudgeTotals(*view.battlePanel, faults);
  if (battle.battleStatus != Content::None && !battle.isMove) {
    JudgeFigures(battle, inView, faults);
  }
  return faults;
}

}  // namespace hasol
