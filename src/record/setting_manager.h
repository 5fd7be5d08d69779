// The player's local preferences and the panel that shows them, with its coupon box.
#pragma once

#include <string>
#include <vector>

#include "online/reward_panel.h"
#include "record/managers.h"
#include "record/notices.h"

namespace hasol {

class AudioSource;
class Button;
class Image;
class InputField;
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

  // The coupon box (online/coupons.cpp).
  void ButtonOpenCoupon();
  void ButtonCloseCoupon();
  void ButtonCheckCoupon();
  /// Looks for the code under test among the forum's.
  void CheckCafeCoupon(const std::vector<std::string>& codes);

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
  struct CouponView {
    Node* couponPanel;
    InputField* couponInput;
    Button* couponInputButton;
    RewardPanel* rewardPanel;
    RewardCard reward;
  } couponView{};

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

  void CheckCouponHungry(const std::string& code);
  Routine ShowCafeReward(int position);
  /// Of the web coupon whose number is `index` + 1.
  void ShowReward(int index);
  Routine ShowPartnerBonusReward();
  void PresentCoupon(const Reward& reward);
  void RefuseCoupon(Notice notice);
  /// Frees the box for the next code.
  void EndCouponCheck();

  std::string tempCouponString;  ///< The forum code under test.
};

}  // namespace hasol
