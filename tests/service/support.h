// What the service's tests share: a folder, a program and a database that clean up after
// themselves, and a game's side of the
// `Backend` with every reply waited for.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "service/open.h"
#include "service/tree/store.h"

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

/// A program run by the shell, and killed if it is still running at the end.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  ~Process();

  /// Of standard output, without the line break.
  std::string ReadLine();
  /// Sends the signal, if any, and returns the exit status; -1 if a signal ended the program.
  int Finish(int signal = 0);
  int Id() const { return id; }

 private:
  std::FILE* output;
  int id = 0;
};

/// A new, empty database: in the PostgreSQL that HASOL_TEST_POSTGRES names, or else in SQLite.
class TestDatabase {
 public:
  TestDatabase();

  std::unique_ptr<Store> Open() const;
  /// What tells hasol-server and hasol-admin to use it.
  std::string Option() const;
  /// Stops PostgreSQL without warning and starts it again.
  void Crash() const;
  bool IsPostgres() const { return !postgresUrl.empty(); }

 private:
  TempFolder folder;
  std::string postgresUrl;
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
  /// Publishes a whole duel snapshot and lists him in class 1, as the game does once he has opened
  /// the duel screen and beaten a boss. After `Join`.
  void EnterDuels();

  std::string Record(const std::string& key) const { return "users/" + id + "/user_info/" + key; }

  std::unique_ptr<ServiceBackend> backend;
  std::string id;
  std::string name;
};

}  // namespace service_test
}  // namespace hasol
