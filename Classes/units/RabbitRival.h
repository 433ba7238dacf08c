// The versus rival on the rabbit side, running ahead of a wolf hero. Wears the
// rival record's skin, shows its name and rank, throws rival missiles, raises a
// shield when the hero uses an item, and when beaten asks the versus layer for
// the next rival; REBORN_RIVAL_NOW turns it into that rival, idle ahead.
#pragma once

#include "units/EnemyBase.h"

class LevelConfigDataItem;
namespace pf {
class SkeletonNode;
class Sprite;
}

class RabbitRival : public EnemyBase
{
public:
    static constexpr float kThrowDelay = 0.37f;
    static constexpr float kTitleY = 160.0f;
    static constexpr float kShieldCooldownExtra = 5.0f;
    static constexpr float kShieldCrashSeconds = 0.5f;

    // Autoreleased, or null when init fails.
    static RabbitRival* create();

    ~RabbitRival() override;

    // Gives the shield node back to its pool, then the unit's clean-up.
    void cleanup() override;
    void update(float dt) override;
    bool init() override;
    void initPhysicsBody(b2World* world) override;
    void reborn() override;
    // A shield node from the pool (a missing one is skipped), or gone.
    void showShield(bool show) override;
    void shieldCrash() override;
    // Sends REQUEST_NEW_RIVAL unless the run is complete; never sets rebornTimer.
    void requestRevive() override;
    void updatePosition(float dt) override;
    void onBuffAdded(BuffItem* item) override;
    void onBuffEnd(BuffItem* item) override;
    void onEffectHandler(pf::EventCustom* event) override;
    void delayRemoveShieldEffect(void* data, int arg) override;
    void flickerShield() override;

    virtual void onChangeRival();
    virtual void onRebornRivalHandler(pf::EventCustom* event);
    // On USE_SKILL: a shield by the grade row's chance while the cooldown is out.
    virtual void onPlayerUseSkillHandler(pf::EventCustom* event);

    void showTitle(bool show);
    void onActionHideTitle();
    void attackPlayerWithItem();
    void delayCreateBombItem(void* data, int arg);

    pf::SkeletonNode* getShieldNode() const { return shieldNode; }
    pf::Sprite* getTitleNode() const { return titleNode; }
    float getThrowInterval() const { return throwInterval; }
    float getThrowCountdown() const { return throwCountdown; }
    float getTurnHeadTimer() const { return turnHeadTimer; }
    float getShieldTime() const { return shieldTime; }
    float getShieldCooldown() const { return shieldCooldown; }
    const LevelConfigDataItem* getGradeRow() const { return gradeRow; }

protected:
    RabbitRival();

    pf::SkeletonNode* shieldNode = nullptr;
    pf::Sprite* titleNode = nullptr;
    float turnHeadTimer = 0.0f;
    float throwCountdown = 5.0f;
    float throwInterval = 9.0f;
    float shieldTime = 0.0f;
    float shieldCooldown = 0.0f;
    LevelConfigDataItem* gradeRow = nullptr;
};
