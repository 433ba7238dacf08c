/*
 * Makes the target visible at update; it holds no settings, so a clone is simply a new Show.
 */
#include "platform/actions/Show.h"

#include "platform/actions/Hide.h"
#include "platform/scene/Node.h"

namespace pf {

Show* Show::create()
{
    Show* action = new (std::nothrow) Show();
    if (action) {
        action->autorelease();
    }
    return action;
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

void Show::update(float)
{
    if (m_target) {
        m_target->setVisible(true);
    }
}

} // namespace pf
