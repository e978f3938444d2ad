#pragma once

#include <string>

namespace engine {

enum class LogType { error, assertion, warning, log, exception };

struct LogEntry {
    LogType type = LogType::log;
    std::string message;
    std::string where;  ///< path of the object that failed, when there is one

    bool is_failure() const { return type != LogType::log && type != LogType::warning; }
};

// These reach the running application's listeners (Application::logged) and the terminal.
void log(const std::string& message);
void log_warning(const std::string& message);
/// Fails any test that does not expect it.
void log_error(const std::string& message);

}  // namespace engine
