#include "engine/core/Log.h"

#include <cstdio>
#include <set>

#include "engine/core/EscapeBytes.h"

namespace rf {
namespace {
LogLevel g_level = LogLevel::Info;
int g_errors = 0;
std::set<std::string>& OnceKeys() {
    static std::set<std::string> keys;
    return keys;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) ++g_errors;
    if (static_cast<int>(level) < static_cast<int>(g_level)) return;
    std::fprintf(stderr, "ragfield %s: %s\n", Prefix(level), message.c_str());
}

void Log::SetLevel(LogLevel level) {
    g_level = level;
}
LogLevel Log::level() {
    return g_level;
}
int Log::errorCount() {
    return g_errors;
}

std::string Log::Printable(const std::string& text) {
    return EscapeBytes(text, [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

void Log::Once(LogLevel level, const std::string& key, const std::string& message) {
    if (OnceKeys().insert(key).second) Write(level, message);
}

}  // namespace rf
