/*
 * Maps an action's progress from 0 to 1 onto the frames of an Animation and sets the matching one
 * on a Sprite. startWithTarget finds the sprite and, if the animation asks for it, remembers its
 * present frame; update switches frames; stop puts the remembered one back. The action holds
 * references to the animation and the remembered frame, but only a plain pointer to the sprite,
 * which stop clears.
 */
#include "platform/nodes/Animate.h"

#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace pf {

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr) {
        logWarn("Animate::create: null animation");
        return nullptr;
    }
    auto* animate = new Animate();
    animate->initWithAnimation(animation);
    animate->autorelease();
    return animate;
}

bool Animate::initWithAnimation(Animation* animation) {
    animation->retain();
    m_animation = animation;
    // Four frames of 0.1 s with 2 loops give 0.8 s. The product is taken once, so a delay changed
    // on the animation later does not alter this duration.
    return initWithDuration(animation->getDuration() * float(animation->getLoops()));
}

Animate::~Animate() {
    if (m_originalFrame != nullptr) {
        m_originalFrame->release();
    }
    if (m_animation != nullptr) {
        m_animation->release();
    }
}

Animate* Animate::clone() const {
    // The clone shares the same Animation; only the playback state is its own.
    return create(m_animation);
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames(m_animation->getFrames().rbegin(), m_animation->getFrames().rend());
    Animation* reversed =
        Animation::createWithSpriteFrames(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    if (m_sprite == nullptr && target != nullptr) {
        logWarn("Animate: the target is not a Sprite; run the animation on a sprite");
    }
    m_currentFrame = -1;
    // stop leaves the remembered frame retained, so a restarted action must release it before
    // taking another.
    if (m_originalFrame != nullptr) {
        m_originalFrame->release();
        m_originalFrame = nullptr;
    }
    if (m_sprite != nullptr && m_animation->getRestoreOriginalFrame()) {
        m_originalFrame = m_sprite->getSpriteFrame();
        if (m_originalFrame != nullptr) {
            m_originalFrame->retain();
        }
    }
}

void Animate::stop() {
    if (m_sprite != nullptr && m_originalFrame != nullptr) {
        // Must come before m_sprite is cleared.
        m_sprite->setSpriteFrame(m_originalFrame);
    }
    m_sprite = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const std::vector<SpriteFrame*>& frames = m_animation->getFrames();
    if (m_sprite == nullptr || frames.empty()) {
        return;
    }
    const int count = int(frames.size());
    // At the end the last frame is chosen directly, since a whole number of passes would wrap
    // round to frame 0.
    int index = count - 1;
    if (t < 1.0f) {
        // Position within the current loop, in frames; the slack keeps a frame
        // boundary reached by summed float steps on the later frame.
        const double slack = 1e-4;
        // With 4 frames, 2 loops and t = 0.75, passes is about 1.5, within about 0.5 and the index
        // 2. The slack is worth 1e-4 of a frame.
        const double passes = double(std::max(0.0f, t)) * double(m_animation->getLoops()) + slack / count;
        const double within = passes - std::floor(passes);
        index = std::min(count - 1, int(within * double(count)));
    }
    // The sprite is touched only when the index changes; the -1 set at start makes the first
    // update show its frame.
    if (index != m_currentFrame) {
        m_currentFrame = index;
        m_sprite->setSpriteFrame(frames[size_t(index)]);
    }
}

} // namespace pf
