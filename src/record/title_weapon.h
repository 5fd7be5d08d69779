// Drives the title scene: the general's opening stroke, the start button and the loading bar.
#pragma once

#include "platform/behaviour.h"

namespace hasol {

class Animator;
class AudioSource;
class Image;
struct SoundClip;

class TitleWeapon : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void Start() override;
  void ButtonStart();

  struct View {
    Node *titleButton, *startButton, *slider, *title;
    Image* loadingSlider;
    Animator* anim;
    AudioSource* audioSource;
    const SoundClip* startSfx;
  } view{};

 private:
  /// The moment at which the opening stroke lands.
  void StartWeapon();
  Routine LoadScene();
};

}  // namespace hasol
