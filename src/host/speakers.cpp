/*
 * Plays clips through SDL_mixer, or stays silent if the sound device cannot be opened. Effects are
 * loaded at first use, kept by name and spread over a fixed number of voices, while music has a
 * stream of its own. Effects are amplified on loading and turned down on playing, which allows
 * volumes above 1; Limit then tames the finished mix.
 */
#include "host/speakers.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <span>

#include "host/sdl.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace hasol {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  ///< 23 ms.
constexpr int kVoices = 16;
constexpr int kAnyVoice = -1;
/// The mixer can only turn a sound down, so effects are kept this much louder than recorded.
constexpr float kLoudestEffect = 3;
/// Samples beyond this are bent towards full scale instead of being cut off there.
constexpr float kLimiterKnee = 0.8f;

// `count` is in bytes: 4096 of them are 1024 samples.
std::span<float> Samples(Uint8* bytes, std::size_t count) {
  return {reinterpret_cast<float*>(bytes), count / sizeof(float)};
}

int MixerVolume(float share) {
  // Rounded up so that a faint sound is not lost: 0.001 gives 1 rather than 0.
  return static_cast<int>(std::ceil(std::clamp(share, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void Limit(void* /*context*/, Uint8* bytes, int count) {
  constexpr float kHeadroom = 1 - kLimiterKnee;
  for (float& sample : Samples(bytes, count)) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess <= 0) continue;
    // A sample of 1.0 exceeds the knee by 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95.
    sample = std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
  }
}

class SoundCard final : public Speaker {
 public:
  SoundCard() {
    // The final 0 allows no other format, as Samples depends on floats.
    Check(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0),
          "open the sound device");
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(Limit, nullptr);
  }

  ~SoundCard() override {
    // Music and effects must be freed before the mixer closes; left to the members' own
    // destructors, they would go after it.
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  void PlayEffect(const SoundClip& clip, float volume) override {
    Mix_Chunk* effect = volume > 0 ? Effect(clip) : nullptr;
    if (effect == nullptr) return;
    int voice = Mix_GroupAvailable(kAnyVoice);
    // With all voices busy the oldest is cut off. Should they have ended since the line above,
    // there is no oldest and voice 0 is used.
    if (voice < 0) voice = std::max(0, Mix_GroupOldest(kAnyVoice));
    // Volume 1 plays at 43 of 128, and 3 at full.
    Mix_Volume(voice, MixerVolume(volume / kLoudestEffect));
    Mix_PlayChannel(voice, effect, 0);
  }

  void PlayMusic(const SoundClip& clip) override {
    music.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!music || Mix_PlayMusic(music.get(), 0) < 0) ReportUnplayable(clip);
  }

  void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

 private:
  static void ReportUnplayable(const SoundClip& clip) {
    LogError(fmt::format("cannot play {}: {}", clip.file.string(), SDL_GetError()));
  }

  Mix_Chunk* Effect(const SoundClip& clip) {
    const auto [entry, isNew] = effects.try_emplace(clip.name);
    auto& effect = entry->second;
    // A clip that failed to load stays as a null entry, so it is reported once and not tried
    // again.
    if (!isNew) return effect.get();
    effect.reset(Mix_LoadWAV(clip.file.c_str()));
    if (effect) {
      for (float& sample : Samples(effect->abuf, effect->alen)) sample *= kLoudestEffect;
    } else {
      ReportUnplayable(clip);
    }
    return effect.get();
  }

  // Declared first so that it ends last, and is shut down even if the constructor throws.
  Subsystem audio{SDL_INIT_AUDIO, "open the sound device"};
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
  Owned<Mix_Music, Mix_FreeMusic> music;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
  try {
    return std::make_unique<SoundCard>();
  } catch (const std::runtime_error& error) {
    LogError(fmt::format("playing silently ({})", error.what()));
    return std::make_unique<SilentSpeaker>();
  }
}

}  // namespace hasol
