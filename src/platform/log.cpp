/*
 * Writes an error to standard error through a spdlog logger made for that call.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace hasol {

void LogError(std::string_view message) {
  spdlog::logger("hasol", std::make_shared<spdlog::sinks::stderr_sink_mt>()).error(message);
}

}  // namespace hasol
