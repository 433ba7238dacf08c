// Plays one run of the real game headless: a scene code through the game
// object, a seed, frames of a fixed dt stepped by the caller, the host's jump
// pilot after every frame. Where a run panel is not there to press, a revive
// request is taken at once and a held stage run is started with STAGE_BEGIN.
// Needs a writable folder, the asset root and the design view set up first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "JumpPilot.h"

class BrakmoorSceneLayer;
class CoreScene;
namespace pf {
class CustomListener;
}

class RunDriver
{
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    struct tagRUN
    {
        int sceneCode = 5;     // 5..10 as the game object knows them
        int stageLevel = 1;    // stage runs
        uint32_t seed = 1;
    };
    // What lives now: bodies of the run's world, nodes of the running scene's
    // tree, registered event listeners, scheduler timers.
    struct tagCOUNTS
    {
        size_t bodies = 0;
        size_t nodes = 0;
        size_t listeners = 0;
        size_t timers = 0;
    };

    RunDriver() = default;
    // Replaces a run still running by an empty scene and steps one 0 s frame.
    ~RunDriver();
    RunDriver(const RunDriver&) = delete;
    RunDriver& operator=(const RunDriver&) = delete;

    // Sets the side, mode, stage and guide flags, seeds, replaces the scene and
    // steps until the run's world exists. False when it does not come.
    bool start(const tagRUN& run);
    // One frame: beforeStep, the engine step of kFrame, afterStep. A caller that
    // times the step alone calls the three itself.
    void frame();
    // A revive request the game could not show is taken.
    void beforeStep();
    // Counts the frame; the pilot looks at the run and acts.
    void afterStep();
    // Frames until `seconds` more of game time have passed or the run has ended.
    void play(float seconds);

    BrakmoorSceneLayer* layer() const;
    CoreScene* scene() const;
    bool ended() const { return m_stageEnds > 0; }
    int stageEnds() const { return m_stageEnds; }
    int revives() const { return m_revives + m_pilot.getRevives(); }
    const JumpPilot& pilot() const { return m_pilot; }
    long long frames() const { return m_frames; }
    float gameSeconds() const { return static_cast<float>(m_frames) * kFrame; }
    tagCOUNTS counts() const;

private:
    void listen();

    JumpPilot m_pilot;
    pf::CustomListener* m_reviveListener = nullptr;
    pf::CustomListener* m_endListener = nullptr;
    bool m_reviveAsked = false;
    int m_revives = 0;
    int m_stageEnds = 0;
    long long m_frames = 0;
};
