// The versus rival on the wolf side, chasing a rabbit hero from behind. Wears
// the rival record's skin, shows its name and rank, throws rival missiles,
// answers the hero's items with a shield missile, and when beaten asks the
// versus layer for the next rival; REBORN_RIVAL_NOW turns it into that rival.
#pragma once

#include "units/EnemyBase.h"

class LevelConfigDataItem;
namespace pf {
class Sprite;
}

class WolfRival : public EnemyBase
{
public:
    static constexpr float kThrowDelay = 0.32f;
    static constexpr float kTitleY = 230.0f;

    // Autoreleased, or null when init fails.
    static WolfRival* create();

    ~WolfRival() override;

    void update(float dt) override;
    bool init() override;
    void initPhysicsBody(b2World* world) override;
    void reborn() override;
    // Sends REQUEST_NEW_RIVAL unless the run is complete; never sets rebornTimer.
    void requestRevive() override;
    void updatePosition(float dt) override;
    void onBuffUpdate(BuffItem* item, float dt) override;
    void onPlayerUseSkill(int kind) override;
    void onPlayerThrowItem(EffectItem* item) override;

    // Reads the rival record: throw period, grade row, skin, title badge.
    virtual void onChangeRival();
    virtual void onRebornRivalHandler(pf::EventCustom* event);

    void showTitle(bool show);
    void onActionHideTitle();
    void attackPlayerWithItem();
    void delayCreateBombItem(void* data, int arg);

    pf::Sprite* getTitleNode() const { return titleNode; }
    float getThrowInterval() const { return throwInterval; }
    float getThrowCountdown() const { return throwCountdown; }
    float getHowlMark() const { return howlMark; }
    const LevelConfigDataItem* getGradeRow() const { return gradeRow; }

protected:
    WolfRival();

    pf::Sprite* titleNode = nullptr;
    float howlMark = 0.0f;
    float throwCountdown = 5.0f;
    float throwInterval = 9.0f;
    LevelConfigDataItem* gradeRow = nullptr;
};
