// The options with which hasol-server and hasol-admin are told where the database is.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "apps/program.h"
#include "service/tree/store.h"

namespace hasol {

struct StoreOptions {
  std::filesystem::path dataFolder;
  std::string postgresUrl;
};

void AddStoreOptions(CLI::App& program, StoreOptions& options);

/// With neither option, takes the URL from HASOL_POSTGRES.
std::unique_ptr<Store> OpenStore(const StoreOptions& options);

}  // namespace hasol
