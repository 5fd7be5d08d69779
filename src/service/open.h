// Opens the game's connection to the service: in this process on the data folder's database, or on
// a server. Any number of processes may share one data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "service/error.h"

namespace hasol {

struct BackendOptions {
  /// Holds the embedded database and the profiles; made if it is missing.
  std::filesystem::path dataFolder;
  /// One device's key and local settings: 1 to 32 letters, digits, "-" or "_".
  std::string profile = "default";
  /// "http://HOST:PORT" or "https://…"; empty for the embedded service.
  std::string serverUrl;
  /// For games on simulated time: `Poll` answers all the requests of the frame before. The embedded
  /// service then uses no thread and does not wait for the disk; a server is waited for.
  bool lockstep = false;
  /// The embedded service's clock.
  WallClock clock = SystemTime;
};

class ServiceBackend : public Backend {
 public:
  /// Pulls or replugs the cable: while off, nothing is sent or answered and requests wait.
  virtual void SetReachable(bool reachable) = 0;
};

/// Throws `ServiceError` for an unwritable folder, a bad profile name or URL, or a damaged database
/// or key; nothing is replaced. A server that does not answer is no error: it is tried until it
/// does.
std::unique_ptr<ServiceBackend> OpenBackend(const BackendOptions& options);

/// The profile's own folder, made if it is missing. Throws `ServiceError` like `OpenBackend`.
std::filesystem::path ProfileFolder(const std::filesystem::path& dataFolder,
                                    const std::string& profile);

/// The user id under which the profile signs in, anywhere; makes its key if it has none yet.
std::string ProfileUserId(const std::filesystem::path& dataFolder, const std::string& profile);

}  // namespace hasol
