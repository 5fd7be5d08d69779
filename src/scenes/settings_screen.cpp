// The settings dialog: volumes, the two battle switches and the links.

#include "platform/engine.h"
#include "record/setting_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

Node& AddRow(Node& body, std::string name, float y, std::string title) {
  Node& row = AddGround(body, std::move(name), {40, y, 540, 84}, "ui/card");
  AddText(row, "title", {22, 0, 130, 84}, std::move(title), Bold(24, kWhite, Align::Left));
  return row;
}

// Builds a row whose parts are named after `name`: "sfx" gives "sfxRow", "sfxImg", "sfxSlider" and
// "sfxTxt". The speaker has no picture yet and the label no text, so the manager must set both.
SettingManager::VolumeView AddVolume(Node& body, const std::string& name, float y,
                                     std::string title, Action onChanged) {
  Node& row = AddRow(body, name + "Row", y, std::move(title));
  Image& speaker = AddPicture(row, name + "Img", {124, 20, 44, 44}, "");
  // The area is larger than the bar, 304 by 64 against 268 by 22, so that a finger need not hit
  // the thin bar exactly. The knob's component sits on the area for that reason.
  Node& area = row.AddChild(name + "Slider", {176, 10, 304, 64});
  Slider& slider = AddBar(area, "bar", {18, 21, 268, 22}, kTrim);
  slider.SetMaximum(SettingManager::kVolumeSteps);
  Node& knob = AddPicture(area, "knob", {0, 12, 40, 40}, "ui/knob").node;
  // The action carries no value, so the manager has to read the slider through its view.
  area.Add<SliderKnob>(slider, knob).onChanged = std::move(onChanged);
  return {&slider, &AddText(row, name + "Txt", {484, 0, 40, 84}, "", Bold(24, kPaleGold)),
          &speaker};
}

// Lays an "On" and an "Off" picture over each other in one button. A switch is changed by showing
// one and hiding the other; the button itself has no state.
SettingManager::SwitchView AddSwitch(Node& body, const std::string& name, float y,
                                     std::string title, Action onClick) {
  Node& row = AddRow(body, name + "Row", y, std::move(title));
  Node& button = AddTapArea(row, name + "Button", {384, 12, 140, 60}, std::move(onClick)).node;
  const auto addMark = [&](const char* suffix, const char* sprite, const char* caption) {
    Node& mark = AddGround(button, name + suffix, BoxOf(button), sprite);
    AddText(mark, "caption", {0, 0, 140, 54}, caption, Outlined(22));
    return &mark;
  };
  // Braced values are evaluated from left to right, so the "On" mark is added first.
  const SettingManager::SwitchView marks{addMark("On", "ui/button_green", "켜짐"),
                                         addMark("Off", "ui/button_off", "꺼짐")};
  // Starts as off, so that the two marks are not seen together before the manager applies the
  // stored setting.
  marks.on->Hide();
  return marks;
}

}  // namespace

void BuildSettings(MainScene& scene) {
  SettingManager& settings = *scene.game.settingMgr;
  scene.menu.setting.button->onClick = [&settings] { settings.ButtonSetting(); };
  const Dialog dialog = scene.AddClosableDialog("settingPanel", {620, 740}, "설정",
                                                [&settings] { settings.ButtonCloseSetting(); });
  // Keeps the body in the scene as well, so that other code can add to this dialog.
  Node& body = *(scene.settingBody = dialog.body);

  // The values are matched by position: the root, two volumes, two switches. Swapping two of the
  // same type would still compile but tie a control to the wrong setting. Rows are 84 high and
  // start 100 apart, which leaves 16 between them.
  settings.view = {
      dialog.root, AddVolume(body, "sfx", 100, "효과음", [&settings] { settings.SetSfxSlider(); }),
      AddVolume(body, "bgm", 200, "배경음", [&settings] { settings.SetBgmSlider(); }),
      AddSwitch(body, "shake", 300, "화면 흔들림", [&settings] { settings.ButtonSetShake(); }),
      AddSwitch(body, "effect", 400, "전투 효과", [&settings] { settings.ButtonSetEffect(); })};

  // Three buttons of 172 with gaps of 12 run from 40 to 580, the same edges as the rows above.
  AddButton(body, "cafeButton", {40, 604, 172, 64}, "커뮤니티", ButtonLook::Dark,
            [&settings] { settings.ButtonCafe(); });
  AddButton(body, "reviewButton", {224, 604, 172, 64}, "리뷰 쓰기", ButtonLook::Dark,
            [&settings] { settings.ButtonReview(); });
  AddButton(body, "tocButton", {408, 604, 172, 64}, "이용 약관", ButtonLook::Dark,
            [&settings] { settings.ButtonToc(); });
  AddText(body, "version", {40, 680, 540, 30},
          "하솔전 " + std::string(Engine::ApplicationVersion()), Regular(18));
}

}  // namespace hasol
