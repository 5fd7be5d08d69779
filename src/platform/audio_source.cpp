/*
 * Passes effects and music to the engine's speaker at a loudness made from volume and mute.
 */
#include "platform/audio_source.h"

#include "platform/engine.h"

namespace hasol {

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  // Once its tune has ended, this source leaves the speaker's music volume alone.
  if (IsPlaying()) engine.speaker.SetMusicVolume(Loudness());
}

void AudioSource::SetMute(bool on) {
  muted = on;
  // Applies the new loudness at once; `volume` itself survives muting.
  SetVolume(volume);
}

void AudioSource::PlayOneShot(const SoundClip& clip, float volumeScale) {
  if (Loudness() > 0) engine.speaker.PlayEffect(clip, Loudness() * volumeScale);
}

void AudioSource::PlayMusic(const SoundClip& clip) {
  musicEnd = engine.time.realNow + clip.seconds;
  engine.speaker.SetMusicVolume(Loudness());
  engine.speaker.PlayMusic(clip);
}

bool AudioSource::IsPlaying() const { return engine.time.realNow < musicEnd; }

}  // namespace hasol
