// Stands between a game and its service, and lets a test break what the service never does.
//
//   Faults faults{.webBody = "Bad Gateway"};
//   options.interpose = Suffering(faults);
#pragma once

#include <memory>
#include <utility>

#include "platform/backend.h"

namespace hasol {

/// May be changed while the game runs.
struct Faults {
  std::optional<std::string> failedRead;  ///< Reads of exactly this path fail.
  bool webIsDown = false;
  std::optional<std::string> webBody;        ///< What every web request gets instead of its answer.
  bool failedTransact = false;               ///< Every transaction fails.
  std::optional<std::string> refusedSignIn;  ///< Every sign-in is refused for this reason.
};

class FaultyBackend final : public Backend {
 public:
  FaultyBackend(Backend& service, const Faults& faults) : service(service), faults(faults) {}

  void Read(const std::string& path, OnReply done) override {
    service.Read(path, MayFail(path, done));
  }
  void ReadOrdered(const std::string& path, const std::string& key, OnReply done) override {
    service.ReadOrdered(path, key, MayFail(path, done));
  }
  void Get(const std::string& target,
           std::function<void(std::optional<std::string>)> done) override {
    service.Get(target, [this, done](const std::optional<std::string>& body) {
      done(faults.webIsDown ? std::nullopt : faults.webBody ? faults.webBody : body);
    });
  }

  void Authenticate(std::function<void(std::optional<std::string>)> done) override {
    service.Authenticate(done);
  }
  void SignIn(const std::string& code, OnReply done) override {
    if (faults.refusedSignIn) return done({DbReply::Status::Failed, {}, *faults.refusedSignIn});
    service.SignIn(code, done);
  }
  void Write(const std::string& path, DbValue value, OnReply done) override {
    service.Write(path, value, done);
  }
  void Merge(const std::string& path, DbValue children, OnReply done) override {
    service.Merge(path, children, done);
  }
  void Transact(const std::string& path, Change change, OnReply done) override {
    if (faults.failedTransact) return done({DbReply::Status::Failed, {}, "broken"});
    service.Transact(path, change, done);
  }
  void Subscribe(const std::string& path, std::function<void(const DbValue&)> changed) override {
    service.Subscribe(path, changed);
  }
  bool Reachable() const override { return service.Reachable(); }
  void StopWriting() override { service.StopWriting(); }
  void Poll() override { service.Poll(); }
  void Commit() override { service.Commit(); }
  bool Close() override { return service.Close(); }

 private:
  OnReply MayFail(const std::string& path, const OnReply& done) const {
    return [this, path, done](const DbReply& reply) {
      done(path == faults.failedRead ? DbReply{DbReply::Status::Failed, {}, "broken"} : reply);
    };
  }

  Backend& service;
  const Faults& faults;
};

/// For `DriverOptions::interpose`. `faults` outlives the game.
inline auto Suffering(const Faults& faults) {
  return [&faults](Backend& service) { return std::make_unique<FaultyBackend>(service, faults); };
}

}  // namespace hasol
