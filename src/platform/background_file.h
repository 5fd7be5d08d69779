// A small file that is replaced whole and never half written, without the game waiting for the
// disk.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace hasol {

class BackgroundFile {
 public:
  /// With an empty path nothing is read or written.
  explicit BackgroundFile(std::filesystem::path path);
  /// Waits for the last contents to be written.
  ~BackgroundFile();

  /// Empty if the file cannot be read.
  std::string Read() const;
  void Replace(std::string contents);

 private:
  struct Writer;

  std::filesystem::path path;
  std::unique_ptr<Writer> writer;  ///< Started by the first `Replace`.
};

}  // namespace hasol
