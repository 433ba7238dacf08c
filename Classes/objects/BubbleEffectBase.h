// A small picture that pops up over a unit for one second (hit, flawless,
// hateful, cheer), most kinds with a sound. Driven by actions only: the owning
// unit removes it once getState() is negative.
#pragma once

#include "SpriteBase.h"

enum ENUM_BUBBLE_EFFECT_TYPE : int
{
    BUBBLE_HIT = 0,
    BUBBLE_FLAWLESS = 1,
    BUBBLE_HATEFUL = 2,
    BUBBLE_CHEER = 3,
};

class BubbleEffectBase : public SpriteBase
{
public:
    // Autoreleased; null only when the sprite itself cannot be made.
    static BubbleEffectBase* create(ENUM_BUBBLE_EFFECT_TYPE kind, bool wolfSide);

    // Plays the kind's sound, then builds the picture and its animation. A
    // picture that cannot be loaded leaves an empty bubble that never finishes.
    bool init() override;

    void removeThis() { m_state = -1; }
    int getState() const { return m_state; }
    ENUM_BUBBLE_EFFECT_TYPE getKind() const { return m_kind; }

    // Seconds from creation to the finished state.
    static constexpr float kLifeTime = 1.0f;

protected:
    BubbleEffectBase(ENUM_BUBBLE_EFFECT_TYPE kind, bool wolfSide);

private:
    ENUM_BUBBLE_EFFECT_TYPE m_kind;
    int m_state = 0;
    bool m_bWolfSide;
};
