/*
 * Carries an icon image as a child and eases the whole sprite to a fixed screen point.
 */
#include "hud/FlyIcon.h"

#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/MoveTo.h"

#include <new>

FlyIcon* FlyIcon::create()
{
    auto* icon = new (std::nothrow) FlyIcon();
    if (icon != nullptr && icon->init()) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

void FlyIcon::setData(const std::string& image, double now)
{
    if (pf::Sprite* picture = pf::Sprite::create(image))
        addChild(picture);
    // MoveTo works in the parent's coordinates, so the screen point is converted first; without a
    // parent it is used unconverted.
    const pf::Vec2 target = getParent() != nullptr ? getParent()->convertToNodeSpace(pf::Vec2(100.0f, 100.0f))
                                                   : pf::Vec2(100.0f, 100.0f);
    runAction(pf::EaseSineInOut::create(pf::MoveTo::create(0.5f, target)));
    m_dTimeStamp = now;
}
