/*
 * Builds a bubble as a sprite with one picture child, then leaves it to two parallel actions
 * started in init(). The constructor stores kind and side first, because init() chooses sound,
 * picture and offset from them. The last action calls removeThis(), which only turns the state
 * negative; detaching the sprite is left to the owner.
 */
#include "objects/BubbleEffectBase.h"

#include "foundation/Utils.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"

BubbleEffectBase::BubbleEffectBase(ENUM_BUBBLE_EFFECT_TYPE kind, bool wolfSide) : m_kind(kind), m_bWolfSide(wolfSide)
{
}

BubbleEffectBase* BubbleEffectBase::create(ENUM_BUBBLE_EFFECT_TYPE kind, bool wolfSide)
{
    BubbleEffectBase* bubble = new BubbleEffectBase(kind, wolfSide);
    if (bubble->init()) {
        bubble->autorelease();
        return bubble;
    }
    delete bubble;
    return nullptr;
}

bool BubbleEffectBase::init()
{
    if (!SpriteBase::init())
        return false;

    const char* picture = nullptr;
    switch (m_kind) {
    case BUBBLE_HIT:
        playSoundEffect1("Audio/hit.wav", false);
        picture = "Images/effect/pang.png";
        break;
    case BUBBLE_FLAWLESS:
        picture = "Images/effect/flawless.png";
        break;
    case BUBBLE_HATEFUL:
        playSoundEffect("Audio/diushi.ogg", false);
        picture = "Images/effect/hateful.png";
        break;
    case BUBBLE_CHEER:
        playSoundEffect(m_bWolfSide ? "Audio/pelvorSuccess.ogg" : "Audio/skarrowSuccess.ogg", false);
        picture = "Images/effect/cheer.png";
        break;
    }
    pf::Sprite* image = picture != nullptr ? pf::Sprite::create(picture) : nullptr;
    // A kind outside the enum also ends here, since the switch leaves the picture null.
    if (image == nullptr)
        return true;

    image->setAnchorPoint(pf::Vec2(0.5f, 0.0f));
    image->setPosition(m_bWolfSide ? pf::Vec2(40.0f, 140.0f) : pf::Vec2(20.0f, 80.0f));
    // The scale sits on the bubble, so it shrinks the picture's offset too: (40, 140) counts as
    // (4, 14) at the start.
    setScale(0.1f);
    addChild(image);
    runAction(pf::EaseBackOut::create(pf::MoveBy::create(0.3f, pf::Vec2(0.0f, 90.0f))));
    // 0.3 + 0.5 + 0.2 s add up to kLifeTime, so a change here must be made there as well.
    runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.3f, 1.0f)),
                                   pf::Delay::create(0.5f), pf::FadeOut::create(0.2f),
                                   pf::Call::create([this]() { removeThis(); })));
    return true;
}
