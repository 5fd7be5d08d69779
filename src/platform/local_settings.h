// The device's own small store of numbers by name: volumes, switches, the buff clocks. A file that
// is damaged reads as empty, so every value falls back to its default.
#pragma once

#include <map>
#include <string>

#include "platform/background_file.h"

namespace hasol {

class LocalSettings {
 public:
  explicit LocalSettings(std::filesystem::path path);

  int GetInt(const std::string& key, int absent = 0) const;
  float GetFloat(const std::string& key, float absent = 0) const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }

 private:
  void Set(const std::string& key, double value);

  BackgroundFile file;
  std::map<std::string, double> values;
};

}  // namespace hasol
