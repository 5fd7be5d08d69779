// The operator's hand on the database: reads and changes anything, past the access rules. Running
// games and servers see each change as soon as the call returns. Every failure is a `ServiceError`.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/db_value.h"
#include "service/error.h"

namespace hasol {

class Store;

class Operator {
 public:
  /// Opens the embedded database of a data folder, making it if it is missing.
  explicit Operator(const std::filesystem::path& dataFolder);
  explicit Operator(std::unique_ptr<Store> store);
  ~Operator();

  DbValue Get(const std::string& path);
  /// Replaces what the path holds; null removes it.
  void Set(const std::string& path, const DbValue& value);
  void Remove(const std::string& path);

  std::string GetJson(const std::string& path);
  void SetJson(const std::string& path, const std::string& json);

  /// Lifts the block of every player and returns how many players there are.
  int ButtonTempPauseUser();

 private:
  std::unique_ptr<Store> store;
};

}  // namespace hasol
