/*
 * Moves a ProgressNode's percentage in a straight line: startWithTarget captures the starting
 * value, and update writes the value for each step.
 */
#include "platform/nodes/ProgressTo.h"

#include "platform/base/Log.h"
#include "platform/nodes/ProgressNode.h"

namespace pf {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->m_to = percentage;
    action->autorelease();
    return action;
}

ProgressTo* ProgressTo::clone() const {
    return create(getDuration(), m_to);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_progress = dynamic_cast<ProgressNode*>(target);
    if (m_progress == nullptr && target != nullptr) {
        logWarn("ProgressTo: the target is not a ProgressNode");
    }
    m_from = m_progress != nullptr ? m_progress->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (m_progress != nullptr) {
        // The start value is fixed, so steps do not accumulate error: from 20 to 80, t = 0.5 gives
        // 20 + 60 * 0.5 = 50.
        m_progress->setPercentage(m_from + (m_to - m_from) * t);
    }
}

} // namespace pf
