/*
 * Builds an animation that holds one reference to each frame in its list and gives them back on
 * destruction.
 */
#include "platform/nodes/Animation.h"

namespace pf {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) {
        if (frame != nullptr) {
            frame->retain();
            animation->m_frames.push_back(frame);
        }
    }
    // A negative delay becomes 0, so the animation does not start out with a negative duration.
    animation->m_delayPerUnit = delayPerUnit < 0.0f ? 0.0f : delayPerUnit;
    animation->setLoops(loops);
    animation->autorelease();
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : m_frames) {
        frame->release();
    }
}

} // namespace pf
