#include "service/server/postgres_store.h"

#include <libpq-fe.h>

#include <array>
#include <boost/endian/buffers.hpp>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "service/tree/row_cache.h"

namespace hasol {
namespace {

// Every query walks the primary key, whatever the statistics of a young table suggest. A server
// that hangs while it is the writer is thrown out before the others give up waiting for it.
constexpr const char* kSettings = R"(
  SET enable_seqscan = off; SET enable_bitmapscan = off; SET jit = off;
  SET plan_cache_mode = force_generic_plan; SET client_min_messages = error;
  SET idle_in_transaction_session_timeout = '5s'; SET lock_timeout = '8s';
  SELECT set_config('synchronous_commit', 'on', false)
    WHERE current_setting('synchronous_commit') = 'off')";

// Free room in each page lets a row be rewritten without touching the index.
constexpr const char* kCreate = R"(
  CREATE TABLE IF NOT EXISTS hasol_tree (path text COLLATE "C" PRIMARY KEY, value text NOT NULL)
    WITH (fillfactor = 75))";

struct Statement {
  const char* name;
  const char* sql;
};

constexpr Statement kBegin{"begin", "BEGIN ISOLATION LEVEL READ COMMITTED"};
constexpr Statement kCommit{"commit", "COMMIT"};
constexpr Statement kRollback{"rollback", "ROLLBACK"};

// A transaction that may change anything, and check anything, holds the world's lock alone, across
// all servers; since each commits the waiting batches of all its players together, that costs
// little. Those that change only their players' own rows share it, and take turns only on each
// player's claimed row, so that their commits and their waits for the disk overlap. The number
// spells "hasol".
constexpr Statement kLock{"lock", "SELECT pg_advisory_xact_lock(x'6861736f6c'::bigint)"};
constexpr Statement kShareLock{"share_lock",
                               "SELECT pg_advisory_xact_lock_shared(x'6861736f6c'::bigint)"};

constexpr Statement kLoad{"load", R"(
  SELECT found.* FROM unnest($1::text[], $2::text[]) AS wanted (low, high),
    LATERAL (SELECT path, value FROM hasol_tree WHERE path >= low AND path < high ORDER BY path)
      AS found)"};
constexpr Statement kSave{"save", R"(
  WITH removed AS (DELETE FROM hasol_tree WHERE path = ANY ($3::text[]))
  INSERT INTO hasol_tree SELECT * FROM unnest($1::text[], $2::text[])
    ON CONFLICT (path) DO UPDATE SET value = excluded.value)"};

// In the order of the paths, so that two servers that claim the same rows cannot wait for each
// other.
constexpr Statement kClaim{"claim", R"(
  SELECT path FROM hasol_tree WHERE path = ANY ($1::text[]) ORDER BY path FOR NO KEY UPDATE)"};

// Writes the rows given, and removes those named, only if the claimed rows all exist and the rows
// in the ranges are still those given, as a multiset; returns whether it did. It must follow the
// claims in a statement of its own, so that its snapshot sees what they waited for. Both sides are
// compared as arrays sorted by path and value, bytewise: a few rows sort in less time than
// PostgreSQL takes to set up the hash tables of a set difference, which it sizes for a guess of
// hundreds of rows. A plain statement, rather than a function that checks and then writes, spares
// PostgreSQL the function's own statements, each planned and started apart.
constexpr Statement kCheckedSave{"checked_save", R"(
  WITH check_ AS MATERIALIZED (
    SELECT (SELECT count(*) FROM hasol_tree WHERE path = ANY ($1::text[])) = cardinality($1::text[])
      AND (SELECT ARRAY[array_agg(path ORDER BY path, value), array_agg(value ORDER BY path, value)]
             FROM (SELECT found.path COLLATE "C", found.value COLLATE "C"
                     FROM unnest($2::text[], $3::text[]) AS wanted (low, high),
                       LATERAL (SELECT path, value FROM hasol_tree
                                  WHERE path >= low AND path < high) AS found) AS found (path, value))
          IS NOT DISTINCT FROM
          (SELECT ARRAY[array_agg(path ORDER BY path, value), array_agg(value ORDER BY path, value)]
             FROM (SELECT path COLLATE "C", value COLLATE "C"
                     FROM unnest($4::text[], $5::text[]) AS pair (path, value)) AS given (path, value))
      AS unchanged),
  removed AS (
    DELETE FROM hasol_tree WHERE path = ANY ($8::text[]) AND (SELECT unchanged FROM check_)),
  written AS (
    INSERT INTO hasol_tree SELECT * FROM unnest($6::text[], $7::text[])
      WHERE (SELECT unchanged FROM check_)
      ON CONFLICT (path) DO UPDATE SET value = excluded.value)
  SELECT unchanged FROM check_)"};

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

/// Of a result in PostgreSQL's binary form that holds one boolean.
bool IsTrue(const PGresult* result) {
  return PQntuples(result) == 1 && PQgetlength(result, 0, 0) == 1 && *PQgetvalue(result, 0, 0) == 1;
}

/// A text[] parameter in PostgreSQL's binary form, which needs no quoting.
template <typename Item, typename Projection = std::identity>
std::string TextArray(std::span<const Item> items, Projection textOf = {}) {
  constexpr int kDimensions = 1;
  constexpr int kNoNulls = 0;
  constexpr int kTextType = 25;
  constexpr int kFirstIndex = 1;
  std::string bytes;
  const auto add = [&](std::size_t number) {
    const boost::endian::big_uint32_buf_t word(number);
    bytes.append(reinterpret_cast<const char*>(word.data()), sizeof word);
  };
  for (const int field : {kDimensions, kNoNulls, kTextType, int(items.size()), kFirstIndex}) {
    add(field);
  }
  for (const Item& item : items) {
    const std::string& text = std::invoke(textOf, item);
    add(text.size());
    bytes += text;
  }
  return bytes;
}

/// A prepared statement with its text[] parameters, in PostgreSQL's binary form.
struct Call {
  const Statement* statement;
  std::vector<std::string> arrays;
};

/// A transaction waits for the database twice: for its first reading, which its beginning goes out
/// with, and for its commit, which goes out with its writing. One that changes only its players'
/// own rows waits once if it finds all that it reads among the rows kept from earlier transactions:
/// its beginning, a check that those rows are unchanged and its writing go out with its commit.
/// Another server or hasol-admin may have changed them since; then the check fails, nothing is
/// written, and the transaction is carried out again on rows read anew.
class PostgresStore final : public Store {
 public:
  explicit PostgresStore(std::string url) : url(std::move(url)) { Connect(); }

  std::vector<Row> Load(std::span<const RowRange> ranges) override {
    if (claims) {
      std::vector<Row> rows;
      if (std::ranges::all_of(ranges,
                              [&](const RowRange& range) { return kept.Find(range, rows); })) {
        checkedRanges.insert(checkedRanges.end(), ranges.begin(), ranges.end());
        checkedRows.insert(checkedRows.end(), rows.begin(), rows.end());
        return rows;
      }
    }
    Call load{&kLoad, {TextArray(ranges, &RowRange::from), TextArray(ranges, &RowRange::to)}};
    const Result result = opening ? Open(std::move(load)) : Reconnecting([&] {
      return std::move(Trip({&load, 1})[0]);
    });
    std::vector<Row> rows(PQntuples(result.get()));
    for (int i = 0; Row & row : rows) {
      row = {PQgetvalue(result.get(), i, 0), PQgetvalue(result.get(), i, 1)};
      ++i;
    }
    Keep(ranges, rows);
    return rows;
  }

  void Begin() override {
    opening = Opening{};
    claims.reset();
  }

  /// Always true: a claimed row that is missing is found only with the first reading, and then
  /// the transaction begins again as `Begin`'s before that reading is answered.
  bool BeginBeside(std::span<const std::string> claimed) override {
    opening = Opening{true, TextArray(claimed), claimed.size()};
    claims = opening->claims;
    return true;
  }

  bool CommitsSideBySide() const override { return true; }

  void Commit(std::span<const Row> written, std::span<const std::string> removed) override {
    const bool oneTrip = opening && opening->beside;
    if (opening && !oneTrip) Open({});
    std::vector<Call> calls;
    if (oneTrip) {
      opening.reset();
      calls.push_back({&kBegin, {}});
      calls.push_back({&kShareLock, {}});
      calls.push_back({&kClaim, {*claims}});
    }
    const bool checked = oneTrip || !checkedRanges.empty();
    std::vector<std::string> save{TextArray(written, &Row::path), TextArray(written, &Row::value),
                                  TextArray(removed)};
    if (checked) {
      save.insert(save.begin(), {*claims, TextArray<RowRange>(checkedRanges, &RowRange::from),
                                 TextArray<RowRange>(checkedRanges, &RowRange::to),
                                 TextArray<Row>(checkedRows, &Row::path),
                                 TextArray<Row>(checkedRows, &Row::value)});
    }
    calls.push_back({checked ? &kCheckedSave : &kSave, std::move(save)});
    calls.push_back({&kCommit, {}});
    std::vector<Result> results;
    try {
      results = oneTrip ? Reconnecting([&] {
        begun = true;
        return Trip(calls);
      })
                        : Trip(calls);
    } catch (const ServiceError&) {
      // Whether the commit took place is not certain.
      kept.Forget();
      throw;
    }
    // What ends a transaction that has failed is a rollback, whatever it was sent as.
    if (std::string_view(PQcmdStatus(results.back().get())) != "COMMIT") {
      kept.Forget();
      throw ServiceError("PostgreSQL: the transaction was rolled back");
    }
    begun = false;
    EndTransaction();
    if (checked && !IsTrue(results[calls.size() - 2].get())) {
      // Nothing was written; the claims were let go with the commit.
      kept.Forget();
      throw RowsChangedMeanwhile("PostgreSQL: rows changed meanwhile");
    }
    kept.Update(written, removed);
  }

  void Rollback() noexcept override {
    if (begun) PQclear(PQexec(connection.get(), "ROLLBACK"));
    opening.reset();
    begun = false;
    EndTransaction();
  }

 private:
  /// What `Begin` or `BeginBeside` asked for, until it goes out.
  struct Opening {
    bool beside = false;
    std::string claims;
    std::size_t claimCount = 0;
  };

  void Connect() {
    ready = false;
    // The URL comes last, so that it can override the others.
    const char* const keywords[] = {"connect_timeout",
                                    "keepalives_idle",
                                    "tcp_user_timeout",
                                    "application_name",
                                    "dbname",
                                    "client_encoding",
                                    nullptr};
    const char* const values[] = {"5", "5", "10000", "hasol", url.c_str(), "UTF8", nullptr};
    connection.reset(PQconnectdbParams(keywords, values, true));
    if (PQstatus(connection.get()) != CONNECTION_OK) Fail();
    PQsetNoticeProcessor(
        connection.get(), [](void*, const char*) {}, nullptr);
    const std::string_view encoding = PQparameterStatus(connection.get(), "server_encoding");
    if (encoding != "UTF8" && encoding != "SQL_ASCII") {
      throw ServiceError("PostgreSQL: the database's encoding must be UTF8");
    }
    Run(kSettings);
    for (const char* sql : {kBegin.sql, kLock.sql, kCreate, kCommit.sql}) Run(sql);
    for (const Statement& statement :
         {kBegin, kLock, kShareLock, kCommit, kRollback, kLoad, kSave, kClaim, kCheckedSave}) {
      Checked(PQprepare(connection.get(), statement.name, statement.sql, 0, nullptr));
    }
    ready = true;
  }

  /// Sends the beginning that waited, with `then` behind it if it has a statement, and returns the
  /// last result, which is that of `then`.
  Result Open(Call then) {
    const Opening asked = *std::exchange(opening, std::nullopt);
    std::vector<Call> calls{{&kBegin, {}}, {asked.beside ? &kShareLock : &kLock, {}}};
    if (asked.beside) calls.push_back({&kClaim, {asked.claims}});
    if (then.statement) calls.push_back(std::move(then));
    std::vector<Result> results = Reconnecting([&] {
      begun = true;
      return Trip(calls);
    });
    if (asked.beside && !std::cmp_equal(PQntuples(results[2].get()), asked.claimCount)) {
      // A claimed row that is missing leaves nothing to take turns on.
      calls.erase(calls.begin(), calls.begin() + 3);
      calls.insert(calls.begin(), {{&kRollback, {}}, {&kBegin, {}}, {&kLock, {}}});
      results = Trip(calls);
    }
    return std::move(results.back());
  }

  /// Of the rows just read, the ranges that the tree asks for, which ascend within each range.
  void Keep(std::span<const RowRange> ranges, std::span<const Row> rows) {
    std::size_t next = 0;
    for (const RowRange& range : ranges) {
      const std::size_t first = next;
      while (next < rows.size() && rows[next].path >= range.from && rows[next].path < range.to) {
        ++next;
      }
      kept.Keep(range, rows.subspan(first, next - first));
    }
  }

  void EndTransaction() {
    claims.reset();
    checkedRanges.clear();
    checkedRows.clear();
  }

  /// A connection is found dead only by using it; outside a transaction a new one can take over.
  template <typename Query>
  std::invoke_result_t<Query> Reconnecting(Query query) {
    const bool within = begun;
    if (ready || within) {
      try {
        return query();
      } catch (const ServiceError&) {
        if (within || PQstatus(connection.get()) == CONNECTION_OK) throw;
      }
    }
    Connect();
    return query();
  }

  Result Run(const char* sql) { return Checked(PQexec(connection.get(), sql)); }

  /// Sends the calls together and waits once for all their results, in order. After one that
  /// fails, the others are not carried out, and the transaction that they are in has failed.
  std::vector<Result> Trip(std::span<const Call> calls) {
    PGconn* const raw = connection.get();
    bool sent = PQenterPipelineMode(raw) == 1;
    for (auto call = calls.begin(); sent && call != calls.end(); ++call) sent = Send(*call);
    sent = sent && PQpipelineSync(raw) == 1;
    std::vector<Result> results;
    std::string error;
    for (std::size_t i = 0; sent && i < calls.size(); ++i) {
      Result& result = results.emplace_back(PQgetResult(raw), PQclear);
      // A null result marks the end of each statement's.
      while (PGresult* const more = PQgetResult(raw)) PQclear(more);
      const ExecStatusType status = PQresultStatus(result.get());
      if (error.empty() && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        error = PQresultErrorMessage(result.get());
        if (error.empty()) error = PQerrorMessage(raw);
      }
    }
    const bool synced =
        sent && PQresultStatus(Result(PQgetResult(raw), PQclear).get()) == PGRES_PIPELINE_SYNC;
    if (!synced || PQexitPipelineMode(raw) != 1) {
      // Results that were never read would be taken for those of the next statements.
      if (error.empty()) error = PQerrorMessage(raw);
      if (error.empty()) error = "the connection failed";
      connection.reset();
      ready = false;
    }
    if (!error.empty()) throw ServiceError("PostgreSQL: " + error.substr(0, error.find('\n')));
    return results;
  }

  bool Send(const Call& call) {
    constexpr int kBinary = 1;
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::string& array : call.arrays) {
      values.push_back(array.data());
      lengths.push_back(static_cast<int>(array.size()));
    }
    const std::vector<int> formats(call.arrays.size(), kBinary);
    return PQsendQueryPrepared(connection.get(), call.statement->name,
                               static_cast<int>(call.arrays.size()), values.data(), lengths.data(),
                               formats.data(), kBinary) == 1;
  }

  Result Checked(PGresult* raw) {
    Result result(raw, PQclear);
    const ExecStatusType status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail();
    return result;
  }

  [[noreturn]] void Fail() {
    const std::string message = PQerrorMessage(connection.get());
    throw ServiceError("PostgreSQL: " + message.substr(0, message.find('\n')));
  }

  std::string url;
  Connection connection{nullptr, PQfinish};
  bool ready = false;
  std::optional<Opening> opening;
  /// Whether a transaction is open on the connection.
  bool begun = false;
  /// Of a transaction begun by `BeginBeside`, as a text[] parameter.
  std::optional<std::string> claims;
  /// What such a transaction read from `kept`, to be checked as it commits.
  std::vector<RowRange> checkedRanges;
  std::vector<Row> checkedRows;
  RowCache kept;
};

/// libpq's messages quote a URL that does not parse, and the host, port and database of one that
/// does. A bare "@" or "/" in a password puts the rest of it there, up to the true "@".
bool IsSoundUrl(const std::string& url) {
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
      PQconninfoParse(url.c_str(), nullptr), PQconninfoFree);
  if (!options) return false;
  for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
    const std::string_view name = option->keyword;
    const bool quoted = name == "host" || name == "port" || name == "dbname";
    if (quoted && option->val && std::strchr(option->val, '@')) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& url) {
  if (!IsSoundUrl(url)) {
    throw ServiceError(
        "a PostgreSQL URL is postgresql://USER:PASSWORD@HOST/DATABASE, with %40 for an \"@\" in "
        "the "
        "password and %2F for a \"/\"");
  }
  return std::make_unique<PostgresStore>(url);
}

}  // namespace hasol
