#include "battle/damage_popup.h"

#include "battle/hit_looks.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "record/korean_units.h"

namespace hasol {
namespace {

constexpr float kScatter = 0.1f;
constexpr float kHeight = 0.1f;
constexpr float kPixelsPerFontSize = kPixelsPerUnit / 10;
/// The highest world y at which a number starts; a large boss would push it off the field.
constexpr float kCeiling = 2.2f;

constexpr float kSecondsBeforeFade = 0.5f;
constexpr float kShrinkingSeconds = 0.125f;
constexpr float kGrowthPerSecond = 0.75f;
constexpr float kShrinkPerSecond = 2;
constexpr float kFadePerSecond = 10;

}  // namespace

DamagePopup::DamagePopup(Node& node, Label& textMesh, float vector1, float vector2)
    : Behaviour(node), textMesh(textMesh), vector1(vector1), vector2(vector2) {}

DamagePopup& DamagePopup::Create(Node& target, const Hit& hit) {
  Node& node = target.engine.templates.Instantiate(kTemplate, target);
  node.SetPosition({target.engine.random.Float(-kScatter, kScatter), kHeight});
  DamagePopup& popup = *node.Get<DamagePopup>();
  popup.Setup(hit);
  return popup;
}

void DamagePopup::Setup(const Hit& hit) {
  const HitLook& look = LookOf(hit.kind);
  TextStyle style = textMesh.Style();
  style.size = look.fontSize * kPixelsPerFontSize;
  style.color = textColor = look.numberColor;
  textMesh.SetStyle(style);
  textMesh.SetText(ChangeNumber(hit.damage));
  disappearTimer = kSecondsBeforeFade;
  moveVector = {vector1, vector1};

  // The number is as large on a boss as on a soldier.
  const Transform toWorld = node.ToWorld();
  const float targetScale = toWorld.yAxis.Length();
  textMesh.node.SetScale(1 / (kPixelsPerUnit * targetScale));
  textMesh.node.SetPosition({0, std::min(0.0f, kCeiling - toWorld.origin.y) / targetScale});
}

void DamagePopup::Update(float dt) {
  node.TranslateInWorld(moveVector * dt);
  moveVector = moveVector * std::max(0.0f, 1 - vector2 * dt);

  const float growth = disappearTimer > kShrinkingSeconds ? kGrowthPerSecond : -kShrinkPerSecond;
  node.SetScale(std::max(0.0f, node.Scale().x + growth * dt));

  disappearTimer -= dt;
  if (disappearTimer >= 0) return;
  textColor.a -= kFadePerSecond * dt;
  textMesh.SetColor(textColor);
  if (textColor.a < 0) node.Destroy();
}

}  // namespace hasol
