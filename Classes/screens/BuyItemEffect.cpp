/*
 * Shows a bought item as an icon with its amount and flies it to a target point. The maker hands
 * over the parameter record, then init builds the picture, the position is set and flyTo starts
 * the move, which ends by detaching the effect from its parent.
 */
#include "screens/BuyItemEffect.h"

#include "platform/nodes/BitmapLabel.h"
#include "platform/actions/Call.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/nodes/Sprite.h"

#include <string>

BuyItemEffect::~BuyItemEffect()
{
    delete m_param;
}

bool BuyItemEffect::init()
{
    // Without a record there is no picture name or amount, so init fails.
    if (!SpriteBase::init() || m_param == nullptr)
        return false;
    float width = 0.0f;
    if (pf::Sprite* icon = pf::Sprite::create("Images/" + m_param->name + ".png")) {
        width = icon->getContentSize().width;
        addChild(icon);
    }
    if (pf::BitmapLabel* label = pf::BitmapLabel::create("x" + std::to_string(m_param->count), "fonts/Number.fnt")) {
        // The label's place follows the icon width: an 80 wide icon puts it at x 56. Without an
        // icon the width stays 0 and the label sits in the centre.
        label->setPosition(0.7f * width, 0.0f);
        addChild(label);
    }
    return true;
}

// Needs the start position set beforehand, since all moves are relative to it. From (100, 200) to
// (720, 440) it goes 620 across in 1.0 s, and meanwhile 300 up in 0.7 s and 60 down in 0.3 s. The
// two vertical parts must add up to the time of the sideways one, as removeThis runs at the end of
// the arc.
void BuyItemEffect::flyTo(float x, float y)
{
    const pf::Vec2 p = getPosition();
    pf::MoveBy* across = pf::MoveBy::create(1.0f, pf::Vec2(x - p.x, 0.0f));
    pf::Sequence* arc = pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(0.7f, pf::Vec2(0.0f, 500.0f - p.y))),
                                             pf::EaseSineIn::create(pf::MoveBy::create(0.3f, pf::Vec2(0.0f, y - 500.0f))),
                                             pf::Call::create([this] { removeThis(); }), nullptr);
    runAction(pf::Spawn::create(across, arc, nullptr));
}

void BuyItemEffect::removeThis()
{
    removeFromParentAndCleanup(true);
}
