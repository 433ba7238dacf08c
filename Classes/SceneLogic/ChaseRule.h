// The chase between the hero and the opposing runner, applied by the mode
// layers at the end of each running frame: on the rabbit side the wolf bites
// the left-most rabbit and the hero is warned; on the wolf side the hero scares
// an idle rabbit and catches it.
#pragma once

class CoreScene;

class ChaseRule
{
public:
    static constexpr float kBiteRange = 200.0f;
    static constexpr float kWarnOn = 370.0f;
    static constexpr float kWarnOff = 480.0f;
    static constexpr float kScareRange = 600.0f;
    static constexpr float kCatchRange = 200.0f;

    // `useCoolDown`: the chaser bites only while its catch cool-down is below 0
    // (stage and endless); `stageLayer`: the warning shows whatever the followers.
    static void rabbitSide(CoreScene* scene, bool useCoolDown, bool stageLayer);
    // `line`: the catch line (world x); `stageLayer`: an idle rabbit ends the
    // frame; `versus`: a catch counts as a kill of the rival.
    static void wolfSide(CoreScene* scene, float line, bool stageLayer, bool versus);
};
