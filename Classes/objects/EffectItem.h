// The item the hero throws at the run's opponent (knife, peach or gourd). It
// homes on the opponent + (0, 60), speeding up to a cap; one made from a
// collected pickup (retarget) turns away to a point beyond the screen edge once
// the opponent is down. Finished by a hit (contact rules), near the aim of a down
// target, or outside the run's removal lines.
#pragma once

#include "objects/EffectBase.h"

class EffectItem : public EffectBase
{
public:
    static constexpr float kLaunchSpeed = 745.0f;
    static constexpr float kAimLift = 60.0f;
    static constexpr float kVanishRadius = 100.0f;

    // Autoreleased; null when the sprite cannot be initialised. A kind other than
    // 7, 9 and 11 gives an item that its first advance ends.
    static EffectItem* create(int kind, bool retarget);

    bool init() override;
    void update(float dt) override;
    // `target` is the run's opponent, or null (then the item flies to the
    // fallback point and ends only at the bounds).
    bool advance(pf::Node* target, float dt) override;

    bool getRetarget() const { return m_bRetarget; }
    // Where a retargeting item goes once its target is down: (d + 2048, 360) on
    // the wolf side, (d - 1024, 360) on the rabbit side.
    static pf::Vec2 fallbackPoint();
    // Bitten, fallen or struck dead: an opponent that can no longer be hit.
    static bool isTargetDown(pf::Node* target);

protected:
    EffectItem(int kind, bool retarget);

private:
    bool m_bRetarget;
};
