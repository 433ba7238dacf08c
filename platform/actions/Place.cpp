/*
 * Sets the stored position on the target at update, whatever the progress value; without a target
 * the update does nothing.
 */
#include "platform/actions/Place.h"

#include "platform/scene/Node.h"

namespace pf {

Place* Place::create(const Vec2& position)
{
    Place* action = new (std::nothrow) Place();
    if (!action) {
        return nullptr;
    }
    action->m_position = position;
    action->autorelease();
    return action;
}

Place* Place::clone() const
{
    return create(m_position);
}

void Place::update(float)
{
    if (m_target) {
        m_target->setPosition(m_position);
    }
}

} // namespace pf
