// The operator's tool: reads and changes the database of a data folder or of a server.
#include <CLI/CLI.hpp>
#include <iostream>

#include "apps/store_options.h"
#include "service/operator.h"

int main(int argc, char** argv) {
  CLI::App program("Reads and changes the game's database, also while it is in use.",
                   "hasol-admin");
  hasol::StoreOptions store;
  hasol::AddStoreOptions(program, store);
  // Exactly one subcommand has to be given. Subcommands take over the fallthrough setting when
  // they are added, so it is set before them; it lets --data and --postgres also stand after the
  // subcommand's name.
  program.require_subcommand(1)->fallthrough();

  std::string path;
  std::string json;
  CLI::App* get = program.add_subcommand("get", "Print what PATH holds as JSON; null for nothing");
  CLI::App* set = program.add_subcommand("set", "Replace what PATH holds with JSON");
  CLI::App* remove = program.add_subcommand("remove", "Remove PATH and all below it");
  CLI::App* unblockAll = program.add_subcommand("unblock-all", "Lift the block of every player");
  CLI::App* prune = program.add_subcommand(
      "prune-tables",
      "Remove duel directory entries without a whole snapshot and ranking entries that are not "
      "whole");
  // The three can share one variable for PATH, since only one subcommand is accepted in a run.
  for (CLI::App* command : {get, set, remove}) {
    command->add_option("PATH", path, "Keys joined by \"/\", such as Event/event_num")->required();
  }
  set->add_option("JSON", json, "Such as 1 or '\"text\"'")->required();

  return hasol::RunProgram(program, argc, argv, [&] {
    // Opened here and not in main, so that --help and usage errors never touch a database, and a
    // failure to open is reported like any other.
    hasol::Operator admin(hasol::OpenStore(store));
    // A subcommand tests true if it was the one parsed, so just one of these branches runs.
    if (*get) std::cout << admin.GetJson(path) << '\n';
    if (*set) admin.SetJson(path, json);
    if (*remove) admin.Remove(path);
    if (*unblockAll) std::cout << "players: " << admin.ButtonTempPauseUser() << '\n';
    if (*prune) {
      const hasol::Operator::Pruned pruned = admin.PruneSharedTables();
      std::cout << "directory entries removed: " << pruned.directoryEntries
                << "\nranking entries removed: " << pruned.rankingEntries << '\n';
    }
    // Output may still sit in the buffer, and a full disk or a closed pipe shows only when it is
    // written. Without this check the tool would exit with success though its answer was lost.
    if (!std::cout.flush()) throw std::runtime_error("the output could not be written");
  });
}
