#include "hud/LabelEffectItem.h"

#include "platform/BitmapLabel.h"
#include "platform/Call.h"
#include "platform/EaseSineOut.h"
#include "platform/FadeOut.h"
#include "platform/MoveBy.h"
#include "platform/Sequence.h"

#include <cstdio>
#include <new>

LabelEffectItem* LabelEffectItem::create()
{
    auto* item = new (std::nothrow) LabelEffectItem();
    if (item != nullptr && item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool LabelEffectItem::init()
{
    return pf::Sprite::init();
}

void LabelEffectItem::setArgs(const pf::Vec2& anchor, const pf::Vec2& direction, int change)
{
    char text[24];
    if (change > 0)
        std::snprintf(text, sizeof(text), "+%d", change);
    else
        std::snprintf(text, sizeof(text), "-%d", change < 0 ? -change : 0);
    if (m_label != nullptr) {
        m_label->removeFromParentAndCleanup(true);
        m_label = nullptr;
    }
    m_label = pf::BitmapLabel::create(text, "fonts/Num2.fnt");
    m_label->setAnchorPoint(anchor);
    addChild(m_label);
    m_label->runAction(pf::Sequence::create(
        pf::EaseSineOut::create(pf::MoveBy::create(kDriftSeconds, pf::Vec2(direction.x * kDriftDistance,
                                                                           direction.y * kDriftDistance))),
        pf::FadeOut::create(kFadeSeconds), pf::Call::create([this] { doAction1(); })));
}
