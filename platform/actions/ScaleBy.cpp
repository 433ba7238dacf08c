/*
 * Runs as a ScaleTo whose end scale is worked out at each start from the node's scale at that
 * moment. The factors have fields of their own because a start overwrites the end scale; clone and
 * reverse build from the factors.
 */
#include "platform/actions/ScaleBy.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace pf {

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    ScaleBy* action = new (std::nothrow) ScaleBy();
    if (action && action->initWithDuration(duration, factorX, factorY)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool ScaleBy::initWithDuration(float duration, float factorX, float factorY)
{
    ScaleTo::initWithDuration(duration, factorX, factorY);
    m_factorX = factorX;
    m_factorY = factorY;
    return true;
}

ScaleBy* ScaleBy::clone() const
{
    return create(m_duration, m_factorX, m_factorY);
}

ScaleBy* ScaleBy::reverse() const
{
    if (m_factorX == 0.0f || m_factorY == 0.0f) {
        logWarn("ScaleBy::reverse: a scale by 0 cannot be reversed");
        return nullptr;
    }
    return create(m_duration, 1.0f / m_factorX, 1.0f / m_factorY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Needs the start scale that the base call has just read: a node at 2 with a factor of 1.5
    // ends at 3.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

} // namespace pf
