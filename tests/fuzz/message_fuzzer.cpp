// Plays each input, one message a line, as a connection to a world that another player lives in.
// Beyond not crashing, the service must show the attacker no secret, change nothing that is not
// his, hand the store only what both stores accept, and answer in a form that the game can read. In
// an input, $key stands for the attacker's key, $me for his user id and $victim for the other's.
#include <utf8cpp/utf8.h>

#include <array>
#include <boost/algorithm/string/replace.hpp>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include "service/net/wire.h"
#include "service/tree/json.h"
#include "service/tree/tree.h"
#include "service/world/keys.h"
#include "service/world/service.h"
#include "service/world/upkeep.h"

namespace hasol {
namespace {

using Rows = std::map<std::string, std::string>;

const std::string kKey(64, 'a');
const std::string kMe = UserIdOf(kKey);
const std::string kVictim = UserIdOf(std::string(64, 'b'));
const std::string kVictimName = "other player";
const std::string kSecret = NewKey();

void Require(bool holds, std::string_view rule, std::string_view detail) {
  if (holds) return;
  std::cerr << "broken: " << rule << ": " << detail << '\n';
  std::abort();
}

std::chrono::sys_seconds FixedTime() { return {}; }

class MemoryStore final : public Store {
 public:
  /// Keeps its changes apart in `changes`, where an empty value stands for a removed row.
  MemoryStore(const Rows& base, Rows& changes) : base(base), changes(changes) {}

  std::vector<Row> Load(std::span<const RowRange> ranges) override {
    std::vector<Row> rows;
    for (const auto& [from, to] : ranges) {
      RequireStorable(from);
      Rows found(changes.lower_bound(from), changes.lower_bound(to));
      found.insert(base.lower_bound(from), base.lower_bound(to));
      for (const auto& [path, value] : found) {
        if (!value.empty()) rows.push_back({path, value});
      }
    }
    return rows;
  }

  void Begin() override {}
  void Rollback() noexcept override {}

  void Commit(std::span<const Row> written, std::span<const std::string> removed) override {
    for (const std::string& path : removed) changes[path] = "";
    for (const auto& [path, value] : written) {
      RequireStorable(path + value);
      changes[path] = value;
    }
  }

 private:
  static void RequireStorable(const std::string& text) {
    Require(utf8::is_valid(text) && text.find('\0') == std::string::npos, "storable", text);
  }

  const Rows& base;
  Rows& changes;
};

Rows MakeWorld() {
  const Rows nothing;
  Rows world;
  MemoryStore store(nothing, world);
  FoundWorld(store);
  CountDays(store, KoreanDay(FixedTime()));
  Tree tree(store, Tree::Mode::Write);
  tree.Set({"users", kVictim, "username", "name"}, DbValue(kVictimName));
  tree.Set({"users", kVictim, "user_info", "14_gold"}, DbValue(kSecret));
  tree.Set({"InappInfo", kVictim, "time"}, DbValue(kSecret));
  tree.Set({"WebCoupons", kSecret}, DbValue(std::int64_t{1}));
  tree.Set({"StageRank", "all_rank", kVictim, "storyScore"}, DbValue(std::int64_t{3}));
  tree.Commit();
  return world;
}

void Handle(Service& service, Session& session, Batch batch) {
  Job job{session, std::move(batch)};
  service.Execute(std::array{&job});
  session = job.session;

  std::vector<Piece> tables;
  Watcher watcher;
  for (std::size_t i = 0; i < job.answers.size(); ++i) {
    const Request& request = job.batch.requests[i];
    if (job.answers[i].awaitsTable) {
      tables.push_back(MakePiece(
          ToJson(OrderedBy(service.ReadTable(*ParsePath(request.path)), request.value.Text()))));
    } else if (request.kind == Request::Kind::Subscribe && job.answers[i].Ok()) {
      watcher.Watch(*ParsePath(request.path));
    }
  }
  std::vector<std::string> replies(1);
  for (const Piece& piece : EncodeAnswers(job.answers, tables)) replies[0] += *piece;
  std::vector<PathChange> changes;
  watcher.Look(service, changes);
  for (const PathChange& change : changes) replies.push_back(EncodeChange(change));
  for (const std::string& reply : replies) {
    Require(DecodeServerMessage(reply).has_value(), "readable reply", reply);
    Require(reply.find(kSecret) == std::string::npos, "secret kept", reply);
  }
}

bool MayChange(const Path& path, const std::string& value, const std::string& userId) {
  if (IsWithin(path, {"_revisions"})) return true;
  if (IsWithin(path, {"UserStamp"})) return value == "37";
  if (IsWithin(path, {"Chat"})) return value.find(">]" + kVictimName) == std::string::npos;
  if (IsWithin(path, {"users", "*", "username"}) && value == '"' + kVictimName + '"') return false;
  return IsWithin(path, {"PvpUsers", "37"}) || IsWithin(path, {"*", userId}) ||
         IsWithin(path, {"*", "*", userId});
}

void Play(std::string input) {
  boost::replace_all(input, "$key", kKey);
  boost::replace_all(input, "$me", kMe);
  boost::replace_all(input, "$victim", kVictim);

  static const Rows kWorld = MakeWorld();
  Rows changes;
  Service service(std::make_unique<MemoryStore>(kWorld, changes), FixedTime);
  Session session;
  std::istringstream lines(input);
  for (std::string line; std::getline(lines, line);) {
    if (std::optional<Batch> batch = DecodeBatch(line)) Handle(service, session, std::move(*batch));
  }
  for (const auto& [row, value] : changes) {
    // A row's path has two slashes more than the longest path that can be parsed.
    const Path path = ParsePath(row.substr(1, row.size() - 2)).value();
    Require(MayChange(path, value, session.userId), "only his own", row + " = " + value);
  }
}

}  // namespace
}  // namespace hasol

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  hasol::Play(std::string(data, size));
  return 0;
}
