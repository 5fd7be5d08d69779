// The coupon box of `SettingManager`, and the read of the forum codes that `DbManager` makes for
// it. The box's button is off while a code is being checked, so there is one check at a time.

#include "online/coupon_rules.h"
#include "online/partner_bonus_api.h"
#include "online/rewards.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/input_field.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/setting_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {

void SettingManager::ButtonOpenCoupon() {
  game.soundMgr->ClickSoundOn();
  couponView.couponPanel->Show();
  couponView.couponInput->Focus();
}

void SettingManager::ButtonCloseCoupon() {
  game.soundMgr->CloseSoundOn();
  couponView.couponPanel->Hide();
}

void SettingManager::ButtonCheckCoupon() {
  // The enter key comes here too.
  if (!couponView.couponInputButton->IsInteractable()) return;
  const std::string code = couponView.couponInput->Text();
  couponView.couponInput->SetText("");
  const CouponKind kind = KindOfCoupon(code);
  // A code too short for any kind is not looked up; the player is told why it went.
  if (kind == CouponKind::None) {
    if (!code.empty()) game.uiMgr->ShowNotice(Notice::CouponTooShort);
    return;
  }

  // This must come before the branches, since a refusal turns the button on again at once.
  couponView.couponInputButton->SetInteractable(false);
  if (kind == CouponKind::Forum) {
    // The list arrives later and the field is already empty, so the code waits here for
    // CheckCafeCoupon.
    tempCouponString = code;
    game.dbMgr->LoadCafeCoupon();
  } else if (kind == CouponKind::Web) {
    CheckCouponHungry(code);
  } else if (game.dataMgr->yCouponCheck != 0) {
    // One partner coupon per player: once it is used, any code of this kind is refused before it
    // is looked at.
    RefuseCoupon(Notice::CouponUsed);
  } else if (PartnerBonusApi(engine.settings).isBonusEnabled(code)) {
    StartRoutine(ShowPartnerBonusReward());
  } else {
    RefuseCoupon(Notice::CouponWrong);
  }
}

// Forum and partner rewards reach this after RewardPanel::kSeconds, refusals and web rewards at
// once.
void SettingManager::EndCouponCheck() {
  tempCouponString.clear();
  couponView.couponInputButton->SetInteractable(true);
}

void SettingManager::RefuseCoupon(Notice notice) {
  game.uiMgr->ShowNotice(notice);
  EndCouponCheck();
}

void SettingManager::PresentCoupon(const Reward& reward) {
  game.soundMgr->RewardSoundOn();
  couponView.rewardPanel->Present({couponView.reward.Showing(reward)});
}

// Reads the codes anew for each check, so positions are those of the operator's current list. The
// answer goes on to CheckCafeCoupon.
void DbManager::LoadCafeCoupon() {
  engine.backend.Read("CouponCode", [this](const DbReply& reply) {
    if (!reply.Ok()) return;
    couponList = ReadForumCodes(reply.value);
    game.settingMgr->CheckCafeCoupon(couponList);
  });
}

// Looks for the first unused position that holds the code. If two positions hold the same code,
// the second can still pay after the first is used; a code with no unused position ends in
// CouponWrong.
void SettingManager::CheckCafeCoupon(const std::vector<std::string>& codes) {
  for (int position = 0; position < std::ssize(codes); ++position) {
    if (codes[position] == tempCouponString && game.dataMgr->GetCafeCouponList(position) == 0) {
      return StartRoutine(ShowCafeReward(position));
    }
  }
  RefuseCoupon(Notice::CouponWrong);
}

Routine SettingManager::ShowCafeReward(int position) {
  // Recorded as used and handed over for saving before the reward is given; the button then stays
  // off while the panel shows.
  game.dataMgr->SetCafeCouponList(position, 1);
  game.dbMgr->SetCafeCouponList();
  PresentCoupon(GiveSpecial(game, ForumCouponSpecial(position)));
  co_await Seconds(RewardPanel::kSeconds);
  EndCouponCheck();
}

void SettingManager::CheckCouponHungry(const std::string& code) {
  engine.backend.Get(WebCouponTarget(code), [this](const std::optional<std::string>& reply) {
    // A request without a reply reads as no coupon; the reply 3 gives index 2, which pays 110.
    const std::optional<int> index = ReadWebCouponIndex(reply.value_or(""));
    if (!index) return RefuseCoupon(Notice::CouponWrong);
    if (game.dataMgr->GetCouponList(*index) == 1) return RefuseCoupon(Notice::CouponUsed);
    ShowReward(*index);
    EndCouponCheck();
  });
}

void SettingManager::ShowReward(int index) {
  const int special = kWebCouponSpecial.at(index);
  // Index 4 holds 0, so it gives an item; the others pay their amount.
  PresentCoupon(special > 0 ? GiveSpecial(game, special) : GiveAnyHeroicItem(game));
  game.dataMgr->SetCouponList(index, 1);
  game.dbMgr->SetCouponList();
}

Routine SettingManager::ShowPartnerBonusReward() {
  // The use is stored locally and through DbManager before the 220 is given.
  game.dataMgr->SetYcoupon(1);
  game.dbMgr->SaveYcoupon(1);
  PresentCoupon(GiveSpecial(game, kPartnerBonusSpecial));
  co_await Seconds(RewardPanel::kSeconds);
  EndCouponCheck();
}

}  // namespace hasol
