/*
 * Registers the game's scenes by name, each with the function that builds it, and then loads the
 * title. Building the title creates a TitleWeapon and fills its view with the nodes and sounds it
 * works on, ending with a check for fields left unset. The loader scene is just a full-screen
 * black cover, handed to a SceneLoader that fades or shows it.
 */
#include "scenes/boot.h"

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "record/scene_loader.h"
#include "record/setting_manager.h"
#include "record/sound_manager.h"
#include "record/title_weapon.h"
#include "scenes/main_scene.h"
#include "scenes/view_check.h"

namespace hasol {
namespace {

void BuildTitle(const Scene& scene) {
  Node& canvas = *scene.canvas;
  TitleWeapon& title = canvas.Add<TitleWeapon>();
  TitleWeapon::View& view = title.view;
  // Both the button and the tap area over the picture hold this action, which refers to the
  // component on the canvas, so that component has to live as long as they do.
  const Action start = [&title] { title.ButtonStart(); };

  AddGround(canvas, "background", kScreen, "title/background");
  Node& general = canvas.AddChild("general", {350, 790});
  general.SetScale(330);
  view.anim = &general.Add<Animator>("Player_3");

  view.title = &AddPicture(canvas, "title", {80, 150, 560, 280}, "title/logo").node;
  // The whole picture starts the game too.
  view.titleButton = &AddTapArea(canvas, "titleButton", {0, 0, 720, 1040}, start).node;
  Button& button =
      AddButton(canvas, "startButton", {210, 1070, 300, 88}, "게임 시작", ButtonLook::Gold, start);
  CaptionOf(button).SetStyle(Bold(32, kInk));
  view.startButton = &button.node;
  view.slider = &AddBar(canvas, "slider", {110, 1100, 500, 28}, kTrim).node;
  view.loadingSlider = view.slider->Find("fill")->Get<Image>();
  // The loop dereferences all four pointers, so it has to follow their assignments.
  for (Node* later : {view.title, view.titleButton, view.startButton, view.slider}) later->Hide();

  view.startSfx = &canvas.engine.assets.GetSound("sfx/start");
  view.audioSource = &canvas.Add<AudioSource>();
  view.audioSource->SetVolume(SettingManager::EffectVolume(canvas.engine));
  view.audioSource->SetMute(IsSoundOff(canvas.engine));
  // This comes last because a field assigned after the check would still be reported as unset.
  RequireWired(FindUnset(view, "TitleWeapon::view", {}));
}

void BuildLoader(const Scene& scene) {
  scene.canvas->Add<SceneLoader>(AddCover(*scene.canvas, "fadeCg", kScreen, kBlack));
}

}  // namespace

void Boot(Engine& engine) {
  // The definitions precede the load, so that the title's builder is known when its scene is
  // requested.
  engine.scenes.Define(kTitleScene, BuildTitle);
  engine.scenes.Define(kLoaderScene, BuildLoader);
  engine.scenes.Define(kMainScene, BuildMainScene);
  engine.scenes.Load(kTitleScene, LoadMode::Single);
}

}  // namespace hasol
