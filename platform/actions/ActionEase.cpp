/*
 * Drives a retained inner action with reshaped time: update() passes t through valueAt(), which
 * calls the subclass's ease(). The ease takes its duration from the inner action.
 */
#include "platform/actions/ActionEase.h"

#include "platform/base/Log.h"

namespace pf {

ActionEase::~ActionEase()
{
    // Null when initWithAction() refused the inner action.
    if (m_inner) {
        m_inner->release();
    }
}

bool ActionEase::initWithAction(ActionInterval* inner)
{
    if (!inner) {
        logError("ActionEase: null inner action (was a reverse() refused?)");
        return false;
    }
    if (inner->isEndless()) {
        logError("ActionEase: an endless action cannot be eased; ease its inner action instead");
        return false;
    }
    ActionInterval::initWithDuration(inner->getDuration());
    m_inner = inner;
    m_inner->retain();
    return true;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

float ActionEase::valueAt(float t) const
{
    // The ends are pinned, so a curve that only comes close to 1 still finishes exactly.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // Mirroring turns an ease-in into its ease-out: if ease(0.75) is 0.6, the mirrored value at
    // 0.25 is 0.4.
    const double value = m_mirrored ? 1.0 - ease(1.0 - t) : ease(t);
    return static_cast<float>(value);
}

void ActionEase::update(float t)
{
    m_inner->update(valueAt(t));
}

} // namespace pf
