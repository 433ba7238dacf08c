/*
 * Turns the change of a number into a label that drifts and fades, then flips a state its owner
 * can poll; the item does not remove itself from its parent.
 */
#include "hud/LabelEffectItem.h"

#include "platform/nodes/BitmapLabel.h"
#include "platform/actions/Call.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/Sequence.h"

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
    // The sign is written by hand before a magnitude: 5 gives "+5", -5 gives "-5" and 0 gives
    // "-0".
    if (change > 0)
        std::snprintf(text, sizeof(text), "+%d", change);
    else
        std::snprintf(text, sizeof(text), "-%d", change < 0 ? -change : 0);
    // Removal with cleanup also ends the old label's sequence, whose callback would otherwise
    // report the item done too early.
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
