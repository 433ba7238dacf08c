/*
 * Maps one overall progress value onto a number of rounds of a single inner action, which it
 * retains until destroyed. update works out how many rounds should be over, finishes those in turn
 * and gives the rest to the running round. m_innerRunning tells whether a round is open, so that
 * stop() does not end one that update has already ended.
 */
#include "platform/actions/Repeat.h"

#include "platform/base/Log.h"

namespace pf {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    Repeat* repeat = new (std::nothrow) Repeat();
    if (repeat && repeat->initWithAction(action, times)) {
        repeat->autorelease();
        return repeat;
    }
    delete repeat;
    return nullptr;
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        logError("Repeat::create: null action");
        return false;
    }
    if (action->isEndless()) {
        logError("Repeat::create: an endless action cannot be repeated a number of times");
        return false;
    }
    ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
    m_inner = action;
    m_inner->retain();
    m_times = times;
    return true;
}

Repeat::~Repeat()
{
    // Null when initWithAction refused its argument and create deletes the object.
    if (m_inner) {
        m_inner->release();
    }
}

Repeat* Repeat::clone() const
{
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
    if (m_times > 0) {
        m_inner->startWithTarget(target);
        m_innerRunning = true;
    }
}

void Repeat::stop()
{
    if (m_innerRunning) {
        m_inner->stop();
        m_innerRunning = false;
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    Node* target = m_target;
    // With 3 times, t = 0.5 gives 1.5: one round is finished and the next gets 0.5. From t = 1 the
    // whole count is used, so rounding cannot leave the last round open.
    const double now = t >= 1.0f ? static_cast<double>(m_times) : static_cast<double>(t) * m_times;
    while (m_completed < m_times && now + kTimeEpsilon >= m_completed + 1.0) {
        if (!m_innerRunning) {
            m_inner->startWithTarget(target);
        }
        m_inner->update(1.0f);
        m_inner->stop();
        m_innerRunning = false;
        ++m_completed;
        if (m_completed < m_times && t < 1.0f) {
            m_inner->startWithTarget(target);
            m_innerRunning = true;
        }
    }
    if (m_completed < m_times && m_innerRunning) {
        m_inner->update(static_cast<float>(now - m_completed));
    }
}

} // namespace pf
