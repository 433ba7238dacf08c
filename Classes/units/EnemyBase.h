// Base of every computer-controlled opponent of a run (chaser, runner, versus
// rivals, rainbow runners, bosses): the revive countdown, the answers to the
// run's enemy events, the random category of the stage and endless opponents,
// its own buff admission and per-frame buff reactions driving the shared role
// speed, and pause and resume. Never created by itself.
//
// The event handlers may run inside the physics step (contacts send
// ENEMY_EFFECT, ENEMY_FALL_TRAP and call onLanding; hero hits send
// ENEMY_ADD_BUFF): they never make, move or switch a body there. Rebirths go
// through 0 s delayed calls, body settings through the world's deferral.
#pragma once

#include "units/UnitBase.h"

#include <string>
#include <vector>

class EffectItem;
class LevelConfigDataItem;
namespace pf {
class EventCustom;
}

class EnemyBase : public UnitBase
{
public:
    static constexpr float kStageReviveSeconds = 6.0f;
    static constexpr float kLongReviveSeconds = 8.0f;  // endless and versus
    static constexpr float kLandedGravityScale = 0.5f;

    ~EnemyBase() override;

    bool init() override;
    // The unit update, then the revive countdown.
    void update(float dt) override;
    void reborn() override;
    void showShield(bool) override {}
    void shieldCrash() override {}
    // The enemy admission list; an admitted buff goes to the set with the
    // unit's notice callback.
    void addBuffEx(int type, float seconds, int param1, int param2) override;
    void onLanding(SceneObjectBase* other, b2Contact* contact, const b2Manifold* manifold) override;
    // Starts the countdown only while it is below zero; nothing once the stage
    // is complete.
    void requestRevive() override;
    void onBuffUpdate(BuffItem* item, float dt) override;

    virtual void onPlayerUseSkill(int kind);
    virtual void onPlayerThrowItem(EffectItem* item);
    virtual void onLandingHandler(pf::EventCustom* event);
    virtual void onFallTrapHandler(pf::EventCustom* event);
    // User data: an int whose low byte is the thrown item's kind.
    virtual void onEffectHandler(pf::EventCustom* event);
    // A ParamEvent: user data an int A, second parameter an int B.
    virtual void onAddBuffHandler(pf::EventCustom* event);
    virtual void onPauseGameHandler(pf::EventCustom* event);
    virtual void onResumeGameHandler(pf::EventCustom* event);
    // Stage and endless only: draws the category, applies its skin, the rival
    // speed and the record word category x 256 + 1.
    virtual void generateRandomRival();
    virtual void delayReborn(float dt);
    virtual void delayReborn2(void* data, int arg);
    // Reborn, then the buff type `arg` for 5 s.
    virtual void delayReborn3(void* data, int arg);
    virtual void delayRemoveShieldEffect(void*, int) {}
    virtual void flickerShield() {}

    void triggerCustomEvent(const std::string& name, void* userData);

    float getRebornTimer() const { return rebornTimer; }
    bool isNotLandedYet() const { return notLandedYet; }

    // ---- Rules shared by the opponents ----
    // The category for an opponent at `level` with a draw r of 1..100.
    static int categoryForLevel(int level, int r);
    // The held buffs that refuse `type`, in test order; empty when always admitted.
    static const std::vector<int>& admissionBlockers(int type);
    // Seconds between throws for a record word: 9 - 2 (min(c, 3) - 1) - 2 (l - 1) / M,
    // the first two terms 9 for c < 1, M the category's level count on that
    // side (at least 1). The level is taken within [1, max(M, 1)] and the
    // period is at least 1 s, so no record makes a rival throw every frame.
    static float calcThrowInterval(int categoryLevel, bool wolfSide);
    // The rival missile for a draw r of 1..100: [25, 24, 26][r mod 3].
    static int rivalMissileKind(int r);

protected:
    EnemyBase();

    // The body of the chaser, the runner and the rivals: offset (0, 60), a
    // dynamic box 50 x 120 with fixed rotation, friction 0, unit filter, tag 768.
    void createRunnerBody(b2World* world);
    // Sets the body's gravity scale, after the step when the world is stepping.
    void setBodyGravityScale(float scale);
    // The hero as a unit, or null.
    static UnitBase* getHero();
    // The hero holds none of BUFF_BITTEN, BUFF_FELL, BUFF_DEAD (no hero: alive).
    static bool isHeroAlive();
    // BUFF_DEAD, BUFF_FELL or BUFF_BITTEN.
    bool holdsDeathBuff() const;
    // A chaser's skin: the versus rival's category on side `wolf` in a versus run, else
    // `ownSkin` and a randomly drawn rival.
    void applyChaserSkin(bool wolf, const char* ownSkin);
    // A rival takes on the versus record: its throw period, grade row and skin.
    void applyRivalRecord(float& throwInterval, LevelConfigDataItem*& gradeRow);

    float rebornTimer = 0.0f;
    bool notLandedYet = true;
};
