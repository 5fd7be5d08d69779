// The player's local preferences and the panel that shows them.
#pragma once

#include <string>

#include "record/managers.h"

namespace hasol {

class AudioSource;
class Image;
class Label;
class Slider;

class SettingManager : public Manager {
 public:
  using Manager::Manager;

  static constexpr int kVolumeSteps = 10;
  /// The volume, from 0 to 1, of the stored effect step.
  static float EffectVolume(const Engine& engine);

  void Start() override;

  void SetSfxSlider();
  void SetBgmSlider();
  void ButtonSetShake();
  void ButtonSetEffect();
  void ButtonSetting();
  void ButtonCloseSetting();
  void ButtonCafe();
  void ButtonReview();
  void ButtonToc();

  struct VolumeView {
    Slider* slider;
    Label* stepTxt;
    Image* speakerImg;
  };
  struct SwitchView {
    Node *on, *off;
  };
  struct View {
    Node* settingPanel;
    VolumeView sfx, bgm;
    SwitchView shake, effect;
  } view{};

 private:
  void SetSound();
  void SetShake();
  void SetEffect();
  void StoreStep(const char* key, const VolumeView& row);
  void ApplyStep(const char* key, const VolumeView& row, const std::string& icon,
                 AudioSource& source);
  void Toggle(const char* key);
  void ApplySwitch(const char* key, const SwitchView& marks, bool& flag);
  void OpenLink(const std::string& address);
};

}  // namespace hasol
