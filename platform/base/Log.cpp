#include "platform/base/Log.h"

#include "platform/base/ResetHooks.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace pf {

namespace {

// The one log sink of the process, named by the design; guarded because the
// HTTP worker thread logs as well.
std::mutex s_logMutex;
// Serialises the sink calls; never held while s_logMutex is waited for.
std::mutex s_sinkMutex;
thread_local bool t_inSink = false;
LogSink s_logSink;
LogLevel s_logLevel = LogLevel::Debug;
bool s_resetHookAdded = false; // game thread only: set by the setters below

// A test that installs a sink or a level gets it undone by the Engine's reset.
// Added outside the lock: the Engine may log while registering.
void addResetHookOnce()
{
    if (s_resetHookAdded)
        return;
    s_resetHookAdded = true;
    ResetHooks::add("pf.Log", [] { resetLogForTests(); });
}

const char* levelTag(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warn: return "W";
    case LogLevel::Error: return "E";
    }
    return "?";
}

std::string formatLine(const char* fmt, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (needed <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    return std::string(buffer.data(), static_cast<size_t>(needed));
}

void emit(LogLevel level, const char* fmt, va_list args)
{
    if (fmt == nullptr)
        return;
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(s_logMutex);
        if (static_cast<int>(level) < static_cast<int>(s_logLevel))
            return;
        if (!t_inSink)
            sink = s_logSink; // a copy: the sink may replace itself
    }
    const std::string line = formatLine(fmt, args);
    if (sink) {
        std::lock_guard<std::mutex> lock(s_sinkMutex);
        t_inSink = true;
        sink(level, line);
        t_inSink = false;
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", levelTag(level), line.c_str());
}

} // namespace

void log(LogLevel level, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    emit(level, fmt, args);
    va_end(args);
}

#define PF_LOG_AT(level)          \
    va_list args;                 \
    va_start(args, fmt);          \
    emit(level, fmt, args);       \
    va_end(args)

void logDebug(const char* fmt, ...) { PF_LOG_AT(LogLevel::Debug); }
void logInfo(const char* fmt, ...) { PF_LOG_AT(LogLevel::Info); }
void logWarn(const char* fmt, ...) { PF_LOG_AT(LogLevel::Warn); }
void logError(const char* fmt, ...) { PF_LOG_AT(LogLevel::Error); }

#undef PF_LOG_AT

void setLogSink(LogSink sink)
{
    addResetHookOnce();
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_logSink = std::move(sink);
}

void setLogLevel(LogLevel level)
{
    addResetHookOnce();
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_logLevel = level;
}

LogLevel getLogLevel()
{
    std::lock_guard<std::mutex> lock(s_logMutex);
    return s_logLevel;
}

void resetLogForTests()
{
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_logSink = nullptr;
    s_logLevel = LogLevel::Debug;
}

} // namespace pf
