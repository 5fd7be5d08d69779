// What covers the main screen until the game starts: the loading panel, the version gate, the
// refused sign-in, the intro and the nickname.

#include "platform/engine.h"
#include "platform/nickname.h"
#include "record/game_manager.h"
#include "record/login_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

Node& AddBackdrop(Node& layer, std::string name, float brightness) {
  Node& backdrop = AddGround(layer, std::move(name), kScreen, "title/background",
                             {brightness, brightness, brightness});
  backdrop.blocksPointer = true;
  return backdrop;
}

void AddVersionPanel(LoginManager& login, bool hasStore) {
  const Dialog dialog =
      AddDialog(*login.view.loadingPanel, "versionPanel", {600, 340}, "업데이트 안내");
  AddText(*dialog.body, "text", {40, Dialog::kTop, 520, 130},
          "이 버전으로는 접속할 수 없습니다.\n최신 버전으로 업데이트해 주세요.", Regular(24));
  // Without a store page, quitting is the one way on.
  const Rect left{50, 240, 240, 72}, right{310, 240, 240, 72}, middle{180, 240, 240, 72};
  if (hasStore) {
    AddButton(*dialog.body, "storeButton", left, "스토어로 이동", ButtonLook::Gold,
              [&login] { login.ButtonOpenStore(); });
  }
  AddButton(*dialog.body, "quitButton", hasStore ? right : middle, "게임 종료",
            hasStore ? ButtonLook::Dark : ButtonLook::Gold, [&login] { login.ButtonQuit(); });
  login.view.versionPanel = dialog.root;
}

// Says why the server turned the sign-in away; the player tries again when he likes, or quits.
void AddSignInPanel(LoginManager& login) {
  const Dialog dialog = AddDialog(*login.view.loadingPanel, "signInPanel", {600, 340}, "접속 실패");
  login.view.signInTxt =
      &AddText(*dialog.body, "signInTxt", {40, Dialog::kTop, 520, 130}, "", Regular(24));
  AddButton(*dialog.body, "retrySignInButton", {50, 240, 240, 72}, "다시 시도", ButtonLook::Gold,
            [&login] { login.ButtonRetrySignIn(); });
  AddButton(*dialog.body, "quitSignInButton", {310, 240, 240, 72}, "종료", ButtonLook::Dark,
            [&login] { login.ButtonQuit(); });
  login.view.signInPanel = dialog.root;
}

// The notice for an empty, wrong or taken name shows between the field and the button, so that it
// hides neither what was typed nor the way on.
void AddNicknamePanel(LoginManager& login) {
  constexpr float kGap = 12;  // Between the notice and what lies above and below it, in pixels.
  constexpr Rect kField{70, 148, 460, 68};
  constexpr float kBodyTop = kNoticeBox.y - kGap - kField.Bottom();
  constexpr Rect kButton{180, kNoticeBox.Bottom() + kGap - kBodyTop, 240, 72};
  constexpr Vec2 kSize{600, kButton.Bottom() + 40};
  const Dialog dialog =
      AddDialog(*login.view.loadingPanel, "createUserPanel", kSize, "닉네임 만들기");
  dialog.body->SetBox({(kScreenWidth - kSize.x) / 2, kBodyTop, kSize.x, kSize.y});
  dialog.root->Get<Image>()->color.a = 0;  // The status under it stays readable.
  AddText(*dialog.body, "text", {40, Dialog::kTop + 8, 520, 48},
          "천하에 떨칠 이름을 알려 주십시오.", Regular(24));
  const Action create = [&login] { login.ButtonCreateUser(); };
  login.view.userNameInput =
      &AddInput(*dialog.body, "userNameInput", kField, "닉네임 (12자까지)", kMaxNicknameLength);
  login.view.userNameInput->onSubmit = create;
  login.view.createButton =
      &AddButton(*dialog.body, "createButton", kButton, "출진", ButtonLook::Gold, create);
  login.view.createUserPanel = dialog.root;
}

}  // namespace

void BuildLogin(MainScene& scene) {
  LoginManager& login = *scene.game.loginMgr;
  Node& loading = AddBackdrop(*scene.layers.loading, "loadingPanel", 0.35f);
  login.view.loadingPanel = &loading;
  scene.game.gameMgr->view.loadPanel = loading;
  AddPicture(loading, "logo", {160, 170, 400, 200}, "title/logo");
  login.view.debugTxt =
      &AddText(loading, "debugTxt", {30, 860, 660, 90}, "", Plain(Outlined(24, kPaleGold)));
  AddVersionPanel(login, !scene.engine.settings.storeLink.empty());
  AddSignInPanel(login);
  AddNicknamePanel(login);

  Node& intro = AddBackdrop(*scene.layers.loading, "intro", 0.2f);
  intro.Hide();
  TextStyle style = Paragraph(30, kWhite, Align::Centre);
  style.verticalAlign = VerticalAlign::Middle;
  login.view.intro = &intro;
  login.view.introTxt = &AddText(intro, "introTxt", {30, 60, 660, 1160}, "", style);
}

}  // namespace hasol
