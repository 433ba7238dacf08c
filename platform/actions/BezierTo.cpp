/*
 * Runs a curve given in the parent's space on top of the relative one. The points are kept as
 * given in m_absolute, and each start derives the offsets in m_config from them and the target's
 * position at that moment.
 */
#include "platform/actions/BezierTo.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace pf {

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    BezierTo* action = new (std::nothrow) BezierTo();
    if (action && action->initWithDuration(duration, config)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config)
{
    BezierBy::initWithDuration(duration, config);
    m_absolute = config;
    m_hasEnd = true;
    m_end = config.endPosition;
    return true;
}

BezierTo* BezierTo::clone() const
{
    // Copies m_absolute, not m_config, which holds offsets from one particular start once the
    // action has run.
    return create(m_duration, m_absolute);
}

BezierBy* BezierTo::reverse() const
{
    logWarn("BezierTo::reverse: a curve to a point cannot be reversed; use BezierBy");
    return nullptr;
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    const Vec2 start = target->getPosition();
    // Recomputed from m_absolute on each start, so a rerun from elsewhere still aims at the same
    // point: from (10, 0) to (110, 50) the end offset is (100, 50).
    m_config.controlPoint1 = m_absolute.controlPoint1 - start;
    m_config.controlPoint2 = m_absolute.controlPoint2 - start;
    m_config.endPosition = m_absolute.endPosition - start;
}

} // namespace pf
