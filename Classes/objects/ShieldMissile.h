// The versus rival's interceptor: it has no body, flies itself at the thrown item
// it was given as target and, within 70 px, ends both with a flash at their
// midpoint (ADD_SCENE_EFFECT). It ends quietly when its item is already gone.
#pragma once

#include "objects/EffectBase.h"

class ShieldMissile : public EffectBase
{
public:
    static constexpr float kLaunchSpeed = 1060.0f;
    static constexpr float kReach = 70.0f;
    static const char* const kFlashImage; // "Images/effect/offset.png"

    // Autoreleased; null when the sprite cannot be initialised. The creator sets
    // the target (setTarget); without one the missile stands still and lives on.
    static ShieldMissile* create(int kind);

    bool init() override;
    // No body: the missile moves itself.
    void initPhysicsBody(b2World* world) override;
    // Stores the missile's own velocity (px/s).
    void setVelocity(const pf::Vec2& velocity) override;
    bool advance(pf::Node* target, float dt) override;

    const pf::Vec2& getOwnVelocity() const { return m_velocity; }

protected:
    explicit ShieldMissile(int kind);

private:
    pf::Vec2 m_velocity;
};
