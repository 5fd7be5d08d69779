// The coupon box, which opens from the settings.

#include "record/setting_manager.h"
#include "scenes/main_scene.h"
#include "scenes/reward_widgets.h"

namespace hasol {
namespace {

constexpr int kLongestCode = 64;

}  // namespace

void BuildCoupons(MainScene& scene) {
  SettingManager& settings = *scene.game.settingMgr;
  SettingManager::CouponView& view = settings.couponView;
  Button& way = AddButton(*scene.settingBody, "couponButton", kCouponRowBox, "쿠폰 입력",
                          ButtonLook::Gold, [&settings] { settings.ButtonOpenCoupon(); });
  AddPicture(way.node, "icon", {160, 6, 50, 50}, "icon/coupon");

  // The notice for a wrong or short code shows between the box and the button, so that it hides
  // neither where the code is typed again nor the way on.
  constexpr float kGap = 12;  // Between the notice and what lies above and below it, in pixels.
  constexpr Rect kField{40, 204, 580, 68};
  constexpr float kBodyTop = kNoticeBox.y - kGap - kField.Bottom();
  constexpr Rect kButton{210, kNoticeBox.Bottom() + kGap - kBodyTop, 240, 72};
  constexpr Vec2 kSize{660, kButton.Bottom() + 40};
  const Dialog dialog = scene.AddClosableDialog("couponPanel", kSize, "쿠폰 입력",
                                                [&settings] { settings.ButtonCloseCoupon(); });
  Node& body = *dialog.body;
  body.SetBox({(kScreenWidth - kSize.x) / 2, kBodyTop, kSize.x, kSize.y});
  view.couponPanel = dialog.root;
  AddIconWell(body, "icon", {40, 98, 88, 88}, "icon/coupon");
  AddText(body, "hint", {146, 98, 474, 88},
          "쿠폰은 계정마다 한 번만 쓸 수 있습니다.\n대문자와 소문자를 구분해 입력하세요.",
          Regular(22, kSoftText, Align::Left));
  const auto check = [&settings] { settings.ButtonCheckCoupon(); };
  view.couponInput = &AddInput(body, "couponInput", kField, "쿠폰 코드", kLongestCode);
  view.couponInput->onSubmit = check;
  view.couponInputButton =
      &AddButton(body, "couponInputButton", kButton, "보상 받기", ButtonLook::Gold, check);

  view.rewardPanel =
      &AddRewardPanel(*scene.layers.popups, "couponRewardPanel", kRewardOverDialog, "쿠폰 보상");
  view.reward = AddRewardCard(*view.rewardPanel, "reward");
}

}  // namespace hasol
