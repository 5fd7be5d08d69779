// The one exception that leaves the service. Its message is a single line, fit to show to the user.
#pragma once

#include <stdexcept>

namespace hasol {

class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hasol
