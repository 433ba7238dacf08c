// Base of the throwing pickups (gourd, peach, knife). While the magnet is on they
// fly to the hero; touched, they lose their body, rise 100 px in 0.3 s and then
// become a thrown item of their type (COLLECTABLEITEM_2_EFFECT with the end
// position and the type).
#pragma once

#include "objects/NpcBase.h"

class CollectableItem : public NpcBase
{
public:
    static constexpr float kPullRadiusSq = 250000.0f;
    static constexpr float kAimLift = 60.0f;
    static constexpr float kRise = 100.0f;
    static constexpr float kRiseTime = 0.3f;

    void update(float dt) override;
    // True unless collecting.
    bool batchMove() override;
    void removeThis() override;
    // Flies the item over the HUD to `target` (effect layer coordinates).
    virtual void flyTo(const pf::Vec2& target);
    virtual void updatePosition(float dt);

    // End of the rise: finished, and the thrown item is asked for.
    void doAction19();
    const pf::Vec2& getOwnVelocity() const { return m_velocity; }

protected:
    CollectableItem(const std::string& imageName, NpcDefine::tagNPC_TYPE_ENUM type);

private:
    void pull();
    void collect();
};
