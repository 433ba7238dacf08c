/*
 * Blends from the opacity found at the start to a fixed end value. As the start value is not known
 * before that, there is no reverse() here and the inherited one logs and returns null.
 */
#include "platform/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace pf {

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    FadeTo* action = new (std::nothrow) FadeTo();
    if (action && action->initWithDuration(duration, opacity)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity)
{
    ActionInterval::initWithDuration(duration);
    m_to = opacity;
    return true;
}

FadeTo* FadeTo::clone() const
{
    return create(m_duration, m_to);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!m_target) {
        return;
    }
    if (t == 1.0f) {
        m_target->setOpacity(m_to);
        return;
    }
    // From 200 to 100 at t = 0.25 this gives 175.
    const float value = m_from + (static_cast<float>(m_to) - m_from) * t;
    // An easing can pass t outside 0..1, as back-out does: 0 to 255 at 1.088 gives about 277.
    // Converting that to uint8_t unclamped would be undefined.
    m_target->setOpacity(static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, std::round(value)))));
}

} // namespace pf
