/*
 * Shows an icon and a number that runs from m_shown to m_target. setNum sets the target and the
 * rate, and update moves the shown value on each frame until it arrives. Both the gradual and the
 * immediate change go through setShownNumber, which rewrites the text and, if asked, adds a
 * floating label with the difference. update also removes the labels that have finished. One of
 * the setArgs forms should run first, since it supplies the icon, the label and the starting
 * number.
 */
#include "hud/PropItemWrapper.h"

#include "hud/LabelEffectItem.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;

// The format goes straight to snprintf, so it may take one int, as "%d" does, and nothing else.
// Text beyond 63 characters is cut off.
std::string formatNumber(const std::string& format, int value)
{
    char text[64];
    std::snprintf(text, sizeof(text), format.c_str(), value);
    return text;
}

} // namespace

PropItemWrapper* PropItemWrapper::create()
{
    auto* widget = new (std::nothrow) PropItemWrapper();
    if (widget != nullptr && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool PropItemWrapper::init()
{
    return pf::Sprite::init();
}

void PropItemWrapper::setArgs(const std::string& iconImage, int start, const std::string& format)
{
    m_shown = m_target = static_cast<float>(start);
    m_format = format;
    m_icon = pf::Sprite::create(iconImage);
    // An empty sprite stands in for an unknown image, so m_icon is set either way and the label
    // offset falls back to 10.
    if (m_icon == nullptr)
        m_icon = pf::Sprite::create();
    addChild(m_icon);
    m_label = pf::BitmapLabel::create(formatNumber(m_format, start), "fonts/Num2.fnt");
    m_label->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    // An icon 40 wide puts the number at 40 x 0.95 + 10 = 48; the shorter setArgs uses half the
    // width and puts it at 30.
    m_label->setPosition(getIconWidth() * 0.95f + 10.0f, 0.0f);
    addChild(m_label);
}

void PropItemWrapper::setArgs(const std::string& iconImage, int start)
{
    m_shown = m_target = static_cast<float>(start);
    m_icon = pf::Sprite::create(iconImage);
    if (m_icon == nullptr)
        m_icon = pf::Sprite::create();
    addChild(m_icon);
    m_label = pf::BitmapLabel::create(formatNumber(m_format, start), "fonts/Number.fnt");
    m_label->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    m_label->setPosition(getIconWidth() * 0.5f + 10.0f, 0.0f);
    addChild(m_label);
}

void PropItemWrapper::setArgs(pf::Sprite* icon, pf::BitmapLabel* label)
{
    m_icon = icon;
    m_label = label;
    // atoi reads leading digits only: "12/30" starts at 12 and "x12" at 0.
    const int start = label != nullptr ? std::atoi(label->getString().c_str()) : 0;
    m_shown = m_target = static_cast<float>(start);
    if (icon != nullptr && icon->getParent() == nullptr)
        addChild(icon);
    if (label != nullptr && label->getParent() == nullptr)
        addChild(label);
}

void PropItemWrapper::setDir(const pf::Vec2& direction)
{
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A zero vector has no direction and is kept as it is, which avoids dividing by zero; (3, 4)
    // becomes (0.6, 0.8).
    m_dir = length > 0.0f ? pf::Vec2(direction.x / length, direction.y / length) : direction;
}

float PropItemWrapper::getIconWidth() const
{
    return m_icon != nullptr ? m_icon->getContentSize().width : 0.0f;
}

float PropItemWrapper::getIconHeight() const
{
    return m_icon != nullptr ? m_icon->getContentSize().height : 0.0f;
}

void PropItemWrapper::setNum(int value, float seconds, bool floatingLabels, bool pulse)
{
    m_bFloating = floatingLabels;
    // Unscheduling first keeps a single registration. This comes before the early return because
    // update also has to clear finished labels when the target stays the same.
    unscheduleUpdate();
    scheduleUpdate();
    const float target = static_cast<float>(value);
    if (m_target == target)
        return;
    m_target = target;
    if (seconds > 0.0f) {
        // The rate starts from the number now shown, so a call in mid-count continues from there.
        // From 10 to 40 in 2 s is 15 per second; from 10 to 11 in 4 s would be 0.25, is raised to
        // 1 and arrives after 1 s.
        float rate = (m_target - m_shown) / seconds;
        if (std::fabs(rate) < kMinRate)
            rate = rate < 0.0f ? -kMinRate : kMinRate;
        m_rate = rate;
    } else {
        setShownNumber(m_target);
    }
    if (pulse && m_icon != nullptr) {
        // A pulse cut short leaves the icon enlarged, and ScaleBy would multiply that again;
        // stopping and going back to scale 1 first prevents a build-up.
        m_icon->stopAllActions();
        m_icon->runAction(pf::Sequence::create(
            pf::ScaleTo::create(0.0f, 1.0f), pf::EaseSineOut::create(pf::ScaleBy::create(kPulseSeconds, kPulseScale)),
            pf::EaseSineIn::create(pf::ScaleBy::create(kPulseSeconds, 1.0f / kPulseScale))));
    }
}

void PropItemWrapper::incrNum(int delta, float seconds, bool floatingLabels)
{
    // Adds to the target, not to the number shown, so two calls of +5 during one count still add
    // 10.
    setNum(static_cast<int>(m_target) + delta, seconds, floatingLabels, true);
}

void PropItemWrapper::reset()
{
    m_bFloating = false;
    m_rate = 0.0f;
    m_shown = 0.0f;
    m_target = 0.0f;
    if (m_label != nullptr)
        m_label->setString("0");
    std::vector<LabelEffectItem*> live;
    // The list is emptied before the nodes go, so it holds no pointer to a removed label.
    live.swap(m_floating);
    for (LabelEffectItem* item : live)
        item->removeFromParentAndCleanup(true);
}

void PropItemWrapper::setShownNumber(float value)
{
    if (value == m_shown)
        return;
    // Only whole steps count: 4.2 to 4.9 is 0 and makes no label, while 4.9 to 5.1 is +1.
    const int change = static_cast<int>(value) - static_cast<int>(m_shown);
    m_shown = value;
    applyText();
    if (m_bFloating && change != 0) {
        LabelEffectItem* item = LabelEffectItem::create();
        if (item == nullptr)
            return;
        item->setArgs(pf::Vec2(0.0f, 0.5f), m_dir, change);
        if (m_label != nullptr)
            item->setPosition(m_label->getPosition());
        addChild(item);
        m_floating.push_back(item);
    }
}

void PropItemWrapper::applyText()
{
    if (m_label != nullptr)
        m_label->setString(formatNumber(m_format, static_cast<int>(m_shown)));
}

void PropItemWrapper::update(float dt)
{
    if (m_shown != m_target) {
        float next = m_shown + m_rate * dt;
        // Stops at the target instead of passing it, so the count ends on the exact value. A zero
        // rate would never get there and jumps instead.
        if ((m_rate > 0.0f && next >= m_target) || (m_rate < 0.0f && next <= m_target) || m_rate == 0.0f)
            next = m_target;
        setShownNumber(next);
    }
    // Runs from the back so that erasing an entry does not shift those still to be visited. The
    // entry goes before its node, since the removal may free the item.
    for (size_t i = m_floating.size(); i-- > 0;) {
        LabelEffectItem* item = m_floating[i];
        if (item->getState() == -1) {
            m_floating.erase(m_floating.begin() + static_cast<std::ptrdiff_t>(i));
            item->removeFromParentAndCleanup(true);
        }
    }
}
