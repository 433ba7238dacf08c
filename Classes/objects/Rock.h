// The rock: a solid obstacle with a static body that the hero lands on from
// above and runs through from the side (reported once). Neighbouring obstacles
// are merged by the terrain; the leftmost of a run carries one body for all.
// Once touched it stays in state 1, solid.
#pragma once

#include "objects/NpcBase.h"

class Rock : public NpcBase
{
public:
    static constexpr float kWidth = 84.0f;
    static constexpr float kHeight = 84.0f;

    static Rock* create();

    // Nothing: the obstacle neither moves nor collects.
    void update(float dt) override;
    // Static 84 x 84 box at (3, 9).
    void initPhysicsBody(b2World* world) override;
    // Nothing: it stands still.
    void start() override;
    // One static box from the block's left to its right, as high as one
    // obstacle, offset ((w - 84) / 2 + 3, 9); the object is placed again.
    void recreatePhysicsBody(BlockItem* block) override;

protected:
    Rock();
};
