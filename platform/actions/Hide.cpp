/*
 * Hides the target in its single update(). No earlier visibility is remembered, so reverse() gives
 * a plain Show rather than a return to the former state.
 */
#include "platform/actions/Hide.h"

#include "platform/actions/Show.h"
#include "platform/scene/Node.h"

namespace pf {

Hide* Hide::create()
{
    Hide* action = new (std::nothrow) Hide();
    if (action) {
        action->autorelease();
    }
    return action;
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

void Hide::update(float)
{
    if (m_target) {
        m_target->setVisible(false);
    }
}

} // namespace pf
