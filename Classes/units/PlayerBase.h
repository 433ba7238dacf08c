// Common base of the player's hero on either side: the jump key as the HUD
// reports it, two jumps between landings with a queued press, the landing, the
// fall detection, the hit rectangle that coins test, the cave-middle report, and
// the hero's reactions to pickups, hits, traps, the bite, power items, forms,
// perfect coin rows and titles. Only derived heroes are made. Game thread only.
#pragma once

#include "units/UnitBase.h"

#include "platform/base/Types.h"

#include <string>
#include <vector>

namespace pf {
class EventCustom;
class Sprite;
}

class PlayerBase : public UnitBase
{
public:
    // Phases of the jump key as the hero sees it.
    enum : int
    {
        KEY_UP = 0,
        KEY_PRESSED = 1,  // in this frame
        KEY_HELD = 2,
        KEY_RELEASED = 3, // in this frame
    };

    using UnitBase::setPosition;
    // Also stores y in the game data and keeps the hit rectangle.
    void setPosition(const pf::Vec2& position) override;
    // The player-base part of the frame; the derived update calls it first.
    void update(float seconds) override;
    // Form burst, the hero's events, and the wait for the first landing.
    bool init() override;
    void setVelocity(const pf::Vec2& velocity) override;
    void reborn() override;
    void showShield(bool on) override;
    void shieldCrash() override;
    void addBuffEx(int type, float seconds, int param1, int param2) override;
    // GlobalData::moveSpeed.
    float getJumpSpeedX() const override;
    void onBeingBited() override;
    void onLanding(SceneObjectBase* other, b2Contact* contact, const b2Manifold* oldManifold) override;
    void snapshotJumpSpeedX() override;
    void onBuffUpdate(BuffItem* item, float seconds) override;
    void setDefaultSkin() override;

    virtual bool isDead() const;
    // Power item by the NPC type of its pickup: 8, 17, 10, 12; others do nothing.
    virtual void quickBuyItem(int item);
    virtual void onRivalUseSkill(int kind);
    virtual void onJumpHandler(pf::EventCustom* event);
    virtual void onUseItemHandler(pf::EventCustom* event);
    virtual void onLandingHandler(pf::EventCustom* event);
    virtual void onHitNpcHandler(pf::EventCustom* event);
    virtual void onHitEffectHandler(pf::EventCustom* event);
    virtual void onFallTrapHandler(pf::EventCustom* event);
    virtual void onPerfectCoinsHandler(pf::EventCustom* event);
    virtual void onSkillHitEnemyHandler(pf::EventCustom* event);
    virtual void onReturnToMainSceneHandler(pf::EventCustom* event);
    virtual void onAchieveNewTitleHandler(pf::EventCustom* event);
    virtual void onPauseGameHandler(pf::EventCustom* event);
    virtual void onResumeGameHandler(pf::EventCustom* event);
    // Ends the blink (its removal reactions run).
    virtual void resetTimeOutBuff();

    bool jumpKeyDown() const { return jumpKeyState == KEY_PRESSED; }
    // Pressed becomes held and released becomes up; the derived update calls it last.
    void updateKeyState();
    void onJumpKeyEvent(bool pressed);
    // The jump from the ground; refused while bitten, fallen, dead or tumbling.
    void jumpCheck(bool want);
    // (x - 25, y, 50, 170 or 120), kept by every position change.
    const pf::Rect& getBoundRect() const { return boundRect; }
    void triggerCustomEvent(const std::string& name, void* userData);

    void morph2Handler();
    void morph3Handler();
    void delay_quickBuyItem(void* data, int item);
    void removeTitleEffect();
    void clearTitleEffects();
    void delayAddHappyBuff(float seconds);

    int getMaxJumps() const { return maxJumps; }
    int getJumpsLeft() const { return jumpsLeft; }
    int getJumpKeyState() const { return jumpKeyState; }
    bool isJumpQueued() const { return jumpQueued; }
    const std::vector<pf::Sprite*>& getTitleSprites() const { return titleSprites; }

    // The hit rectangle's height by side.
    static constexpr float kWolfHeight = 170.0f;
    static constexpr float kRabbitHeight = 120.0f;

protected:
    PlayerBase();
    ~PlayerBase() override;

    // A jump in the air: the first jump's speed and state while at least
    // maxJumps - 1 jumps are left after it, else the second jump's.
    void airJump();
    // The jump key while airborne (jump, roll, fall): a press is queued or spent
    // on an air jump; other motion states are left alone.
    void airJumpInput(bool press);
    // The form buff's last seconds: flicker under 2 s, the burst sound under 0.7 s.
    void formBuffCountdown(BuffItem* item);
    // The form buff has ended: effect off, skeleton back to scale 1, default skin.
    void formBuffEnded();
    // The hero's body: a dynamic box 50 x `height` with fixed rotation, offset
    // (0, offsetY), tag BODY_CAT_PLAYER, unit filter, at the hero's position.
    void createHeroBody(b2World* world, float offsetY, float height);
    // The hero's horizontal velocity follows the shared move speed.
    void applyMoveSpeed();
    // The form step shared by the two form pickups.
    void morphToForm(int form, int buffType, int coins);
    // Once the hero passes the middle of a newly laid cave: CHANGE_SCENE_BGD.
    void checkCaveMiddle();

    int maxJumps = 2;
    int jumpsLeft = 0;
    int jumpKeyState = KEY_UP;
    pf::Rect boundRect;
    bool jumpQueued = false;
    std::vector<pf::Sprite*> titleSprites;
};
