/*
 * Shows the latest debug lines in a label, measures time between checkpoints and appends text to a
 * log file. The timing functions are static and collect into one shared line; a flushing timePrint
 * can pass that line to the log and, through appendText, to the singleton overlay, which is
 * created on demand. Call startRecord before the first timePrint, because each interval is counted
 * from the last stored time.
 */
#include "foundation/DebugOutput.h"

#include "ZorvaneGame.h"
#include "foundation/UserSetting.h"
#include "foundation/Utils.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/scene/Engine.h"

#include <cstdio>
#include <vector>

DebugOutput* DebugOutput::s_pInstance = nullptr;
std::string DebugOutput::s_strTimeLine;
double DebugOutput::s_dStartTime = 0.0;
double DebugOutput::s_dLastTime = 0.0;

DebugOutput* DebugOutput::getInstance()
{
    if (s_pInstance == nullptr) {
        auto* overlay = new DebugOutput();
        // A failed init leaves s_pInstance null, so the next call tries again from the start.
        if (!overlay->init()) {
            delete overlay;
            return nullptr;
        }
        // The overlay keeps its own reference, so the static never dangles
        // whoever else (the engine's notification slot) lets go of it.
        s_pInstance = overlay;
        pf::Engine::addResetHook("DebugOutput", &DebugOutput::resetForTests);
    }
    return s_pInstance;
}

void DebugOutput::resetForTests()
{
    if (s_pInstance != nullptr) {
        DebugOutput* overlay = s_pInstance;
        // Cleared before the release, so code reached from the destructor no longer finds the old
        // overlay.
        s_pInstance = nullptr;
        overlay->release();
    }
    s_strTimeLine.clear();
    s_dStartTime = 0.0;
    s_dLastTime = 0.0;
}

DebugOutput::~DebugOutput()
{
    _logFlush();
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

bool DebugOutput::init()
{
    if (!pf::Sprite::init()) {
        return false;
    }
    const pf::Size& win = ZorvaneGame::getWinSize();
    m_pLabel = pf::SystemLabel::create("", "sans-serif", 20.0f, win, pf::TextHAlignment::LEFT);
    if (m_pLabel == nullptr) {
        return false;
    }
    // Anchored by its top left corner, so the text starts 4 units below the top edge and grows
    // downwards.
    m_pLabel->setAnchorPoint(pf::Vec2(0.0f, 1.0f));
    m_pLabel->setPosition(pf::Vec2(4.0f, win.height - 4.0f));
    addChild(m_pLabel);
    // One line is reckoned as 24 units: a height of 640 gives 26 lines.
    m_nMaxLines = static_cast<int>(win.height / 24.0f);
    return true;
}

void DebugOutput::appendText(const std::string& text)
{
    if (DebugOutput* overlay = getInstance()) {
        overlay->_appendText(text);
    }
}

void DebugOutput::startRecord()
{
    s_dStartTime = getCurrentMicroSec();
    s_dLastTime = s_dStartTime;
    s_strTimeLine.clear();
}

void DebugOutput::timePrint(const char* format, bool flush, bool toLog, bool toOverlay)
{
    const double now = getCurrentMicroSec();
    // The clock gives only the microsecond part of the time: a checkpoint
    // across a second boundary wraps.
    double elapsed = now - s_dLastTime;
    // A last checkpoint at 999000 and a new one at 500 give -998500, corrected to 1500
    // microseconds.
    if (elapsed < 0.0) {
        elapsed += 1000000.0;
    }
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format != nullptr ? format : "%d", static_cast<int>(elapsed));
    s_strTimeLine += " ";
    s_strTimeLine += buffer;
    if (flush) {
        if (toLog) {
            pf::logDebug("%s", s_strTimeLine.c_str());
        }
        if (toOverlay) {
            appendText(s_strTimeLine);
        }
        s_strTimeLine.clear();
    }
    // Stores the time taken on entry, so the cost of formatting and logging counts towards the
    // next interval.
    s_dLastTime = now;
}

void DebugOutput::_appendText(const std::string& text)
{
    m_lines.push_back(text);
    updateTextField();
}

void DebugOutput::_setText(const std::string& text)
{
    _clearAll();
    if (!text.empty()) {
        m_lines.push_back(text);
        updateTextField();
    }
}

void DebugOutput::_clearAll()
{
    m_lines.clear();
    if (m_pLabel != nullptr) {
        m_pLabel->setString("");
    }
}

void DebugOutput::updateTextField()
{
    while (m_lines.size() > kMaxKeptLines) {
        m_lines.pop_front();
    }
    const size_t shown = m_nMaxLines > 0 ? static_cast<size_t>(m_nMaxLines) : 0;
    // With 30 lines kept and 26 shown, first is 4 and the oldest four stay hidden; with fewer
    // lines than fit, it is 0.
    const size_t first = m_lines.size() > shown ? m_lines.size() - shown : 0;
    std::string text;
    for (size_t i = first; i < m_lines.size(); ++i) {
        text += m_lines[i];
        text += "\n";
    }
    if (m_pLabel != nullptr) {
        m_pLabel->setString(text);
    }
}

void DebugOutput::_logWrite(const std::string& text, bool newline)
{
    // The file stays open between writes. After _logFlush has closed it, the next write opens it
    // again in append mode, so earlier text is kept.
    if (m_pLogFile == nullptr) {
        std::string folder = ZorvaneGame::getExternalStorageDirectory();
        // An empty host answer comes back as "/": never write at the file-system root.
        if (!UserSetting::isUsableStorageDirectory(folder)) {
            folder = pf::FileSystem::getInstance()->getWritablePath();
        }
        if (!folder.empty()) {
            folder += "SpecialGame/";
            ZorvaneGame::createDataDir(folder);
        }
        m_pLogFile = std::fopen((folder + "debug.log").c_str(), "a+");
    }
    if (m_pLogFile != nullptr) {
        std::fprintf(m_pLogFile, newline ? "\n%s" : "%s", text.c_str());
    }
}

void DebugOutput::_logFlush()
{
    if (m_pLogFile != nullptr) {
        std::fclose(m_pLogFile);
        // Reset so that the destructor's flush does not close the same file twice.
        m_pLogFile = nullptr;
    }
}
