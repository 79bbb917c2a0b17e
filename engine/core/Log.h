#pragma once
// The one logger: levelled lines to stderr. Nothing secret is ever passed here.
//
//   RF_LOG_ERROR("unknown template '" << name << "'");

#include <sstream>
#include <string>

namespace rf {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
  public:
    static void Write(LogLevel level, const std::string& message);
    static void SetLevel(LogLevel level);
    static LogLevel level();
    // Writes the message the first time this key is seen in the run.
    static void Once(LogLevel level, const std::string& key, const std::string& message);
    // Count of Error lines written so far (tests check that bad input was reported).
    static int errorCount();
    // The text with every byte outside printable ASCII written as \xHH, so that a message
    // quoting outside input (a file's line, a name) stays one readable line.
    static std::string Printable(const std::string& text);
};

}  // namespace rf

#define RF_LOG_AT(lvl, expr)                                                 \
    do {                                                                     \
        if (static_cast<int>(lvl) >= static_cast<int>(::rf::Log::level())) { \
            std::ostringstream rf_log_os_;                                   \
            rf_log_os_ << expr;                                              \
            ::rf::Log::Write(lvl, rf_log_os_.str());                         \
        }                                                                    \
    } while (0)
#define RF_LOG_DEBUG(expr) RF_LOG_AT(::rf::LogLevel::Debug, expr)
#define RF_LOG_INFO(expr) RF_LOG_AT(::rf::LogLevel::Info, expr)
#define RF_LOG_WARN(expr) RF_LOG_AT(::rf::LogLevel::Warning, expr)
#define RF_LOG_ERROR(expr) RF_LOG_AT(::rf::LogLevel::Error, expr)
