// An engine with no game in it, on devices that do nothing and a font whose characters are all one
// size wide.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "service/open.h"
#include "support/temporary_folder.h"

namespace hasol {

struct NoDevices : Fonts, Speaker, System {
  bool Has(Typeface, char32_t) override { return true; }
  float Advance(Typeface, char32_t) override { return 1; }
  void PlayEffect(const SoundClip&, float) override {}
  void PlayMusic(const SoundClip&) override {}
  void SetMusicVolume(float) override {}
  bool OpenLink(const std::string&) override { return false; }
  void SetFullScreen(bool) override {}
  void KeepScreenAwake() override {}
};

class BareEngine : public testing::Test {
 protected:
  void Run(float seconds) {
    for (int i = 0; i < std::lround(seconds / Engine::kFrameSeconds); ++i) engine.Frame();
  }

  TemporaryFolder folder;
  Assets assets{Assets::DefaultFolder()};
  NoDevices devices;
  std::unique_ptr<Backend> backend = OpenBackend({.dataFolder = folder.Path(), .lockstep = true});
  Engine engine{{assets, devices, devices, devices, *backend}};
};

}  // namespace hasol
