/*
 * Binds the options that name a database, and opens the one they name after the parse: SQLite for
 * a data folder, PostgreSQL for a URL.
 */
#include "apps/store_options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "service/server/postgres_store.h"
#include "service/tree/sqlite_store.h"

namespace hasol {

void AddStoreOptions(CLI::App& program, StoreOptions& options) {
  CLI::Option* data =
      program.add_option("--data", options.dataFolder, "Folder of the SQLite database")
          ->type_name("DIR");
  // The parse refuses --data and --postgres together, so the order of the tests in OpenStore
  // matters only against the environment: either option wins over HASOL_POSTGRES.
  program
      .add_option("--postgres", options.postgresUrl,
                  "PostgreSQL database (default: $HASOL_POSTGRES, which other users cannot see)")
      ->type_name("URL")
      ->excludes(data);
}

std::unique_ptr<Store> OpenStore(const StoreOptions& options) {
  if (!options.dataFolder.empty()) return OpenSqliteStore(options.dataFolder);
  if (!options.postgresUrl.empty()) return OpenPostgresStore(options.postgresUrl);
  const char* url = std::getenv("HASOL_POSTGRES");
  // A variable that is set but empty counts as not set.
  if (url == nullptr || *url == '\0') {
    throw ServiceError("name the database with --data DIR, --postgres URL or HASOL_POSTGRES");
  }
  return OpenPostgresStore(url);
}

}  // namespace hasol
