#include "battle/damage_popup.h"

#include "battle/hit_looks.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "record/korean_units.h"

namespace hasol {
namespace {

constexpr float kScatter = 0.1f;
constexpr float kHeight = 0.1f;
constexpr float kPixelsPerFontSize = 8.6f;
/// The text starts no further right and no higher than this in the world, whatever the size of its
/// target, so that it stays on the field and clear of his face.
constexpr Vec2 kFurthestStart{0.9f, 1.62f};
/// Numbers that follow each other quickly form a column of this many lines, in world units apart.
constexpr int kLines = 3;
constexpr float kLinePitch = 0.25f;

constexpr float kSecondsBeforeFade = 0.5f;
constexpr float kShrinkingSeconds = 0.125f;
constexpr float kGrowthPerSecond = 0.75f;
constexpr float kShrinkPerSecond = 2;
constexpr float kFadePerSecond = 10;

}  // namespace

DamagePopup::DamagePopup(Node& node, Label& textMesh, float vector1, float vector2)
    : Behaviour(node), textMesh(textMesh), vector1(vector1), vector2(vector2) {}

DamagePopup& DamagePopup::Create(Node& target, const Hit& hit) {
  Node& node = target.engine.templates.Instantiate(GameAssets::pfDamagePopup, target);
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
  style.outline = look.outline;
  textMesh.SetStyle(style);
  textMesh.SetText(ChangeNumber(hit.damage));
  disappearTimer = kSecondsBeforeFade;
  moveVector = {vector1, vector1};

  // The number is as large on a boss as on a soldier.
  const float targetScale = node.ToWorld().yAxis.Length();
  textMesh.node.SetScale(1 / (kPixelsPerUnit * targetScale));
  const Vec2 spare =
      kFurthestStart - node.Parent()->WorldPosition() - Vec2{0, kHeight * targetScale};
  textOffset = {std::min(spare.x, 0.0f), std::min(spare.y, 0.0f)};
  PlaceText();
  PushOlderUp();
}

void DamagePopup::PlaceText() {
  if (node.Scale().x > 0) textMesh.node.SetWorldPosition(node.WorldPosition() + textOffset);
}

void DamagePopup::PushOlderUp() {
  float top = textMesh.node.WorldPosition().y;
  int lines = 1;
  const auto& siblings = node.Parent()->Children();
  for (auto later = siblings.rbegin(); later != siblings.rend(); ++later) {
    const auto& sibling = *later;
    DamagePopup* older = sibling->Get<DamagePopup>();
    if (!older || older == this) continue;
    Node& text = older->textMesh.node;
    if (++lines > kLines) return text.Hide();
    const float y = text.WorldPosition().y;
    top = std::max(y, top + kLinePitch);
    older->textOffset.y += top - y;
    older->PlaceText();
  }
}

void DamagePopup::Update(float dt) {
  node.TranslateInWorld(moveVector * dt);
  moveVector = moveVector * std::max(0.0f, 1 - vector2 * dt);

  const float growth = disappearTimer > kShrinkingSeconds ? kGrowthPerSecond : -kShrinkPerSecond;
  node.SetScale(std::max(0.0f, node.Scale().x + growth * dt));
  if (textMesh.node.IsActive()) PlaceText();

  disappearTimer -= dt;
  if (disappearTimer >= 0) return;
  textColor.a -= kFadePerSecond * dt;
  textMesh.SetColor(textColor);
  if (textColor.a < 0) node.Destroy();
}

}  // namespace hasol
