// The snail: crawls at 100 px/s from its creation on and turns round where the
// open level ground ahead is 70 px or less.
#pragma once

#include "objects/NpcBase.h"

class Snail : public NpcBase
{
public:
    static constexpr float kCrawlSpeed = 100.0f;
    static constexpr float kTurnWidth = 70.0f;

    static Snail* create();

    void update(float dt) override;
    // Body (kinematic 136 x 88 at (0, 3)) and a random first direction.
    void initPhysicsBody(b2World* world) override;
    // Nothing: the snail does not bob.
    void start() override;

    // true: crawl left (the art faces left at x scale 1).
    void SetDirection(bool left);
    // Whether the open ground in the facing direction is wider than 70 px.
    bool CheckPos(float dt);
    bool isFacingLeft() const { return m_bFacingLeft; }

protected:
    Snail();

private:
    float m_fCrawlSpeed = kCrawlSpeed;
    bool m_bFacingLeft = false;
};
