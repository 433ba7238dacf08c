/*
 * Puts a window, an offscreen picture surface and scripted input around the engine's frames.
 * open() turns the picture times into frame numbers, using the frame time it is given.
 * beforeStep() feeds input and switches the engine to the picture surface when that frame is
 * wanted; afterStep() writes the files and switches back. Both ask filesForStep(), so the state it
 * reads must not change between the two calls.
 */
#include "HostDevice.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/View.h"
#include "platform/window/PictureWriter.h"
#include "platform/window/RenderFanOut.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

// Keeps a reference, so the options must outlive the device.
HostDevice::HostDevice(const HostOptions& options) : m_options(options) {}

HostDevice::~HostDevice()
{
    close();
}

bool HostDevice::prepare(std::string& error)
{
    if (!m_options.inputFile.empty() && !m_script.loadFile(m_options.inputFile, error)) {
        error = m_options.inputFile + ": " + error;
        return false;
    }
    if (m_options.seeded) {
        pf::Random::seed(m_options.seed);
    }
    pf::Engine* engine = pf::Engine::getInstance();
    if (m_options.sizeGiven && engine->getView() == nullptr) {
        engine->setView(pf::View::create("Zorvane", pf::Rect(0.0f, 0.0f, float(m_options.width),
                                                             float(m_options.height))));
    }
    return true;
}

long long HostDevice::stepAt(double seconds) const
{
    // The first frame whose end reaches the time, and at least 1: at 1/30 s a frame, 2.51 s gives
    // 75.3 and so frame 76, while 0 s gives frame 1. The small subtraction absorbs tiny rounding
    // errors just above a whole number.
    return std::max(1LL, static_cast<long long>(std::ceil(seconds / m_frameTime - 1e-6)));
}

bool HostDevice::open(float frameTime, long long deadlineFrames, std::string& error)
{
    // Set before the shots are converted below, since stepAt() divides by it; zero or less falls
    // back to 1/30 s.
    m_frameTime = frameTime > 0.0f ? frameTime : 1.0f / 30.0f;
    m_deadlineFrames = deadlineFrames;
    pf::Engine* engine = pf::Engine::getInstance();
    if (m_options.window) {
        const std::string title = engine->getView() ? engine->getView()->getTitle() : "Zorvane";
        m_window = std::make_unique<pf::Window>(title, m_options.width, m_options.height);
        if (!m_window->isOpen()) {
            m_window.reset();
            error = "the window cannot be opened (is there a display?)";
            return false;
        }
        engine->setRenderBackend(m_window->getBackend());
    }
    if (m_options.wantsPictures()) {
        m_pictures = std::make_unique<pf::PictureWriter>(m_options.width, m_options.height);
        if (!m_pictures->isReady()) {
            m_pictures.reset();
            error = "no offscreen surface for pictures";
            return false;
        }
        if (m_window) {
            m_both = std::make_unique<pf::RenderFanOut>(*m_window->getBackend(), *m_pictures->getBackend());
        }
        if (!m_options.shotDir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(m_options.shotDir, ec);
            if (!std::filesystem::is_directory(m_options.shotDir)) {
                error = "the picture folder " + m_options.shotDir + " cannot be made";
                return false;
            }
        }
        for (const HostOptions::tagSHOT& shot : m_options.shots) {
            m_shots.push_back({stepAt(shot.seconds), shot.seconds, shot.file, false});
        }
    }
    return true;
}

std::vector<std::string> HostDevice::filesForStep(long long step)
{
    std::vector<std::string> files;
    for (const tagPENDING_SHOT& shot : m_shots) {
        if (shot.step == step) {
            files.push_back(shot.file);
        }
    }
    if (m_options.every > 0.0) {
        const double seconds = double(m_nextEvery) * m_options.every;
        const long long at = stepAt(seconds);
        if (at == step && (m_deadlineFrames < 0 || at <= m_deadlineFrames)) {
            char name[64];
            // 2.5 s becomes /shot-00002.50.png; the zeros keep name order equal to time order up
            // to 99999.99 s.
            std::snprintf(name, sizeof name, "/shot-%08.2f.png", seconds);
            files.push_back(m_options.shotDir + name);
        }
    }
    return files;
}

void HostDevice::beforeStep(long long step)
{
    if (m_window && m_window->pollEvents()) {
        m_closeRequested = true;
    }
    // The script gets the time at which the frame starts: 0 for step 1, 2.5 s for step 76 at 1/30
    // s a frame.
    m_script.dispatchDue(double(step - 1) * m_frameTime, *pf::Engine::getInstance()->getEventDispatcher());
    m_picturing = m_pictures && !filesForStep(step).empty();
    if (m_picturing) {
        pf::Engine::getInstance()->setRenderBackend(m_both ? static_cast<pf::RenderBackend*>(m_both.get())
                                                           : m_pictures->getBackend());
    }
}

void HostDevice::afterStep(long long step)
{
    if (m_window) {
        m_window->present();
    }
    if (!m_picturing) {
        return;
    }
    m_picturing = false;
    for (const std::string& file : filesForStep(step)) {
        if (m_pictures->writePng(file)) {
            pf::logInfo("zorvane: picture of frame %lld written to %s", step, file.c_str());
        }
    }
    for (tagPENDING_SHOT& shot : m_shots) {
        // A shot is done once its frame has passed, so close() warns only of those whose frame
        // never came.
        shot.written = shot.written || shot.step == step;
    }
    // Each multiple of --every at most once, also when two fall on one frame.
    while (m_options.every > 0.0 && stepAt(double(m_nextEvery) * m_options.every) <= step) {
        // With --every 0.01 and 1/30 s a frame, multiples 1 to 3 fall on frame 1: the first is
        // pictured and the count moves on to 4.
        ++m_nextEvery;
    }
    pf::Engine::getInstance()->setRenderBackend(m_window ? m_window->getBackend() : nullptr);
}

void HostDevice::close()
{
    for (tagPENDING_SHOT& shot : m_shots) {
        if (!shot.written) {
            pf::logWarn("zorvane: no picture %s: the run ended before %.2f s", shot.file.c_str(), shot.seconds);
            shot.written = true;
        }
    }
    // The engine lets go of the backend before its owner is destroyed below; otherwise it would
    // keep a dangling pointer. With no engine left there is nothing to detach.
    if (pf::Engine* engine = pf::Engine::peekInstance()) {
        engine->setRenderBackend(nullptr);
    }
    // The fan-out was built on references to the other two backends, so it goes first.
    m_both.reset();
    m_pictures.reset();
    m_window.reset();
}
