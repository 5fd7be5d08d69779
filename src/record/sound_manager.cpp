/*
 * Plays effects as one-shots on one audio source and music on a second, so an effect does not cut
 * the music off. Start mutes both from the local settings and launches the music routine. Effects
 * that must not overlap themselves go through PlayAlone, which shares a flag per sound with the
 * routine that MarkWhileItSounds runs.
 */
#include "record/sound_manager.h"

#include <utility>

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

const SoundClip& SoundManager::Effect(const std::string& name) const {
  return engine.assets.GetSound("sfx/" + name);
}

// Nested calls work because the previous value is put back, not false, and an action that throws
// restores it too before the exception goes on.
void SoundManager::WithoutButtonSounds(const std::function<void()>& action) {
  const bool held = std::exchange(buttonSoundsHeld, true);
  try {
    action();
  } catch (...) {
    buttonSoundsHeld = held;
    throw;
  }
  buttonSoundsHeld = held;
}

void SoundManager::NormalHitSoundOn() { Play(*normalHitSound[engine.random.Int(0, 1)], 1.5f); }

void SoundManager::Play(const SoundClip& clip, float volumeScale) {
  sfxSource.PlayOneShot(clip, volumeScale);
}

void SoundManager::PlayAlone(const SoundClip& clip, float volumeScale, bool sounding,
                             Routine wait) {
  if (sounding) return;
  Play(clip, volumeScale);
  StartRoutine(std::move(wait));
}

Routine SoundManager::MarkWhileItSounds(const SoundClip* clip, bool* sounding) {
  *sounding = true;
  co_await Seconds(clip->seconds);
  *sounding = false;
}

Routine SoundManager::PlayAudioSequentially() {
  std::vector<const SoundClip*> bgmSound;
  for (const auto& [name, clip] : engine.assets.Sounds()) {
    if (name.starts_with("music/")) bgmSound.push_back(&clip);
  }
  while (!bgmSound.empty()) {
    // Waiting comes before the test, so the `continue` below still gives up the frame instead of
    // spinning.
    co_await NextFrame();
    if (bgmSource.IsPlaying()) continue;
    bgmSource.PlayMusic(*bgmSound[engine.random.Int(0, static_cast<int>(bgmSound.size()) - 1)]);
  }
}

}  // namespace hasol
