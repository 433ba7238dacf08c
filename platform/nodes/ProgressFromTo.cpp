/*
 * Interpolates linearly between two stored percentages, writing to the target that startWithTarget
 * cast and kept; with no ProgressNode there, update does nothing.
 */
#include "platform/nodes/ProgressFromTo.h"

#include "platform/base/Log.h"
#include "platform/nodes/ProgressNode.h"

namespace pf {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->m_from = fromPercentage;
    action->m_to = toPercentage;
    action->autorelease();
    return action;
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(getDuration(), m_from, m_to);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(getDuration(), m_to, m_from);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_progress = dynamic_cast<ProgressNode*>(target);
    if (m_progress == nullptr && target != nullptr) {
        logWarn("ProgressFromTo: the target is not a ProgressNode");
    }
}

void ProgressFromTo::update(float t) {
    if (m_progress != nullptr) {
        // From 20 to 80, t = 0.25 sets 35. A t outside 0 to 1 overshoots here, but setPercentage
        // limits the result to 0 to 100.
        m_progress->setPercentage(m_from + (m_to - m_from) * t);
    }
}

} // namespace pf
