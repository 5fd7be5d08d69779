// What the service's tests share: a folder that cleans up after itself, and a game's side of the
// `Backend` with every reply waited for.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "service/open.h"

namespace hasol {

void PrintTo(const DbValue& value, std::ostream* out);

namespace service_test {

DbValue Json(const std::string& json);
DbValue Text(std::string text);

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  std::filesystem::path path;
};

class Player {
 public:
  explicit Player(const BackendOptions& options) : backend(OpenBackend(options)) {}

  /// Plays frames until `done`, and fails the test if that takes far too long.
  void PlayUntil(const std::function<bool()>& done);
  /// Makes a request with the given reply handler, and returns the reply.
  DbReply Await(const std::function<void(Backend::OnReply)>& ask);

  DbReply Read(const std::string& path);
  DbReply Write(const std::string& path, const DbValue& value);
  DbReply Merge(const std::string& path, const DbValue& children);
  DbReply RaiseCounter();
  std::optional<std::string> Get(const std::string& target);

  void SignIn();
  /// Signs in and creates the account as the game does.
  void Join(const std::string& nickname);
  /// Asks for a chat post, without waiting.
  void Post(const std::string& text);

  std::string Record(const std::string& key) const { return "users/" + id + "/user_info/" + key; }

  std::unique_ptr<ServiceBackend> backend;
  std::string id;
  std::string name;
};

}  // namespace service_test
}  // namespace hasol
