/*
 * Takes a pack from the shop's button to its grant: `ButtonPack` stores it in `chosen` and fills
 * the confirmation, and `ButtonConfirm` grants whatever `chosen` holds. Whether it is on sale is
 * not stored but worked out from the setting and the record each time.
 */
#include "online/pack_counter.h"

#include "online/pack_reward_manager.h"
#include "online/shop_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/particles.h"
#include "record/data_manager.h"
#include "record/sound_manager.h"

namespace hasol {

bool PackCounter::IsOnSale(Pack pack) const {
  return engine.settings.packPurchases && OfferOf(*game.dataMgr, pack).open;
}

void PackCounter::ButtonPack(Pack pack) {
  game.soundMgr->ClickSoundOn();
  chosen = pack;
  view.packImg->SetSprite(SpriteOf(pack));
  view.packNameTxt->SetText(std::string(TermsOf(pack).title));
  view.packContentsTxt->SetText(ConfirmationText(pack));
  view.chargeTxt->SetText(IsOnSale(pack)
                              ? "표시된 가격 " + WithParticle(PriceText(pack), Particle::Topic) +
                                    " 청구되지 않습니다.\n결제 없이 무료로 받습니다."
                              : "지금은 패키지를 구매할 수 없습니다.");
  view.confirmButton->SetInteractable(IsOnSale(pack));
  view.purchasePanel->Show();
}

void PackCounter::ButtonConfirm() {
  view.purchasePanel->Hide();
  // Asked again because `Grant` checks nothing itself, and the record may have changed since the
  // panel opened.
  if (!IsOnSale(chosen)) return;
  game.packRewardMgr->Grant(chosen);
  // The grant redraws the shop only after its panels, and until then would seem to be on sale.
  if (!IsOnSale(chosen)) game.shopMgr->SetShopInfo();
}

void PackCounter::ButtonCancel() {
  game.soundMgr->CloseSoundOn();
  view.purchasePanel->Hide();
}

}  // namespace hasol
