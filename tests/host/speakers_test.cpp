/*
 * Plays a test tone through SDL's disk driver, which writes the mixed sound to a file, and
 * compares the loudest recorded sample with the clip's own level. Each test picks its driver by
 * hint before OpenSpeaker runs, and the fixture resets the hint afterwards so that the next test
 * does not inherit it.
 */
#include "host/speakers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "host/sdl.h"
#include "platform/assets.h"
#include "support/temporary_folder.h"

namespace hasol {
namespace {

class SpeakerTest : public testing::Test {
 protected:
  /// Writes a second of sound that stays at a quarter of full scale.
  SpeakerTest() {
    constexpr std::uint32_t kRate = 44100, kBytes = 2 * kRate;
    std::ofstream wave(clip.file, std::ios::binary);
    const auto put = [&](auto... values) {
      (wave.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    wave << "RIFF";
    put(kBytes + 36);
    wave << "WAVEfmt ";
    // The argument types set the field widths: the int and the uint32_t values fill four bytes,
    // each short two.
    put(16, short{1}, short{1}, kRate, kBytes, short{2}, short{16});
    wave << "data";
    put(kBytes);
    for (std::uint32_t i = 0; i < kRate; ++i) put(short{8192});
  }
  ~SpeakerTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  /// The loudest sample that reaches a sound device which writes to a file.
  float Peak(int plays, float volume) {
    const std::filesystem::path recording = folder.Path() / "recording";
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
      // Destroyed at the end of this block, before the recording is read.
      const std::unique_ptr<Speaker> speaker = OpenSpeaker();
      for (int i = 0; i < plays; ++i) speaker->PlayEffect(clip, volume);
      // Counted from the size after the last play, so 32,000 more bytes, or 8,000 float samples,
      // must arrive.
      const std::uintmax_t enough = file_size(recording) + 32'000;
      while (file_size(recording) < enough)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream samples(recording, std::ios::binary);
    float peak = 0;
    for (float sample = 0; samples.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
      peak = std::max(peak, sample);
    }
    return peak;
  }

  // Must be declared before clip, whose path is built from it.
  TemporaryFolder folder;
  SoundClip clip{"sfx/tone", folder.Path() / "tone.wav", 1};
};

TEST_F(SpeakerTest, VolumesAboveOneAmplifyAndACrowdOfEffectsStaysWithinFullScale) {
  // 8192 / 32768 is 0.25, and volume 3 makes it 0.75; without a limit a hundred of those would add
  // up to 75.
  EXPECT_NEAR(Peak(1, 1), 0.25f, 0.01f);
  EXPECT_NEAR(Peak(1, 3), 0.75f, 0.01f);
  EXPECT_NEAR(Peak(100, 3), 1, 0.01f);
}

TEST_F(SpeakerTest, WithoutADeviceTheGamePlaysSilently) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
  EXPECT_NE(dynamic_cast<SilentSpeaker*>(OpenSpeaker().get()), nullptr);
}

}  // namespace
}  // namespace hasol
