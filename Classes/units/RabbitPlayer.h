// The rabbit side's hero of the stage, endless and versus runs: the jump key by
// motion state, the flight with its hover hold, the turn of the head, the
// warning sign, the shield, its own buff reactions, and the automatic jumps and
// jump tutorial over the planned segments. Game thread only.
#pragma once

#include "units/PlayerBase.h"

struct LevelConfigDataItem;
class b2World;

class RabbitPlayer : public PlayerBase
{
public:
    // Autoreleased; null when init fails.
    static RabbitPlayer* create();
    // Skeleton pool callback: the hero's animation mixes (0.2 s each).
    static void configSpineMix(pf::SkeletonNode* skeleton, void* data);

    void cleanup() override;
    void update(float seconds) override;
    bool init() override;
    // Dynamic box 50 x 120 px, centre 60 px above the node, friction 0, tag 512.
    void initPhysicsBody(b2World* world) override;
    void reborn() override;
    void showShield(bool on) override;
    void shieldCrash() override;
    void updatePosition(float seconds) override;
    void autoJump(tagPARABOLA_NODE* segment) override;
    void secondJumpProc() override;
    void onBuffAdded(BuffItem* item) override;
    void onBuffRemoved(BuffItem* item) override;
    void onBuffEnd(BuffItem* item) override;
    void onBuffUpdate(BuffItem* item, float seconds) override;
    // Maybe a shield, by the grade row's chance, out of its cooldown.
    void onRivalUseSkill(int kind) override;
    virtual void showWarning(bool on);

    void delayRemoveShieldEffect(void* data, int value);
    void flickerShield();
    void onGuideHideArrowHandler(pf::EventCustom* event);
    // Plans jumps while the jump-hint count is 3 or less (a hint may follow).
    void guideCheck();
    // Kind 0 the jump hint, 1 the item hint: counts it (at most 15), pauses the
    // run and asks the HUD to show it; the flags are stored when they change.
    void updateGuideFlags(int kind, bool show);

    float getIdleTime() const { return idleTime; }
    float getShieldCooldown() const { return shieldCooldown; }
    bool isGuideActive() const { return guideActive; }
    bool isGuideWaiting() const { return guideWaiting; }
    int getGuideMarkX() const { return guideMarkX; }
    pf::SkeletonNode* getShieldNode() const { return shieldNode; }
    pf::Sprite* getWarningSprite() const { return warningSprite; }

    // Above this take-off speed a planned segment is made in two jumps.
    static constexpr float kSplitSpeed = 1280.0f;

protected:
    RabbitPlayer();
    ~RabbitPlayer() override;

    // Gives the shield skeleton back to the pool.
    void releaseShield();
    // The flight's vertical hold toward 0.72 of the screen height.
    void holdFlightHeight(float seconds);

    pf::SkeletonNode* shieldNode = nullptr;
    pf::Sprite* warningSprite = nullptr;
    float idleTime = 0.0f;
    float shieldTime = 0.0f;
    float shieldCooldown = 0.0f;
    // Clear for the bonus-run heroes: no tutorial checks, hints or pauses of
    // the run's jump tutorial, which a bonus run has no HUD hint for.
    bool tutorialHero = true;
    bool guideActive = false;
    bool guideWaiting = false;
    int guideMarkX = 0;
    LevelConfigDataItem* gradeRow = nullptr;
};
