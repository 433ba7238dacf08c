// The rabbit side's hero of the rainbow bonus run: the rabbit hero on a light
// body of the light physics (XWorld) instead of a Box2D body, a 120 px box
// standing on the node. Everything else is the rabbit hero's. Game thread only.
#pragma once

#include "units/RabbitPlayer.h"

class RabbitPlayerEx : public RabbitPlayer
{
public:
    // Autoreleased; null when init fails.
    static RabbitPlayerEx* create();

    // Keeps `world` (null in the rainbow run) and builds the light body: centre
    // (0, 60), 50 x 120 px, tag 512, dynamic, with gravity. No Box2D body.
    void initPhysicsBody(b2World* world) override;
    // The same body again changes nothing; otherwise the held one leaves the
    // light world and is deleted, and a new one is tied to this node and listed.
    // Null leaves the hero without a body.
    void setBody(XBody* body) override;

protected:
    RabbitPlayerEx() { tutorialHero = false; }
    ~RabbitPlayerEx() override = default;
};
