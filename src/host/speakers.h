// Where the game's sounds go: to the sound card, or nowhere.
#pragma once

#include <memory>

#include "platform/devices.h"

namespace hasol {

class SilentSpeaker final : public Speaker {
 public:
  void PlayEffect(const SoundClip& /*clip*/, float /*volume*/) override {}
  void PlayMusic(const SoundClip& /*clip*/) override {}
  void SetMusicVolume(float /*volume*/) override {}
};

/// The sound card, which a process may open once at a time; a silent speaker if there is none.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace hasol
