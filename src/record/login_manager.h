// Leads from the loading panel to a known account: the version gate, the sign-in, and for a new
// player the intro, a nickname and a player index. Each step is begun by the reply to the last; a
// step that fails ends the chain and leaves its status on the panel. A sign-in that the server
// turns away says why on a panel of its own, from which the player tries again.
#pragma once

#include <string>

#include "record/managers.h"
#include "record/notices.h"

namespace hasol {

class Button;
struct DbReply;
class InputField;
class Label;

class LoginManager : public Manager {
 public:
  using Manager::Manager;

  void Start() override;
  void ButtonCreateUser();
  // The version panel's two ways on; the sign-in panel's are a new attempt and the same quit.
  void ButtonOpenStore();
  void ButtonQuit();
  void ButtonRetrySignIn();
  /// On the loading panel, for as long as that exists.
  void ShowStatus(std::string text);

  /// Begins a new day if the day counter has risen (online/daily_reset.cpp).
  void CheckSysDate();

  std::string userID;

  /// All of these go with the loading panel when the game starts, the intro when it has been typed.
  struct View {
    Node *loadingPanel, *versionPanel, *signInPanel, *createUserPanel, *intro;
    Label *debugTxt, *signInTxt, *introTxt;
    InputField* userNameInput;
    Button* createButton;
  } view{};

 private:
  void SetLoadingPlayer();
  void CheckGameVersion();
  void StartGoogleLogin();
  void Login(const std::string& authCode);
  void RefuseSignIn(const DbReply& reply);
  void CheckNewUser();
  void CheckUserIndex();
  void CheckRemovedNickname();
  void ShowIntro();
  void CloseIntro();
  void ClaimNickname(const std::string& name);
  /// A name held by another, or one that looks like it.
  void RefuseTakenNickname(Notice notice = Notice::NicknameTaken);
  void CheckUserStamp();
  std::string UserPath(const char* below) const { return "users/" + userID + '/' + below; }

  Node* tempPlayer = nullptr;
  bool isRenaming = false;  ///< He has an index, and only his nickname is missing.
};

}  // namespace hasol
