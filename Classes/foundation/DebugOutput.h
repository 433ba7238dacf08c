// The debug overlay: a sprite installed as the engine's notification node,
// with a text label for debug lines, a checkpoint timer and an append-only
// debug log file. The game installs it and writes nothing to it.
// Singleton (it keeps a reference on itself), game thread only.
#pragma once

#include "platform/nodes/Sprite.h"

#include <cstdio>
#include <deque>
#include <string>

namespace pf {
class SystemLabel;
}

class DebugOutput : public pf::Sprite
{
public:
    static constexpr size_t kMaxKeptLines = 100;

    static DebugOutput* getInstance();
    // Drops the overlay's own reference (the engine may still hold one) and clears
    // the timing statics. For tests; also an engine reset hook.
    static void resetForTests();

    static void appendText(const std::string& text);

    // Timing aid: checkpoints measured with the microsecond clock, so an interval
    // is only meaningful below one second.
    static void startRecord();
    // Appends " " + format(elapsed µs since the last checkpoint) to the timing line;
    // with `flush`, sends the line to the log and/or the overlay and clears it.
    static void timePrint(const char* format, bool flush, bool toLog, bool toOverlay);
    static const std::string& getTimeLine() { return s_strTimeLine; }

    bool init() override;

    void _appendText(const std::string& text);
    void _setText(const std::string& text);
    void _clearAll();
    void updateTextField();

    // Appends to "<external storage>/SpecialGame/debug.log", opened on first use;
    // the writable folder stands in when the storage answer is empty or the root.
    void _logWrite(const std::string& text, bool newline);
    void _logFlush();

    pf::SystemLabel* getLabel() const { return m_pLabel; }
    int getMaxLines() const { return m_nMaxLines; }
    const std::deque<std::string>& getLines() const { return m_lines; }

protected:
    DebugOutput() = default;
    ~DebugOutput() override;

private:
    pf::SystemLabel* m_pLabel = nullptr;
    int m_nMaxLines = 10;
    std::deque<std::string> m_lines;
    std::FILE* m_pLogFile = nullptr;

    static DebugOutput* s_pInstance;
    static std::string s_strTimeLine;
    static double s_dStartTime;
    static double s_dLastTime;
};
