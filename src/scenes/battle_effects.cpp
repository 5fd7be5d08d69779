// The templates of what flashes, flies and floats in a battle.

#include "battle/battle_manager.h"
#include "battle/coin_bomb.h"
#include "battle/damage_popup.h"
#include "battle/hit_looks.h"
#include "battle/self_destruct.h"
#include "platform/engine.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// In front of every figure, the archers on a gate included.
constexpr int kEffectOrder = 2000;
constexpr int kPopupOrder = 2001;
/// Behind the protagonist.
constexpr int kFeverOrder = 4;

constexpr float kCoinScale = 1.25f;
constexpr float kStrikeSeconds = 1;
constexpr float kPopupSpeed = 1.2f;
constexpr float kPopupDamping = 1.5f;

/// A text that drifts up from where it is put, and is gone after half a second.
class FloatingText final : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void Start() override { StartRoutine(Float()); }

 private:
  Routine Float() {
    constexpr float kSeconds = 0.5f, kPixelsPerSecond = 24;
    for (float left = kSeconds; left > 0;) {
      node.tint.a = std::min(1.0f, 3 * left / kSeconds);
      const float dt = co_await NextFrame();
      node.Translate({0, kPixelsPerSecond * dt});
      left -= dt;
    }
    node.Destroy();
  }
};

void DefinePooledEffects(ObjectPooling& pool) {
  const auto define = [&pool](const std::string& name, int order) {
    pool.Define(PoolFamily::Effect, name, [name, order](Node& node) {
      node.Add<Animator>(name);
      node.sortingOrder = order;
    });
  };
  for (const HitLook& look : kHitLooks) {
    for (int variant = 1; variant <= kHitEffectVariants; ++variant) {
      define(std::string(look.onOpponent.name) + std::to_string(variant), kEffectOrder);
    }
  }
  for (const char* name : {"CriHit_Red", "Hit_White", "CastleBreak"}) define(name, kEffectOrder);
  define("Fever_Effect", kFeverOrder);
}

void DefineTexts(Templates& templates) {
  templates.Define(GameAssets::pfDamagePopup, [](Node& node) {
    node.sortingOrder = kPopupOrder;
    Label& text = AddText(node, "text", {0, 0, 480, 0}, "", Outlined(24));
    node.Add<DamagePopup>(text, kPopupSpeed, kPopupDamping);
  });

  const auto defineRunningLabel = [&templates](const char* name, Rect box) {
    templates.Define(name, [box](Node& node) { AddText(node, "total", box, "", Outlined(26)); });
  };
  // Centred under the bars, and narrow enough that the largest totals, which shrink to fit, keep
  // clear of the screen's edges.
  defineRunningLabel("DamageText", {-53, -18, 300, 36});
  defineRunningLabel("DamageBossText", {-53, -27, 300, 36});
  defineRunningLabel("DamagePlayerText", {-247, -19, 300, 36});

  const auto defineFloatingText = [&templates](const char* name, const char* icon, Color color) {
    templates.Define(name, [icon, color](Node& node) {
      AddPicture(node, "icon", {0, -12, 24, 24}, icon);
      AddText(node, "text", {26, -12, 180, 24}, "", Outlined(20, color, Align::Left));
      node.Add<FloatingText>();
    });
  };
  defineFloatingText("GoldText", "icon/gold", Rgb(0xFFD84A));
  defineFloatingText("ExpText", "icon/exp", Rgb(0x8CF0A8));
}

}  // namespace

void DefineBattleEffects(MainScene& scene) {
  Templates& templates = scene.engine.templates;
  DefinePooledEffects(*scene.game.pool);
  DefineTexts(templates);
  for (const char* name : kStrikeEffects) {
    templates.Define(name, [name](Node& node) {
      node.Add<Animator>(name);
      node.Add<SelfDestruct>(kStrikeSeconds);
      node.sortingOrder = kEffectOrder;
    });
  }
  templates.Define("Coin", [&battle = *scene.game.battleMgr](Node& node) {
    node.SetScale(kCoinScale);
    node.Add<Animator>("Coin");
    node.Add<CoinBomb>([&battle] { battle.EarnGold(); });
  });
}

}  // namespace hasol
