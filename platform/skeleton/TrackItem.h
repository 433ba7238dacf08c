// One animation entry on a track of a skeleton node: what plays (name, loop), since
// when (track time) and how long one pass lasts (duration). Owned by the node while
// it is current or queued; retain it to keep it beyond that.
#pragma once

#include "platform/base/Ref.h"

#include <string>

namespace pf {

struct SkeletonAnimation;

class TrackItem : public Ref {
public:
    const std::string& getAnimationName() const { return m_animationName; }
    bool getLoop() const { return m_loop; }
    int getTrackIndex() const { return m_trackIndex; }
    // Seconds since the entry started (after the node's time scale); grows past the
    // duration while a looping entry repeats.
    float getTrackTime() const { return static_cast<float>(m_time); }
    float getDuration() const { return m_duration; }
    // Seconds after its predecessor started at which a queued entry starts.
    float getDelay() const { return m_delay; }
    // The mix from the animation this entry replaced (0 without a mix).
    float getMixDuration() const { return m_mixDuration; }
    // Passes completed so far.
    int getLoopCount() const { return m_loopCount; }

private:
    friend class SkeletonNode;

    TrackItem(const SkeletonAnimation* animation, int trackIndex, bool loop);

    const SkeletonAnimation* m_animation; // owned by the node's data; used only by the node
    std::string m_animationName;
    float m_duration;
    int m_trackIndex;
    bool m_loop;
    float m_delay = 0.0f;
    float m_mixDuration = 0.0f;
    double m_time = 0.0;
    // Track time already handled; negative before the entry's first step so that
    // events keyed at 0 fire.
    double m_lastTime = -1.0;
    int m_loopCount = 0;
    bool m_endNotified = false;
};

} // namespace pf
