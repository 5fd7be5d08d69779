/*
 * Keeps the player's volume steps and switches in the local settings and applies them to the audio
 * sources, the battle flags and the panel. A slider or switch handler first stores the new value,
 * then runs the same Set methods as Start, which read it back from storage. The stored value is
 * therefore the single source, and the view and the other managers must be in place before Start
 * runs.
 */
#include "record/setting_manager.h"

#include "battle/battle_manager.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/slider.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

constexpr char kSfxKey[] = "SfxNum", kBgmKey[] = "BgmNum";
constexpr char kShakeKey[] = "Shake", kEffectKey[] = "Effect";
constexpr int kDefaultStep = 5;
/// Installed with the game, and opened while no other terms page is set.
constexpr char kTermsPage[] = "documents/terms.html";

// One step is a tenth of full volume: step 5 gives 0.5 and step 10 gives 1.
float VolumeOf(int step) { return static_cast<float>(step) * 0.1f; }

}  // namespace

float SettingManager::EffectVolume(const Engine& engine) {
  return VolumeOf(engine.localSettings.GetInt(kSfxKey, kDefaultStep));
}

void SettingManager::Start() {
  SetSound();
  SetShake();
  SetEffect();
}

void SettingManager::SetSound() {
  ApplyStep(kSfxKey, view.sfx, "icon/sfx", game.soundMgr->sfxSource);
  ApplyStep(kBgmKey, view.bgm, "icon/bgm", game.soundMgr->bgmSource);
}

void SettingManager::ApplyStep(const char* key, const VolumeView& row, const std::string& icon,
                               AudioSource& source) {
  const int step = engine.localSettings.GetInt(key, kDefaultStep);
  source.SetVolume(VolumeOf(step));
  // Only step 0 shows the muted picture, for example icon/sfx_off; any other step takes the _on
  // one.
  row.speakerImg->SetSprite(icon + (step == 0 ? "_off" : "_on"));
  row.stepTxt->SetText(std::to_string(step));
  row.slider->SetValue(static_cast<float>(step));
}

void SettingManager::SetSfxSlider() { StoreStep(kSfxKey, view.sfx); }
void SettingManager::SetBgmSlider() { StoreStep(kBgmKey, view.bgm); }

void SettingManager::StoreStep(const char* key, const VolumeView& row) {
  // The cast drops any fraction, so 7.6 is stored as 7; SetSound then sets the slider to that
  // whole step.
  engine.localSettings.SetInt(key, static_cast<int>(row.slider->Value()));
  SetSound();
}

void SettingManager::SetShake() { ApplySwitch(kShakeKey, view.shake, game.battleMgr->isShake); }
void SettingManager::SetEffect() { ApplySwitch(kEffectKey, view.effect, game.battleMgr->isEffect); }

void SettingManager::ApplySwitch(const char* key, const SwitchView& marks, bool& flag) {
  const int stored = engine.localSettings.GetInt(key, 1);
  // Any other stored number leaves the flag and both marks as they are.
  if (stored != 0 && stored != 1) return;
  flag = stored == 1;
  marks.on->SetActive(flag);
  marks.off->SetActive(!flag);
}

void SettingManager::ButtonSetShake() {
  Toggle(kShakeKey);
  SetShake();
}

void SettingManager::ButtonSetEffect() {
  Toggle(kEffectKey);
  SetEffect();
}

void SettingManager::Toggle(const char* key) {
  game.soundMgr->ClickSoundOn();
  // A missing key counts as 1, as it does in ApplySwitch, so the first press stores 0. A stored
  // number other than 1 becomes 1.
  engine.localSettings.SetInt(key, engine.localSettings.GetInt(key, 1) == 1 ? 0 : 1);
}

void SettingManager::ButtonSetting() {
  game.soundMgr->ClickSoundOn();
  view.settingPanel->Show();
}

void SettingManager::ButtonCloseSetting() {
  game.soundMgr->CloseSoundOn();
  view.settingPanel->Hide();
}

void SettingManager::ButtonCafe() { OpenLink(engine.settings.forumLink); }
void SettingManager::ButtonReview() { OpenLink(engine.settings.storeLink); }
void SettingManager::ButtonToc() {
  const std::string& address = engine.settings.termsLink;
  OpenLink(address.empty() ? engine.assets.LinkTo(kTermsPage) : address);
}

void SettingManager::OpenLink(const std::string& address) {
  game.soundMgr->ClickSoundOn();
  game.uiMgr->OpenLink(address);
}

}  // namespace hasol
