// An item the hero throws at the boss in the boss run: it homes on the boss +
// (0, 170) (rabbit side) or + (0, 100) (wolf side) and ends within 100 px of that
// point even before a hit is reported, or outside the boss run's view.
#pragma once

#include "objects/EffectBase.h"

class BossBombBase : public EffectBase
{
public:
    static constexpr float kVanishRadius = 100.0f;

    // Autoreleased; null when the sprite cannot be initialised.
    static BossBombBase* create(int kind);

    bool init() override;
    void update(float dt) override;
    // `boss` must be given; without it the item only keeps to its bounds.
    bool advance(pf::Node* boss, float dt) override;

protected:
    explicit BossBombBase(int kind);
};
