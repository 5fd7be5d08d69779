// Plays effects, or one tune at a time, at its own volume. Whether a tune is still playing is told
// by the clock, so the game behaves the same without a sound device.
#pragma once

#include "platform/assets.h"
#include "platform/node.h"

namespace hasol {

class AudioSource final : public Component {
 public:
  using Component::Component;

  float Volume() const { return volume; }
  void SetVolume(float newVolume);
  void SetMute(bool on);

  void PlayOneShot(const SoundClip& clip, float volumeScale);
  void PlayMusic(const SoundClip& clip);
  bool IsPlaying() const;

 private:
  float Loudness() const { return muted ? 0 : std::clamp(volume, 0.0f, 1.0f); }

  float volume = 1;
  bool muted = false;
  double musicEnd = 0;  ///< In real time.
};

}  // namespace hasol
