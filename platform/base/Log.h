// The engine's log: printf-style lines with a level, written to standard error
// unless a host or a test installs a sink. Safe to call from any thread (the
// HTTP worker logs too). Sink calls come one at a time, outside the lock of the
// log's settings, so a sink may call code that logs.
#pragma once

#include <functional>
#include <string>

namespace pf {

enum class LogLevel { Debug, Info, Warn, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

#if defined(__GNUC__)
#define PF_PRINTF_FORMAT(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define PF_PRINTF_FORMAT(fmtIndex, firstArg)
#endif

// Lines below the current level are dropped before formatting.
void log(LogLevel level, const char* fmt, ...) PF_PRINTF_FORMAT(2, 3);
void logDebug(const char* fmt, ...) PF_PRINTF_FORMAT(1, 2);
void logInfo(const char* fmt, ...) PF_PRINTF_FORMAT(1, 2);
void logWarn(const char* fmt, ...) PF_PRINTF_FORMAT(1, 2);
void logError(const char* fmt, ...) PF_PRINTF_FORMAT(1, 2);

// Replaces the sink; a null sink restores standard error. A line logged from
// inside the sink (by the sink or what it calls) goes to standard error instead
// of back into the sink; the sink may also replace itself.
void setLogSink(LogSink sink);
void setLogLevel(LogLevel level);
LogLevel getLogLevel();

// Back to standard error and the Debug level.
void resetLogForTests();

} // namespace pf
