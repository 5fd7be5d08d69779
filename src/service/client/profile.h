// A profile's key file: made at the first start, readable by its owner alone, and never replaced,
// since it is the only way into the account.
#pragma once

#include <filesystem>
#include <string>

namespace hasol {

std::string LoadOrMakeKey(const std::filesystem::path& profileFolder);

}  // namespace hasol
