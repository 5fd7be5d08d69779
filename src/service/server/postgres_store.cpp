#include "service/server/postgres_store.h"

#include <libpq-fe.h>

#include <array>
#include <boost/endian/buffers.hpp>
#include <cstring>
#include <functional>
#include <utility>

namespace hasol {
namespace {

// A transaction that may change anything, and check anything, holds the world's lock alone, across
// all servers; since each commits the waiting batches of all its players together, that costs
// little. Those that change only their players' own rows share it, and take turns only on each
// player's claimed row, so that their commits and their waits for the disk overlap. The number
// spells "hasol".
constexpr const char* kBegin =
    "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(x'6861736f6c'::bigint)";
constexpr const char* kBeginBeside =
    "BEGIN ISOLATION LEVEL READ COMMITTED; "
    "SELECT pg_advisory_xact_lock_shared(x'6861736f6c'::bigint)";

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

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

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

class PostgresStore final : public Store {
 public:
  explicit PostgresStore(std::string url) : url(std::move(url)) { Connect(); }

  std::vector<Row> Load(std::span<const RowRange> ranges) override {
    const Result result = Reconnecting([&] {
      return Run(kLoad,
                 std::array{TextArray(ranges, &RowRange::from), TextArray(ranges, &RowRange::to)});
    });
    std::vector<Row> rows(PQntuples(result.get()));
    for (int i = 0; Row & row : rows) {
      row = {PQgetvalue(result.get(), i, 0), PQgetvalue(result.get(), i, 1)};
      ++i;
    }
    return rows;
  }

  void Begin() override {
    try {
      Reconnecting([&] { return Run(kBegin); });
    } catch (const ServiceError&) {
      Rollback();
      throw;
    }
    writing = true;
  }

  bool BeginBeside(std::span<const std::string> claims) override {
    try {
      Reconnecting([&] { return Run(kBeginBeside); });
      writing = true;
      const Result claimed = Run(kClaim, std::array{TextArray(claims)});
      if (std::cmp_equal(PQntuples(claimed.get()), claims.size())) return true;
    } catch (const ServiceError&) {
      Rollback();
      throw;
    }
    Rollback();
    return false;
  }

  bool CommitsSideBySide() const override { return true; }

  void Commit(std::span<const Row> written, std::span<const std::string> removed) override {
    Run(kSave, std::array{TextArray(written, &Row::path), TextArray(written, &Row::value),
                          TextArray(removed)});
    Run("COMMIT");
    writing = false;
  }

  void Rollback() noexcept override {
    PQclear(PQexec(connection.get(), "ROLLBACK"));
    writing = false;
  }

 private:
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
    for (const char* sql : {kBegin, kCreate, "COMMIT"}) Run(sql);
    for (const Statement& statement : {kLoad, kSave, kClaim}) {
      Checked(PQprepare(connection.get(), statement.name, statement.sql, 0, nullptr));
    }
    ready = true;
  }

  /// A connection is found dead only by using it; outside a transaction a new one can take over.
  template <typename Query>
  Result Reconnecting(Query query) {
    if (ready) {
      try {
        return query();
      } catch (const ServiceError&) {
        if (writing || PQstatus(connection.get()) == CONNECTION_OK) throw;
      }
    }
    Connect();
    return query();
  }

  Result Run(const char* sql) { return Checked(PQexec(connection.get(), sql)); }

  template <std::size_t kCount>
  Result Run(const Statement& statement, const std::array<std::string, kCount>& arrays) {
    constexpr int kBinary = 1;
    std::array<const char*, kCount> values;
    std::array<int, kCount> lengths;
    std::array<int, kCount> formats;
    for (std::size_t i = 0; i < kCount; ++i) {
      values[i] = arrays[i].data();
      lengths[i] = static_cast<int>(arrays[i].size());
      formats[i] = kBinary;
    }
    return Checked(PQexecPrepared(connection.get(), statement.name, kCount, values.data(),
                                  lengths.data(), formats.data(), kBinary));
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
  bool writing = false;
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
