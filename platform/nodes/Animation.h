// A frame animation: a list of sprite frames shown one after another, a delay per
// frame and a loop count. Played on a sprite by the Animate action.
#pragma once

#include "platform/base/Ref.h"
#include "platform/nodes/SpriteFrame.h"

#include <vector>

namespace pf {

class Animation : public Ref {
public:
    // Autoreleased; retains the frames (null entries are skipped). loops 0 counts as 1.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.0f,
                                             unsigned loops = 1);
    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay; }
    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops == 0 ? 1 : loops; }
    // One pass over the frames.
    float getDuration() const { return m_delayPerUnit * float(m_frames.size()); }
    // Whether the sprite shows its former frame again when the animation ends.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

private:
    Animation() = default;

    std::vector<SpriteFrame*> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace pf
