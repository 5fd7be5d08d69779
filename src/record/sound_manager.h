// The game's one sound bank: each effect at its fixed loudness, and music picked at random.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "record/managers.h"

namespace hasol {

class AudioSource;
struct SoundClip;

class SoundManager : public Manager {
 public:
  SoundManager(Node& node, const Managers& game);

  void Start() override;

  // These four are not played again while they still sound.
  void ClickSoundOn() {
    if (!buttonSoundsHeld) PlayAlone(uiClickSound, 3, isClickSound, WaitClickSound());
  }
  void RewardSoundOn() { PlayAlone(rewardSound, 3, isRewardSound, WaitRewardSound()); }
  void NoticeSoundOn() { PlayAlone(noticeSound, 2, isNoticeSound, WaitNoticeSound()); }
  void LvUpSoundOn() { PlayAlone(lvUpSound, 2, isLvUpSound, WaitSound()); }

  void CloseSoundOn() {
    if (!buttonSoundsHeld) Play(uiCloseSound, 3);
  }
  void MatchSoundOn() { Play(matchSound, 2); }
  void CrowdSoundOn() { Play(crowdSound, 2); }
  void GetCoinSoundOn() { Play(getCoinSound, 2); }
  void NormalHitSoundOn();
  void CriticalHitSoundOn() { Play(criticalHitSound, 2); }
  void VoiceNormalSoundOn() { Play(voiceNormalSound, 0.75f); }
  void VoiceCriticalSoundOn() { Play(voiceCriticalSound, 0.85f); }
  void GachaNormalSoundOn() { Play(gachaNormalSound, 2); }
  void GachaSpecialSoundOn() { Play(gachaSpecialSound, 2); }
  void EquipSoundOn() { Play(equipSound, 2); }
  void CastleHitSoundOn() { Play(castleHitSound, 1); }
  void CastleBreakSoundOn() { Play(castleBreakSound, 1.5f); }

  /// Runs what a button does without the click or close that the button makes.
  void WithoutButtonSounds(const std::function<void()>& action);

  AudioSource& sfxSource;
  AudioSource& bgmSource;

 private:
  const SoundClip& Effect(const std::string& name) const;
  void Play(const SoundClip& clip, float volumeScale);
  /// Unless it is `sounding`, plays the clip and starts `wait`.
  void PlayAlone(const SoundClip& clip, float volumeScale, bool sounding, Routine wait);
  Routine WaitClickSound() { return MarkWhileItSounds(&uiClickSound, &isClickSound); }
  Routine WaitRewardSound() { return MarkWhileItSounds(&rewardSound, &isRewardSound); }
  Routine WaitNoticeSound() { return MarkWhileItSounds(&noticeSound, &isNoticeSound); }
  Routine WaitSound() { return MarkWhileItSounds(&lvUpSound, &isLvUpSound); }
  static Routine MarkWhileItSounds(const SoundClip* clip, bool* sounding);
  Routine PlayAudioSequentially();

  // Looked up with the scene, so that a missing one is named at the start and not in mid-game.
  const SoundClip& uiClickSound = Effect("click");
  const SoundClip& uiCloseSound = Effect("close");
  const SoundClip& rewardSound = Effect("reward");
  const SoundClip& noticeSound = Effect("notice");
  const SoundClip& lvUpSound = Effect("level_up");
  const SoundClip& matchSound = Effect("match");
  const SoundClip& crowdSound = Effect("crowd");
  const SoundClip& getCoinSound = Effect("coin");
  const SoundClip& criticalHitSound = Effect("critical_hit");
  const SoundClip& voiceNormalSound = Effect("voice_normal");
  const SoundClip& voiceCriticalSound = Effect("voice_critical");
  const SoundClip& gachaNormalSound = Effect("gacha_normal");
  const SoundClip& gachaSpecialSound = Effect("gacha_special");
  const SoundClip& equipSound = Effect("equip");
  const SoundClip& castleHitSound = Effect("castle_hit");
  const SoundClip& castleBreakSound = Effect("castle_break");
  std::array<const SoundClip*, 2> normalHitSound{&Effect("normal_hit_0"), &Effect("normal_hit_1")};

  bool isClickSound = false, isRewardSound = false, isNoticeSound = false, isLvUpSound = false;
  bool buttonSoundsHeld = false;
};

/// Whether the local settings mute everything.
bool IsSoundOff(const Engine& engine);

}  // namespace hasol
