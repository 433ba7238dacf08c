// The rabbit runner of the wolf side's rainbow bonus run: an opponent on a light
// body that the run keeps at a fixed screen x; an empty holder carries its
// skeleton and swings 230 px back and forth for ever (1.8 s each way) while it
// rushes, turning its head at the far end and jumping on each return. It
// schedules its own update. Game thread only.
#pragma once

#include "units/EnemyBase.h"

namespace pf {
class ActionInterval;
class Sprite;
}

class RabbitNpc : public EnemyBase
{
public:
    static constexpr float kSwingSeconds = 1.8f;
    static constexpr float kSwingX = -230.0f;
    static constexpr float kTurnHeadSeconds = 0.56f;

    // Autoreleased; null when init fails.
    static RabbitNpc* create();

    // Nothing while waiting for the hero's first landing or with pause bit 1.
    void update(float dt) override;
    // Holder, skeleton (none when the pool cannot make it), swing, skin of the
    // opponent's category, light body, scheduled update.
    bool init() override;
    // Also pause and resume the holder (and so the swing).
    void onPauseGameHandler(pf::EventCustom* event) override;
    void onResumeGameHandler(pf::EventCustom* event) override;
    // Keeps the category and skin.
    void generateRandomRival() override {}

    // Out by (dx, 0), doAction1, back, doAction2, for ever; each leg eased sine in-out.
    virtual pf::ActionInterval* createYoyoAction(float duration, float dx);
    // The head turn at the far end of the swing.
    void doAction1();
    // The jump at the start of the swing.
    void doAction2();

    pf::Sprite* getYoyoHolder() const { return yoyoHolder; }

protected:
    RabbitNpc();
    ~RabbitNpc() override;

    pf::Sprite* yoyoHolder = nullptr;
};
