/*
 * Blends red, green and blue separately from the colour read at start to the end colour. Updates
 * write the whole colour, so changes made by others during the run are overwritten.
 */
#include "platform/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace pf {

namespace {
uint8_t mix(uint8_t from, uint8_t to, float t)
{
    const float value = from + (static_cast<float>(to) - from) * t;
    // The clamp comes before the cast because converting a float outside the range of uint8_t is
    // undefined, and an overshooting t can produce one: from 200 to 250, t = 1.2 gives 260, held
    // at 255.
    return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, std::round(value))));
}
} // namespace

TintTo* TintTo::create(float duration, const Color3B& color)
{
    TintTo* action = new (std::nothrow) TintTo();
    if (action && action->initWithDuration(duration, color)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return create(duration, Color3B(red, green, blue));
}

bool TintTo::initWithDuration(float duration, const Color3B& color)
{
    ActionInterval::initWithDuration(duration);
    m_to = color;
    return true;
}

TintTo* TintTo::clone() const
{
    return create(m_duration, m_to);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t)
{
    if (!m_target) {
        return;
    }
    if (t == 1.0f) {
        m_target->setColor(m_to);
        return;
    }
    m_target->setColor(Color3B(mix(m_from.r, m_to.r, t), mix(m_from.g, m_to.g, t), mix(m_from.b, m_to.b, t)));
}

} // namespace pf
