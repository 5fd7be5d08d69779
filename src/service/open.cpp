/*
 * Chooses how the game reaches its service and finds the profile that it plays as. The profile's
 * key is loaded first, from a folder made on demand, and the client then gets its link from
 * `OpenLink`: over the network if there is a server URL, otherwise to a service on the data
 * folder's own database.
 */
#include "service/open.h"

#include <algorithm>
#include <cctype>

#include "service/client/client.h"
#include "service/client/embedded_link.h"
#include "service/client/network_link.h"
#include "service/client/profile.h"
#include "service/tree/sqlite_store.h"
#include "service/world/keys.h"

namespace hasol {
namespace {

constexpr std::size_t kMaxProfileName = 32;

void CheckProfileName(const std::string& name) {
  // Takes an unsigned char, since `std::isalnum` is undefined for negative values.
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  // Without dots or slashes, the name stays a single folder below "profiles".
  if (name.empty() || name.size() > kMaxProfileName || !std::ranges::all_of(name, allowed)) {
    throw ServiceError("a profile's name has 1 to 32 Latin letters, digits, \"-\" or \"_\"");
  }
}

std::unique_ptr<Link> OpenLink(Mailbox& mailbox, const BackendOptions& options) {
  if (!options.serverUrl.empty()) {
    return MakeNetworkLink(mailbox, options.serverUrl, options.lockstep);
  }
  const Durability durability = options.lockstep ? Durability::Process : Durability::Disk;
  Service service(OpenSqliteStore(options.dataFolder, durability), options.clock);
  return options.lockstep ? MakeLockstepLink(mailbox, std::move(service))
                          : MakeEmbeddedLink(mailbox, std::move(service));
}

}  // namespace

std::unique_ptr<ServiceBackend> OpenBackend(const BackendOptions& options) {
  // The lambda refers to the caller's options, so it must not run after they are gone.
  return MakeClient(LoadOrMakeKey(ProfileFolder(options.dataFolder, options.profile)),
                    [&](Mailbox& mailbox) { return OpenLink(mailbox, options); });
}

std::filesystem::path ProfileFolder(const std::filesystem::path& dataFolder,
                                    const std::string& profile) {
  // Checked before any folder is made, so a bad name leaves nothing behind.
  CheckProfileName(profile);
  MakeWritableFolder(dataFolder);
  std::filesystem::path folder = dataFolder / "profiles" / profile;
  MakeWritableFolder(folder);
  return folder;
}

std::string ProfileUserId(const std::filesystem::path& dataFolder, const std::string& profile) {
  return UserIdOf(LoadOrMakeKey(ProfileFolder(dataFolder, profile)));
}

}  // namespace hasol
