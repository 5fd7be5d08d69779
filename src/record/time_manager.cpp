/*
 * The kind of request travels into the reply's callback, where it decides whether the body becomes
 * the login or the exit time.
 */
#include "record/time_manager.h"

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "record/data_manager.h"
#include "record/db_manager.h"

namespace hasol {

void TimeManager::GetTime(Request request) {
  engine.backend.Get("/time", [this, request](const std::optional<std::string>& body) {
    // A failed or malformed reply changes nothing, so the last good date and time stay.
    if (!body || !ParseKoreanTime(*body)) return;
    const auto parts = Split(*body, ' ');
    _currentDate = parts[0];
    _currentTime = parts[1];
    if (request == Request::Login) {
      game.dataMgr->SetLoginTime(*body);
      game.dbMgr->SaveLoginTime(*body);
    } else {
      game.dataMgr->SetExitTime(*body);
      game.dbMgr->SaveExitTime(*body);
    }
  });
}

int TimeManager::getCurrentDateNow() const {
  // "2026-01-31" loses its dashes and becomes 20260131.
  std::string digits = _currentDate;
  std::erase(digits, '-');
  return Parse<int>(digits).value_or(0);
}

}  // namespace hasol
