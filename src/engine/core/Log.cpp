/*
 * Filters messages by level, then passes them to the sink or, when it is empty, to standard error.
 * Sink and level are function-local statics, so they are ready even if another static object logs
 * during start-up.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <unordered_set>

namespace engine::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

LogLevel& Threshold() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* Label(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

}  // namespace

Sink SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void SetLevel(LogLevel level) {
    Threshold() = level;
}

void Write(LogLevel level, std::string_view message) {
    if (level < Threshold()) return;
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    // A string_view need not end in a zero byte, so its length is passed too.
    std::fprintf(stderr, "[%s] %.*s\n", Label(level), static_cast<int>(message.size()), message.data());
}

void WriteOnce(LogLevel level, const std::string& message) {
    static std::unordered_set<std::string> seen;
    // The text alone is the key: repeating it at another level writes nothing.
    if (seen.insert(message).second) Write(level, message);
}

}  // namespace engine::Log
