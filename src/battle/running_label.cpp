/*
 * Builds the label from its template on opening, rewrites its text and colours on each call of
 * `Show`, and destroys it on closing.
 */
#include "battle/running_label.h"

#include "battle/hit_looks.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "record/korean_units.h"

namespace hasol {

void RunningLabel::Show(const BigInt& total, HitKind kind) {
  textMesh->SetText(ChangeNumber(total));
  TextStyle style = textMesh->Style();
  style.color = LookOf(kind).totalColor;
  style.outline = LookOf(kind).outline;
  textMesh->SetStyle(style);
}

void RunningLabel::Open(Node& battlePanel) {
  label = battlePanel.engine.templates.Instantiate(templateName, battlePanel);
  label->SetPosition(position);
  // The negative y turns the text upright again inside the upside-down panel.
  label->SetScale({1, -1});
  textMesh = label->GetInChildren<Label>();
}

void RunningLabel::Close() {
  // The handle is emptied first, so a second call does nothing.
  if (Node* open = std::exchange(label, {}).Get()) open->Destroy();
}

}  // namespace hasol
