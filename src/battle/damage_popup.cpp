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
/// Where a number may stand in the world: on the field, to the right of the companions' faces
/// and left of the screen's edge.
constexpr float kLeftmost = -0.3f, kRightmost = kScreenWidth / 2 / kPixelsPerUnit - 0.04f;
/// Numbers that follow each other quickly form a column of this many lines, a little further apart
/// than they are high.
constexpr int kLines = 3;
constexpr float kLineSpacing = 1.2f;

constexpr float kSecondsBeforeFade = 0.5f;
constexpr float kShrinkingSeconds = 0.125f;
constexpr float kGrowthPerSecond = 0.75f;
constexpr float kShrinkPerSecond = 2;
constexpr float kFadePerSecond = 10;

DamagePopup* FindLatest(const Node& node) {
  if (!node.IsShown()) return nullptr;
  if (auto* popup = node.Get<DamagePopup>(); popup && popup->IsLatest()) return popup;
  for (const auto& child : node.Children()) {
    if (DamagePopup* found = FindLatest(*child)) return found;
  }
  return nullptr;
}

}  // namespace

DamagePopup::DamagePopup(Node& node, Label& textMesh, float vector1, float vector2)
    : Behaviour(node), textMesh(textMesh), vector1(vector1), vector2(vector2) {}

DamagePopup& DamagePopup::Create(Node& target, const Hit& hit) {
  Node& node = target.engine.templates.Instantiate(GameAssets::pfDamagePopup, target);
  node.SetPosition({target.engine.random.Float(-kScatter, kScatter), kHeight});
  DamagePopup& popup = *node.Get<DamagePopup>();
  popup.isLatest = false;
  if (DamagePopup* latest = FindLatest(target.engine.World())) {
    latest->isLatest = false;
    popup.earlier = latest;
  }
  popup.isLatest = true;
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

  // The text stands in the world on its own, so that it stays where the hit was, though the
  // fallen slide away, the struck flinch and the next wave marches in.
  text = textMesh.node;
  textMesh.node.sortingOrder = node.sortingOrder;
  textMesh.node.SetParent(engine.World());
  targetAtHit = node.Parent()->WorldPosition();
  const float targetScale = node.Parent()->ToWorld().yAxis.Length();
  const Vec2 spare = kFurthestStart - targetAtHit - Vec2{0, kHeight * targetScale};
  textOffset = {std::min(spare.x, 0.0f), std::min(spare.y, 0.0f)};
  PlaceText();
  PushOlderUp();
}

void DamagePopup::OnDisable() {
  if (text) text->Destroy();
}

void DamagePopup::PlaceText() {
  if (!text || node.Scale().x <= 0) return;
  // The number is as large on a boss as on a soldier, unless it is too long for the room.
  textMesh.node.SetScale(node.Scale().x / kPixelsPerUnit);
  const float width = textMesh.ScreenBounds().w / kPixelsPerUnit;
  if (width > kRightmost - kLeftmost) {
    textMesh.node.SetScale(node.Scale().x / kPixelsPerUnit * (kRightmost - kLeftmost) / width);
  }
  const Vec2 drift = node.Parent()->WorldPosition() - targetAtHit;
  Vec2 position = node.WorldPosition() - drift + textOffset;
  const float halfWidth = std::min(width, kRightmost - kLeftmost) / 2;
  position.x = std::max(position.x, kLeftmost + halfWidth);
  position.x = std::min(position.x, kRightmost - halfWidth);
  textMesh.node.SetWorldPosition(position);
}

float DamagePopup::LineHeight() const {
  return text ? textMesh.ScreenBounds().h / kPixelsPerUnit * kLineSpacing : 0;
}

void DamagePopup::PushOlderUp() {
  if (!isLatest || !text) return;  // The latest number on the field lays out the column.
  const DamagePopup* below = this;
  int lines = 1;
  for (DamagePopup* older = earlier.Get(); older; older = older->earlier.Get()) {
    if (!older->text || !older->text->IsActive()) continue;
    if (++lines > kLines) {
      older->text->Hide();
      continue;
    }
    const float lowest =
        below->textMesh.node.WorldPosition().y + (below->LineHeight() + older->LineHeight()) / 2;
    if (const float y = older->textMesh.node.WorldPosition().y; y < lowest) {
      older->textOffset.y += lowest - y;
      older->PlaceText();
    }
    below = older;
  }
}

void DamagePopup::Update(float dt) {
  node.TranslateInWorld(moveVector * dt);
  moveVector = moveVector * std::max(0.0f, 1 - vector2 * dt);

  const float growth = disappearTimer > kShrinkingSeconds ? kGrowthPerSecond : -kShrinkPerSecond;
  node.SetScale(std::max(0.0f, node.Scale().x + growth * dt));
  if (text && text->IsActive()) {
    PlaceText();
    PushOlderUp();  // The later ones rise faster, and would catch up with the earlier.
  }

  disappearTimer -= dt;
  if (disappearTimer >= 0) return;
  textColor.a -= kFadePerSecond * dt;
  if (text) textMesh.SetColor(textColor);
  if (textColor.a < 0) node.Destroy();
}

}  // namespace hasol
