// The game's one sound bank: each effect at its fixed loudness, and music picked at random.
#pragma once

#include <string_view>

#include "record/managers.h"

namespace hasol {

class AudioSource;

class SoundManager : public Manager {
 public:
  SoundManager(Node& node, const Managers& game);

  void Start() override;

  // These four are not played again while they still sound.
  void ClickSoundOn() { PlayAlone("sfx/click", 3, isClickSound); }
  void RewardSoundOn() { PlayAlone("sfx/reward", 3, isRewardSound); }
  void NoticeSoundOn() { PlayAlone("sfx/notice", 2, isNoticeSound); }
  void LvUpSoundOn() { PlayAlone("sfx/level_up", 2, isLvUpSound); }

  void CloseSoundOn() { Play("sfx/close", 3); }
  void MatchSoundOn() { Play("sfx/match", 2); }
  void CrowdSoundOn() { Play("sfx/crowd", 2); }
  void GetCoinSoundOn() { Play("sfx/coin", 2); }
  void NormalHitSoundOn();
  void CriticalHitSoundOn() { Play("sfx/critical_hit", 2); }
  void VoiceNormalSoundOn() { Play("sfx/voice_normal", 0.75f); }
  void VoiceCriticalSoundOn() { Play("sfx/voice_critical", 0.85f); }
  void GachaNormalSoundOn() { Play("sfx/gacha_normal", 2); }
  void GachaSpecialSoundOn() { Play("sfx/gacha_special", 2); }
  void EquipSoundOn() { Play("sfx/equip", 2); }
  void CastleHitSoundOn() { Play("sfx/castle_hit", 1); }
  void CastleBreakSoundOn() { Play("sfx/castle_break", 1.5f); }

  AudioSource& sfxSource;
  AudioSource& bgmSource;

 private:
  void Play(std::string_view clip, float volumeScale);
  void PlayAlone(std::string_view clip, float volumeScale, bool& sounding);
  static Routine WaitSound(float seconds, bool* sounding);
  Routine PlayAudioSequentially();

  bool isClickSound = false, isRewardSound = false, isNoticeSound = false, isLvUpSound = false;
};

/// Whether the local settings mute everything.
bool IsSoundOff(const Engine& engine);

}  // namespace hasol
