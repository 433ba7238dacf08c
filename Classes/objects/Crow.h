// The crow: hangs still until it comes on screen, then flies left at half the
// normal speed, caws every 0.3 to 1.8 s and, when its draw at creation allows,
// drops a peel (NPC_SHIT) every 1.2 to 2.4 s while it is on screen. Drawn by a
// pooled skeleton that goes back to its pool when the crow is cleaned up.
#pragma once

#include "objects/NpcBase.h"

namespace pf {
class SkeletonNode;
}

class Crow : public NpcBase
{
public:
    static const char* const kSkeletonFile; // "Spines/wuya/wuya"
    static const char* const kCawSound;     // "Audio/wuya.ogg"
    static const pf::Vec2 kDropOffset;      // (30, -38)

    static Crow* create();
    ~Crow() override;

    bool init() override;
    void cleanup() override;
    void update(float dt) override;
    void initPhysicsBody(b2World* world) override;
    // Would bob the crow; init does not call it, so the crow flies level.
    void start() override;

    void setSingle(bool single) { m_bSingle = single; }
    bool isSingle() const { return m_bSingle; }
    bool isFlying() const { return m_bFlying; }
    bool dropsDroppings() const { return m_bDropsDroppings; }
    float getDropTimer() const { return m_fDropTimer; }
    pf::SkeletonNode* getSkeleton() const { return m_pSkeleton; }
    // Sends NPC_SHIT with the drop point.
    void delayCreateShit(float dt);

    // Set-up of a new skeleton of the crow's pool: nothing to set.
    static void configSpineMix(pf::SkeletonNode* skeleton, void* data);
    // Whether a crow made now drops peels: endless and versus 30 chances in 101,
    // stage levels from 41 on 4 x level - 130 in 101, below that never.
    static bool drawDroppings();

protected:
    Crow();

private:
    void releaseSkeleton();

    pf::SkeletonNode* m_pSkeleton = nullptr;
    float m_fFlightSpeed = -200.0f;
    float m_fCawTimer = 0.0f;
    float m_fDropTimer = 0.0f;
    bool m_bFlying = false;
    bool m_bDropsDroppings = false;
    bool m_bSingle = false;
};
