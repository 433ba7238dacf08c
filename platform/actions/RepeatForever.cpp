/*
 * Drives the inner action through step instead of update, so the inner action keeps its own clock.
 * When a round ends, the time beyond its duration is worked out, the inner action is stopped and
 * started again on the same target, and the rest is stepped into the new round.
 */
#include "platform/actions/RepeatForever.h"

#include "platform/base/Log.h"

namespace pf {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    RepeatForever* repeat = new (std::nothrow) RepeatForever();
    if (repeat && repeat->initWithAction(action)) {
        repeat->autorelease();
        return repeat;
    }
    delete repeat;
    return nullptr;
}

bool RepeatForever::initWithAction(ActionInterval* action)
{
    if (!action) {
        logError("RepeatForever::create: null action");
        return false;
    }
    ActionInterval::initWithDuration(action->getDuration());
    m_inner = action;
    m_inner->retain();
    return true;
}

RepeatForever::~RepeatForever()
{
    if (m_inner) {
        // The inner action is null here when init refused it.
        m_inner->release();
    }
}

RepeatForever* RepeatForever::clone() const
{
    return create(m_inner->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    Node* target = m_target;
    m_inner->step(dt);
    if (!m_inner->isDone()) {
        return;
    }
    const float duration = m_inner->getDuration();
    // Taken before the restart, because the elapsed time belongs to the finished round. With 0.5 s
    // rounds and 1.2 s elapsed, 0.7 s is left: the loop below completes a second round and puts
    // 0.2 s into a third.
    double left = static_cast<double>(m_inner->getElapsed()) - duration;
    m_inner->stop();
    m_inner->startWithTarget(target);
    // A zero-length round would spin forever within one frame: one round a frame.
    while (duration > 0.0f && left > kTimeEpsilon) {
        m_inner->step(static_cast<float>(left));
        if (!m_inner->isDone()) {
            break;
        }
        left = static_cast<double>(m_inner->getElapsed()) - duration;
        m_inner->stop();
        m_inner->startWithTarget(target);
    }
}

bool RepeatForever::isDone() const
{
    return false;
}

} // namespace pf
