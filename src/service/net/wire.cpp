/*
 * Turns batches of requests, their answers and path changes into JSON text and back. Batches pass
 * through one encoder and one decoder; answers and changes have an encoder each but share a
 * decoder, which tells them apart by their members. Encoding appends text piece by piece, while
 * decoding parses the whole message into a `DbValue` tree and then checks it. Both directions use
 * the same two name tables, so a spelling changed there changes for both.
 */
#include "service/net/wire.h"

#include <algorithm>
#include <array>
#include <utility>

#include "service/tree/json.h"

namespace hasol {
namespace {

using Kind = Request::Kind;
using Outcome = Answer::Outcome;

// Two bytes of a message can be a value, which takes fifty times as much once it is parsed.
constexpr std::size_t kMaxBatchValues = 8 * kMaxBatchRequests;

template <typename Enum, std::size_t kCount>
struct Names {
  using Entry = std::pair<Enum, std::string_view>;
  std::array<Entry, kCount> entries;

  // The result of the search is used unchecked, so each enumerator that can be encoded needs its
  // entry in the table.
  std::string_view Of(Enum value) const {
    return std::ranges::find(entries, value, &Entry::first)->second;
  }
  // A name without an entry gives nothing, on which the decoders turn down the whole message.
  std::optional<Enum> Find(const DbValue& name) const {
    const auto entry = std::ranges::find(entries, name.Text(), &Entry::second);
    return entry == entries.end() ? std::nullopt : std::optional(entry->first);
  }
};

constexpr Names<Kind, 7> kKinds{{{{Kind::SignIn, "signIn"},
                                  {Kind::Read, "read"},
                                  {Kind::Write, "write"},
                                  {Kind::Merge, "merge"},
                                  {Kind::Swap, "swap"},
                                  {Kind::Subscribe, "subscribe"},
                                  {Kind::Get, "get"}}}};
constexpr Names<Outcome, 4> kOutcomes{{{{Outcome::Ok, "ok"},
                                        {Outcome::Refused, "refused"},
                                        {Outcome::Failed, "failed"},
                                        {Outcome::Conflict, "conflict"}}}};

// Writes its own leading comma, so the object must already hold a member. An absent value is left
// out altogether. The name goes in unescaped.
void AppendMember(std::string& json, std::string_view name, const DbValue& value) {
  if (!value.Exists()) return;
  json.append(",\"").append(name).append("\":");
  AppendJson(json, value);
}

}  // namespace

Piece MakePiece(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

std::string EncodeBatch(const Batch& batch) {
  std::string json = R"({"batch":)" + std::to_string(batch.number) + R"(,"requests":[)";
  std::string_view separator;
  for (const Request& request : batch.requests) {
    // The exchange yields the empty separator for the first request and a comma for each later
    // one.
    json.append(std::exchange(separator, ",")).append(R"({"op":")");
    json.append(kKinds.Of(request.kind)).append(R"(","path":)");
    AppendJsonString(json, request.path);
    AppendMember(json, "value", request.value);
    AppendMember(json, "expected", request.expected);
    json += '}';
  }
  return json.append("]}");
}

std::optional<Batch> DecodeBatch(std::string_view message) {
  // Checked before parsing, so that an oversized message costs no parse.
  if (message.size() > kMaxBatchBytes) return std::nullopt;
  // A failed parse becomes an absent value, which has no batch number and so falls at the check
  // below.
  const DbValue json = ParseJson(message, kMaxBatchValues).value_or(DbValue());
  const auto* number = std::get_if<std::int64_t>(&json.Child("batch").AsLeaf());
  const std::vector<DbChild>& requests = json.Child("requests").Children();
  if (!number || *number < 1 || requests.empty() || requests.size() > kMaxBatchRequests) {
    return std::nullopt;
  }
  Batch batch{*number};
  for (const auto& [position, request] : requests) {
    const std::optional<Kind> kind = kKinds.Find(request.Child("op"));
    const auto* path = std::get_if<std::string>(&request.Child("path").AsLeaf());
    if (!kind || !path) return std::nullopt;
    batch.requests.push_back({*kind, *path, request.Child("value"), request.Child("expected")});
  }
  return batch;
}

// With two answers, of which the first awaits a table, the pieces are
// `{"answers":[{"status":"ok","value":`, the table itself, and `},{"status":"ok"}]}`. The table's
// piece is shared, not copied.
Message EncodeAnswers(std::span<const Answer> answers, std::span<const Piece> tables) {
  Message message;
  std::string json = R"({"answers":[)";
  std::string_view separator;
  auto table = tables.begin();
  for (const Answer& answer : answers) {
    json.append(std::exchange(separator, ",")).append(R"({"status":")");
    json.append(kOutcomes.Of(answer.outcome)).append(1, '"');
    AppendMember(json, "value", answer.value);
    if (answer.awaitsTable) {
      message.push_back(MakePiece(std::exchange(json, {}) + R"(,"value":)"));
      // Taken in order and unchecked: `tables` needs one piece for each answer that awaits one.
      message.push_back(*table++);
    }
    json += '}';
  }
  message.push_back(MakePiece(std::move(json) + "]}"));
  return message;
}

std::string EncodeChange(const PathChange& change) {
  std::string json = R"({"changed":)";
  AppendJsonString(json, change.path);
  AppendMember(json, "value", change.value);
  return json.append(1, '}');
}

std::optional<ServerMessage> DecodeServerMessage(std::string_view message) {
  const DbValue json = ParseJson(message).value_or(DbValue());
  // A change without a value keeps an absent one, as `EncodeChange` leaves it out.
  if (const DbValue& path = json.Child("changed"); path.Exists()) {
    return PathChange{path.Text(), json.Child("value")};
  }
  std::vector<Answer> answers;
  for (const auto& [position, answer] : json.Child("answers").Children()) {
    const std::optional<Outcome> outcome = kOutcomes.Find(answer.Child("status"));
    if (!outcome) return std::nullopt;
    answers.push_back({*outcome, answer.Child("value")});
  }
  // Text that is not JSON ends here too, as it yields no answers.
  if (answers.empty()) return std::nullopt;
  return answers;
}

}  // namespace hasol
