// The store that needs no set-up: one SQLite file in the data folder.
#pragma once

#include <filesystem>
#include <memory>

#include "service/tree/store.h"

namespace hasol {

enum class Durability {
  Disk,     ///< A commit survives a power cut.
  Process,  ///< A commit survives the end of the process; for simulated games.
};

/// Makes the folder if it is missing, and throws unless it can be written.
void MakeWritableFolder(const std::filesystem::path& folder);

/// Makes the database if it is missing. A damaged or foreign file is left as it is, and throws.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& dataFolder,
                                       Durability durability = Durability::Disk);

}  // namespace hasol
