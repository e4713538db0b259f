/*
 * Funnels every message through Write, which counts errors and then passes the line to the sink
 * or, without one, to stderr.
 */
#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex s_mutex;
Log::Sink s_sink;
std::atomic<int> s_errors{0};

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    // Counted before the lock, which the atomic counter allows, and whether or not a sink is set.
    if (level == LogLevel::Error) ++s_errors;
    std::lock_guard lock(s_mutex);
    if (s_sink) {
        // The sink runs with the mutex held, so it must not log or call SetSink itself.
        s_sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(s_mutex);
    // After the swap the parameter holds the previous sink, ready to return.
    std::swap(s_sink, sink);
    return sink;
}

int Log::ErrorCount() {
    return s_errors.load();
}
void Log::ResetCounts() {
    s_errors = 0;
}

}  // namespace engine
