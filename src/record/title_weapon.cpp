/*
 * Animation events drive the opening: one reveals the title and buttons, another ends the motion.
 * The start button then swaps the buttons for the loading bar and runs the load.
 */
#include "record/title_weapon.h"

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "record/scene_loader.h"

namespace hasol {

void TitleWeapon::Start() {
  engine.system.SetFullScreen(true);
  view.anim->onEvent = [this](std::string_view event) {
    if (event == "CriAttack") StartWeapon();
    if (event == "CheckCriAttack") view.anim->Set(Motion::Skill, kMotionOff);
  };
  view.anim->Set(Motion::Skill, 0.8f);
}

void TitleWeapon::StartWeapon() {
  view.audioSource->PlayOneShot(*view.startSfx, 2);
  view.title->Show();
  view.titleButton->Show();
  view.startButton->Show();
  engine.tweens.ScaleFrom(*view.title, {1.8f, 1.8f}, 0.5f, Ease::OutExpo);
}

void TitleWeapon::ButtonStart() {
  view.titleButton->Hide();
  view.startButton->Hide();
  view.slider->Show();
  StartRoutine(LoadScene());
}

Routine TitleWeapon::LoadScene() {
  co_await NextFrame();
  const auto load = engine.scenes.LoadAsync(kLoaderScene, LoadMode::Single);
  // The new scene must wait until the bar is full, or it would replace this one midway.
  load->allowActivation = false;
  float& fill = view.loadingSlider->fillAmount;
  for (float t = 0; !load->isDone;) {
    t += co_await NextFrame();
    const bool held = load->progress >= SceneLoad::kHeldProgress;
    fill = std::lerp(fill, held ? 1 : load->progress, std::min(t, 1.0f));
    // Once the bar has caught up, t restarts, so the next stretch eases in from there.
    if (!held && fill >= load->progress) t = 0;
    // At t = 1 std::lerp returns exactly its end value, so this equality is reached.
    if (held && fill == 1) load->allowActivation = true;
  }
}

}  // namespace hasol
