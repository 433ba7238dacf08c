// The device around the game on the desktop: the window and its input, the
// pictures of frames and the scripted input that the host options ask for.
// Without any of them every call does nothing and the engine keeps its headless
// backend. Game thread only, around Engine::step: beforeStep, step, afterStep.
#pragma once

#include "HostOptions.h"

#include "platform/window/InputScript.h"

#include <memory>
#include <string>
#include <vector>

namespace pf {
class PictureWriter;
class RenderFanOut;
class Window;
} // namespace pf

class HostDevice
{
public:
    explicit HostDevice(const HostOptions& options);
    ~HostDevice();

    // Before the launch: reads the input script (false with the reason, line
    // number included), seeds the random generator, gives the engine a view of
    // the asked size.
    bool prepare(std::string& error);
    // After the launch: opens the window and the picture surface. `frameTime` is
    // the step's dt; `deadlineFrames` (-1: none) bounds the repeated pictures.
    bool open(float frameTime, long long deadlineFrames, std::string& error);
    // `step` counts from 1. Window events and due script events go in, and the
    // frame's backend is chosen.
    void beforeStep(long long step);
    // Shows the frame, writes its pictures, restores the backend.
    void afterStep(long long step);
    // The player closed the window.
    bool closeRequested() const { return m_closeRequested; }
    bool hasWindow() const { return m_window != nullptr; }
    // Gives the engine its headless backend back and closes everything.
    void close();

private:
    struct tagPENDING_SHOT
    {
        long long step;
        double seconds;
        std::string file;
        bool written;
    };

    long long stepAt(double seconds) const;
    std::vector<std::string> filesForStep(long long step);

    const HostOptions& m_options;
    pf::InputScript m_script;
    std::unique_ptr<pf::Window> m_window;
    std::unique_ptr<pf::PictureWriter> m_pictures;
    std::unique_ptr<pf::RenderFanOut> m_both;
    std::vector<tagPENDING_SHOT> m_shots;
    long long m_nextEvery = 1;     // the next multiple of --every
    long long m_deadlineFrames = -1;
    float m_frameTime = 1.0f / 30.0f;
    bool m_picturing = false;
    bool m_closeRequested = false;
};
