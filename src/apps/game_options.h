// The options that every program which plays the game takes, and the profile that they open.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "apps/program.h"
#include "platform/settings.h"
#include "service/open.h"

namespace hasol {

/// Adds --data, --profile and --server.
void AddGameOptions(CLI::App& program, BackendOptions& options);

/// All that a game needs from its data folder.
struct Profile {
  Settings settings;
  std::filesystem::path folder;
  std::unique_ptr<ServiceBackend> backend;
};

/// Without a data folder it takes the user's, and without a server the one of the settings file.
/// Throws `std::runtime_error` with a line for the user.
Profile OpenProfile(BackendOptions options);

}  // namespace hasol
