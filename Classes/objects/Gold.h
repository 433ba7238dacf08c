// The gold piece of the rainbow run, worth 5 coins: pulsing, pulled to the hero
// within 200 px (in the rainbow run or with the magnet, left of the right
// border), taken when its pick rectangle meets the hero's bound rectangle
// (HIT_NPC 18), then it flies over the HUD to the coin counter and reports
// GET_COIN_ANIMATION 5. It stands still while the run is paused.
#pragma once

#include "objects/NpcBase.h"

namespace pf {
class EventCustom;
}

class Gold : public NpcBase
{
public:
    static constexpr float kPullRadiusSq = 40000.0f;

    static Gold* create();

    bool init() override;
    void update(float dt) override;
    // Keeps the world and sets the pick rectangle (-39, -39, 78 x 78); no body.
    // The rainbow run does not call it, so its gold keeps the empty rectangle:
    // a point test against the hero's bound rectangle, edges included.
    void initPhysicsBody(b2World* world) override;
    // The picture pulses by 1.15 after a delay of 0.2 to 0.5 s drawn once.
    void start() override;
    void removeThis() override;

    void flyTo(const pf::Vec2& target);
    void onPauseGameHandler(pf::EventCustom* event);
    void onResumeGameHandler(pf::EventCustom* event);

    const pf::Rect& getPickRect() const { return m_pickRect; }

protected:
    Gold();

private:
    pf::Rect m_pickRect;
};
