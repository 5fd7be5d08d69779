#include "record/login_manager.h"

#include <optional>

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/nickname.h"
#include "platform/numbers.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

constexpr float kIntroSeconds = 20;

/// What the player is told of a name that no one may take.
Notice NoticeOf(NicknameFault fault) {
  switch (fault) {
    case NicknameFault::Empty:
      return Notice::NicknameEmpty;
    case NicknameFault::TooLong:
      return Notice::NicknameTooLong;
    case NicknameFault::Marks:
      return Notice::NicknameMarks;
    case NicknameFault::Scripts:
      return Notice::NicknameScripts;
    case NicknameFault::None:
    case NicknameFault::Unfit:
      break;
  }
  return Notice::NicknameInvalid;
}

/// What the player is told of a sign-in that the server turned away. The server's reasons are
/// English sentences; those a player can wait out have a text of their own.
std::string SignInRefusalText(const DbReply& reply) {
  constexpr std::string_view kLater = "\n잠시 후 다시 시도해 주세요.";
  if (reply.status == DbReply::Status::Failed) {
    if (reply.error.starts_with("too many new accounts")) {
      return std::string("이 주소에서 새 계정을 너무 많이 만들었습니다.").append(kLater);
    }
    if (reply.error.find("disk is full") != std::string::npos) {
      return std::string("서버의 저장 공간이 가득 찼습니다.").append(kLater);
    }
  }
  return std::string("서버가 접속을 받아들이지 않았습니다.").append(kLater);
}

}  // namespace

void LoginManager::Start() {
  engine.system.KeepScreenAwake();
  view.loadingPanel->Show();
  SetLoadingPlayer();
  CheckGameVersion();
}

void LoginManager::ShowStatus(std::string text) { view.debugTxt->SetText(std::move(text)); }

void LoginManager::SetLoadingPlayer() {
  const bool isHero = engine.random.Int(1, 2) == 1;
  const int index = engine.random.Int(0, (isHero ? kHeroCount : kMagicCount) - 1);
  tempPlayer = &engine.templates.Instantiate((isHero ? "Hero_" : "Magic_") + std::to_string(index),
                                             *view.loadingPanel);
  tempPlayer->SetPosition({0, 45});
  tempPlayer->SetScale(200);
  tempPlayer->Get<Animator>()->Set(Motion::Move, 2);
}

void LoginManager::CheckGameVersion() {
  engine.backend.Read("Version", [this](const DbReply& reply) {
    if (!reply.Ok()) return;
    if (reply.value.Child("current_version").Text() != Engine::ApplicationVersion()) {
      tempPlayer->Hide();
      view.versionPanel->Show();
      return;
    }
    ShowStatus("버전을 확인 중 입니다.");
    StartGoogleLogin();
  });
}

void LoginManager::StartGoogleLogin() {
  engine.backend.Authenticate([this](const std::optional<std::string>& authCode) {
    if (!authCode) return ShowStatus("구글 로그인에 실패하였습니다.");
    Login(*authCode);
  });
}

void LoginManager::Login(const std::string& authCode) {
  engine.backend.SignIn(authCode, [this](const DbReply& reply) {
    // Cancelled: the game is closing. A server out of reach is waited for by the backend.
    if (reply.status == DbReply::Status::Cancelled) return;
    if (!reply.Ok()) return RefuseSignIn(reply);
    ShowStatus("구글 로그인에 성공하였습니다.");
    userID = reply.value.Text();
    CheckNewUser();
  });
}

void LoginManager::RefuseSignIn(const DbReply& reply) {
  game.soundMgr->NoticeSoundOn();
  tempPlayer->Hide();
  // The line under the panel says where the start stopped; the panel says why.
  ShowStatus("접속하지 못했습니다.");
  view.signInTxt->SetText(SignInRefusalText(reply));
  view.signInPanel->Show();
}

void LoginManager::ButtonRetrySignIn() {
  game.soundMgr->ClickSoundOn();
  view.signInPanel->Hide();
  tempPlayer->Show();
  ShowStatus("다시 접속하는 중입니다.");
  StartGoogleLogin();
}

void LoginManager::CheckNewUser() {
  engine.backend.Read(UserPath("username"), [this](const DbReply& reply) {
    if (reply.status == DbReply::Status::Cancelled) return ShowStatus("데이터 베이스 연동 실패");
    if (!reply.Ok()) return ShowStatus("데이터 베이스 오류");
    ShowStatus("하솔 형님 호출 완료");
    if (!reply.value.Children().empty()) return CheckUserIndex();
    CheckRemovedNickname();
  });
}

void LoginManager::CheckRemovedNickname() {
  // A player with an index but no nickname had his nickname taken away by the operator. He chooses
  // a new one and keeps his account.
  engine.backend.Read(UserPath("userIndex"), [this](const DbReply& reply) {
    if (!reply.Ok()) return ShowStatus("데이터 베이스 오류");
    isRenaming = reply.value.Exists();
    view.loadingPanel->Hide();
    ShowIntro();
  });
}

void LoginManager::CheckUserIndex() {
  engine.backend.Read(UserPath("userIndex"), [this](const DbReply& reply) {
    if (!reply.Ok()) return ShowStatus("데이터 베이스 오류");
    // A nickname without an index is an account whose creation broke off.
    if (!reply.value.Exists()) return CheckUserStamp();
    view.createUserPanel->Hide();
    game.dbMgr->SetDatabase(userID, false);
  });
}

void LoginManager::ButtonOpenStore() {
  game.soundMgr->ClickSoundOn();
  game.uiMgr->OpenLink(engine.settings.storeLink);
}

void LoginManager::ButtonQuit() {
  game.soundMgr->ClickSoundOn();
  engine.Quit();
}

void LoginManager::ShowIntro() {
  view.intro->Show();
  engine.tweens.Type(*view.introTxt, engine.assets.GetProse("intro"), kIntroSeconds,
                     [this] { CloseIntro(); });
}

void LoginManager::CloseIntro() {
  view.intro->Destroy();
  tempPlayer->Hide();
  view.loadingPanel->Show();
  view.createUserPanel->Show();
  view.userNameInput->Focus();
  if (isRenaming) ShowStatus("운영자가 닉네임을 지웠습니다. 새 닉네임을 정해 주십시오.");
}

void LoginManager::ButtonCreateUser() {
  if (!view.createButton->IsInteractable()) return;  // Enter was pressed twice.
  game.soundMgr->ClickSoundOn();
  // A keyboard may give a Hangul syllable or an accented letter in its parts; the service takes
  // only the composed form, and the player sees the name as it is stored.
  const std::string name = NormalizeNickname(view.userNameInput->Text());
  if (name != view.userNameInput->Text()) view.userNameInput->SetText(name);
  if (const NicknameFault fault = NicknameFaultOf(name); fault != NicknameFault::None) {
    return game.uiMgr->ShowNotice(NoticeOf(fault));
  }
  // The service may keep more words than these, and refuses them as a name that is taken.
  if (IsReservedNickname(name, DefaultReservedNicknames())) {
    return game.uiMgr->ShowNotice(Notice::NicknameReserved);
  }

  view.createButton->SetInteractable(false);
  ShowStatus("닉네임을 생성 중 입니다. 잠시만 기다려주세요!");
  engine.backend.Read("users", [this, name](const DbReply& reply) {
    if (reply.status == DbReply::Status::Cancelled) return;
    if (!reply.Ok()) return ShowStatus("task faulted");
    // His own, written by an attempt whose index step failed, is his to claim again.
    // One that only looks like another's is refused as well.
    const std::string look = NicknameLook(name);
    std::optional<Notice> refusal;
    for (const DbChild& user : reply.value.Children()) {
      const std::string held = user.value.Child("username/name").Text();
      if (user.key == userID || NicknameLook(held) != look) continue;
      refusal = held == name ? Notice::NicknameTaken : Notice::NicknameLookalike;
      if (held == name) break;
    }
    refusal ? RefuseTakenNickname(*refusal) : ClaimNickname(name);
  });
}

void LoginManager::ClaimNickname(const std::string& name) {
  // Of two players who pass the test with one name at the same moment, the service refuses one.
  engine.backend.Write(UserPath("username/name"), DbValue(name), [this](const DbReply& reply) {
    if (reply.status == DbReply::Status::Refused) return RefuseTakenNickname();
    if (!reply.Ok()) return ShowStatus("task faulted");
    isRenaming ? CheckUserIndex() : CheckUserStamp();
  });
}

void LoginManager::RefuseTakenNickname(Notice notice) {
  ShowStatus("아이디 중복입니다. 재입력하세요.");
  game.uiMgr->ShowNotice(notice);
  view.createButton->SetInteractable(true);
}

void LoginManager::CheckUserStamp() {
  const auto next = [](const DbValue& last) {
    return DbValue(SaturatingAdd(Parse<std::int64_t>(last.Text()).value_or(0), 1));
  };
  engine.backend.Transact("UserStamp/UserStampVal", next, [this](const DbReply& reply) {
    if (!reply.Ok()) {
      LogError(reply.status == DbReply::Status::Cancelled ? "task IsCanceled" : "task is Faulted");
      ShowStatus("닉네임을 만들지 못했습니다. 다시 시도해 주세요.");
      return view.createButton->SetInteractable(true);
    }
    engine.backend.Write(UserPath("userIndex/index"), reply.value);
    ShowStatus("닉네임 생성 완료");
    view.createUserPanel->Hide();
    game.dbMgr->SetDatabase(userID, true);
  });
}

}  // namespace hasol
