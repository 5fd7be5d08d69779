// Addresses, ids and lists that differ from one installation to another. They come from
// `settings.toml` in the data folder; the game works without the file (docs/settings.md).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hasol {

struct Settings {
  std::string server;  ///< Empty: the embedded service. `--server` takes its place.

  std::string forumLink, storeLink, termsLink;

  std::string advertUnitId = "rewarded";  ///< Of the first advert service; empty switches it off.
  std::string advertGameId = "hasol";     ///< Of the second; empty switches it off.
  bool packPurchases = true;

  std::vector<std::string> partnerCodes;
  std::vector<std::string> filteredWords = {"시발", "씨발", "병신", "개새끼", "지랄"};
  /// Everyday words that hold a filtered one, and are kept where they are written out whole.
  std::vector<std::string> allowedWords = {"시발점", "시발역"};
};

/// The defaults if there is no such file. Throws `std::runtime_error`, naming the line or the key,
/// for a file that is not understood.
Settings LoadSettings(const std::filesystem::path& file);

}  // namespace hasol
