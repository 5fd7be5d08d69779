/*
 * Turns the command line of a game into an opened profile. AddGameOptions binds the options to
 * fields of BackendOptions, which CLI11 fills as it parses, so OpenProfile has to run after the
 * parse. What is still empty then comes from the environment and the settings file, before the
 * backend is opened.
 */
#include "apps/game_options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace hasol {
namespace {

std::filesystem::path UserDataFolder() {
  const auto folderIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    return std::filesystem::path(value != nullptr ? value : "");
  };
  // An unset variable gives an empty path, which is not absolute, so unset, empty and relative
  // values are all passed over alike.
  if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "hasol";
  if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/hasol";
  throw std::runtime_error("HOME is not set, so --data has to name a data folder");
}

}  // namespace

void AddGameOptions(CLI::App& program, BackendOptions& options) {
  program
      .add_option("--data", options.dataFolder,
                  "Folder of the database and the profiles (default: ~/.local/share/hasol)")
      ->type_name("DIR");
  program.add_option("--profile", options.profile, "Whose key and local settings to use")
      ->type_name("NAME")
      ->capture_default_str();
  program
      .add_option("--server", options.serverUrl,
                  "Play with others through http://HOST:PORT or https://... (default: play alone)")
      ->type_name("URL");
}

Profile OpenProfile(BackendOptions options) {
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
  // The data folder has to be settled by now, as the settings file that may name the server lies
  // in it.
  Profile profile{LoadSettings(options.dataFolder / "settings.toml")};
  if (options.serverUrl.empty()) options.serverUrl = profile.settings.server;
  profile.backend = OpenBackend(options);
  profile.folder = ProfileFolder(options.dataFolder, options.profile);
  return profile;
}

}  // namespace hasol
