#include "record/sound_manager.h"

#include "platform/audio_source.h"
#include "platform/engine.h"

namespace hasol {

bool IsSoundOff(const Engine& engine) { return engine.localSettings.GetInt("SoundOff") == 1; }

SoundManager::SoundManager(Node& node, const Managers& game)
    : Manager(node, game), sfxSource(node.Add<AudioSource>()), bgmSource(node.Add<AudioSource>()) {}

void SoundManager::Start() {
  sfxSource.SetMute(IsSoundOff(engine));
  bgmSource.SetMute(IsSoundOff(engine));
  StartRoutine(PlayAudioSequentially());
}

void SoundManager::NormalHitSoundOn() {
  Play(engine.random.Int(0, 1) == 0 ? "sfx/normal_hit_0" : "sfx/normal_hit_1", 1.5f);
}

void SoundManager::Play(std::string_view clip, float volumeScale) {
  sfxSource.PlayOneShot(engine.assets.GetSound(clip), volumeScale);
}

void SoundManager::PlayAlone(std::string_view clip, float volumeScale, bool& sounding) {
  if (sounding) return;
  Play(clip, volumeScale);
  StartRoutine(WaitSound(engine.assets.GetSound(clip).seconds, &sounding));
}

Routine SoundManager::WaitSound(float seconds, bool* sounding) {
  *sounding = true;
  co_await Seconds(seconds);
  *sounding = false;
}

Routine SoundManager::PlayAudioSequentially() {
  std::vector<const SoundClip*> bgmSound;
  for (const auto& [name, clip] : engine.assets.Sounds()) {
    if (name.starts_with("music/")) bgmSound.push_back(&clip);
  }
  while (!bgmSound.empty()) {
    co_await NextFrame();
    if (bgmSource.IsPlaying()) continue;
    bgmSource.PlayMusic(*bgmSound[engine.random.Int(0, static_cast<int>(bgmSound.size()) - 1)]);
  }
}

}  // namespace hasol
