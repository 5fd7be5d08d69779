// Fetches the date and time from the web service and stores them as the login or the exit time.
// The device's own clock is never trusted.
#pragma once

#include <string>

#include "record/managers.h"

namespace hasol {

class TimeManager : public Manager {
 public:
  using Manager::Manager;

  void SetLoginTime() { GetTime(Request::Login); }
  void SetExitTime() { GetTime(Request::Exit); }

  /// The last reply's date as in 20260131; 0 before the first.
  int getCurrentDateNow() const;
  const std::string& getCurrentTimeNow() const { return _currentTime; }

 private:
  enum class Request { Login = 1, Exit = 2 };

  void GetTime(Request request);

  std::string _currentDate, _currentTime;
};

}  // namespace hasol
