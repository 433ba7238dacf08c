// Base of every running character (heroes, opponents, bosses, followers): a world
// object with a buff set and a skill set. It owns the unit's skeleton, plays the
// animation of the motion state and of the buffs, runs the shared effects
// (flicker, morph, ghost, bubbles), asks for a revive and plans jumps over the
// column map ahead. Never made by itself: each subclass's init takes a skeleton
// from the skeleton pool. Game thread only.
#pragma once

#include "SceneLogic/SceneObjectBase.h"
#include "UserEvent.h"
#include "objects/BubbleEffectBase.h"
#include "units/BuffSet.h"
#include "units/SkillSet.h"
#include "units/tagPARABOLA_NODE.h"

#include <string>
#include <vector>

struct b2Manifold;
struct b2Vec2;
class b2Contact;
class XBody;

namespace pf {
class SkeletonNode;
struct SkeletonEvent;
}

class UnitBase : public SceneObjectBase, public BuffSet, public SkillSet
{
public:
    // Planner constants.
    static constexpr int kPlanColumns = 5;          // offsets 0 .. 1024 px
    static constexpr float kGapMargin = 32.0f;      // 128 - 32 = 96 px from the column keys
    static constexpr float kObstacleMargin = 15.0f;
    static constexpr float kApexDistance = 79.0f;   // 15 + 64
    static constexpr int kBlockMergeGap = 64;
    // Columns calcLandingPos walks at most before it takes the ground it stands over.
    static constexpr int kMaxLandingColumns = 64;

    bool init() override;
    // Delayed calls, buffs, skills, updatePosition, finished bubbles.
    void update(float seconds) override;
    // Clears the buffs and gives the skeleton back to its pool.
    void cleanup() override;

    // Not virtual: stores the state and plays its animation unless a buff keeps
    // its own; while bitten the body is switched off at the next tick.
    void setMotionState(int state);
    int getMotionState() const { return motionState; }

    virtual void reborn();
    virtual void flicker(bool on);
    virtual void morph(bool on);
    // Body off, fade out in 1 s while rising 300 px and doubling, then requestRevive
    // (without a skeleton: requestRevive 1 s later all the same).
    virtual void dieToGhost();
    virtual void showShield(bool on);
    virtual void shieldCrash();
    // Admission test, then addBuff with this unit's notice callback. A refused
    // buff leaves no trace.
    virtual void addBuffEx(int type, float seconds, int param1, int param2);
    // Clears the buff set (each buff gets its removal reaction) and resets the
    // skeleton's look; replaces BuffSet::clearAllBuffs for every caller.
    void clearAllBuffs() override;
    // Never restarts the animation that runs under the same name.
    virtual void playAnimation(const std::string& name, bool loop);
    virtual float getJumpSpeedX() const;
    virtual float getGravity() const;
    virtual void onBeingBited();
    // Side contact with a ground tile (from the contact rules, inside the step).
    // True lets the unit pass; false keeps the contact solid.
    virtual bool onContactWithTile(pf::Node* tile, const b2Vec2& normal);
    // Landing on ground (from the contact rules, inside the step).
    virtual void onLanding(SceneObjectBase* other, b2Contact* contact, const b2Manifold* oldManifold);
    // A light body of the rainbow run; the unit owns it.
    virtual void setBody(XBody* body);
    // Null clears the skin.
    virtual void setSpineSkin(const char* name);
    virtual void onAnimationStartHandler(int track);
    virtual void onAnimationEndHandler(int track);
    virtual void onAnimationCompleteHandler(int track, int loopCount);
    virtual void onAnimationEventHandler(int track, const pf::SkeletonEvent& event);
    // Deaths +1, "Audio/fuhuo.ogg", SHOW_REVIVE with 1.
    virtual void requestRevive();
    virtual void updatePosition(float seconds);
    // Rebuilds the jump plan from the column map ahead and jumps if it can.
    virtual void checkTiles();
    virtual void pickJumpNode();
    virtual void autoJump(tagPARABOLA_NODE* segment);
    virtual void snapshotJumpSpeedX();
    virtual void secondJumpProc();
    virtual bool conformSingleJump(tagPARABOLA_NODE* segment);
    // setEnable(value != 0); the form of a delayed call (data ignored).
    virtual void delay_setEnable(void* data, int value);
    virtual void onSkillCallback(int code, SkillItem* item, float seconds);
    virtual void onBuffCallback(int code, BuffItem* item, float seconds);
    virtual void onBuffAdded(BuffItem* item);
    virtual void onBuffRemoved(BuffItem* item);
    virtual void onBuffEnd(BuffItem* item);
    virtual void onBuffUpdate(BuffItem* item, float seconds);
    virtual void setDefaultSkin();
    virtual void playDefaultAnimation();

    // Bubbles over the unit (children at z 800), removed when finished.
    void addBubbleEffect(int kind);
    void clearAllBubbleEffects();
    // A hit ends a rising jump: vertical speed 0 when it was above 0.
    void cancelJumpOnHit();
    bool isWolf() const { return wolfSide; }

    // Where a parabola from (x, y) at vertical speed vy and gravity g, moving at
    // the unit's jump speed forwards or backwards, comes down on the ground.
    // False (out untouched) when the speed or gravity gives no finite landing.
    bool calcLandingPos(float vy, float g, float x, float y, bool backward, pf::Vec2& out) const;
    bool shouldReplace(float vy, float g, const tagPARABOLA_NODE& candidate, const tagPARABOLA_NODE& held) const;
    static void releaseDots(std::vector<tagPARABOLA_NODE*>& list);

    const std::string& getAnimName() const { return animName; }
    bool isAnimFinished() const { return animFinished; }
    pf::SkeletonNode* getSkeleton() const { return skeleton; }
    const std::vector<BubbleEffectBase*>& getBubbles() const { return bubbles; }
    const std::vector<tagPARABOLA_NODE*>& getJumpPlan() const { return jumpPlan; }
    const tagPARABOLA_NODE& getSecondJump() const { return secondJump; }
    bool isSecondJumpArmed() const { return secondJumpArmed; }
    bool isAutoJumping() const { return autoJumping; }
    bool isFlickering() const { return flickering; }
    bool isMorphed() const { return morphed; }
    bool isPlayerUnit() const { return playerUnit; }
    bool isFollower() const { return follower; }
    pf::Node* getPowerTrail() const { return powerTrail; }
    pf::Node* getFormEffect() const { return formEffect; }

protected:
    UnitBase();
    // Empties both sets without notices first: the notice handlers of this class
    // must not run once its subclass part is gone.
    ~UnitBase() override;

    // Admission against a list of blocking types.
    bool anyBuffOf(std::initializer_list<int> types) const;
    // addBuff with this unit's notice callback (no admission test).
    void addBuffWithCallback(int type, float seconds, int param1, int param2);
    // The default rule at the end of a buff.
    void defaultRule(int endingType);
    // The player's unit pauses the game first; then requestRevive.
    void pauseAndRevive();
    // Binds the skeleton's four notices to the handlers.
    void bindSkeletonListeners();
    // The body of a 50 x 120 runner: offset (0, 60), a dynamic box with fixed
    // rotation, friction 0, unit filter, tag `tag`.
    void createRunnerBox(b2World* world, int tag);
    // The flight's start: "fly" looping; the player's unit also bobs its skeleton
    // 60 px up and down each 0.5 s, attracts pickups and shows the super-mode mask.
    void startFlight();
    // The game's pause: the skeleton, this node's actions and schedules, and the
    // body stop; resumeUnit starts the skeleton and the node again (the body is
    // the caller's).
    void pauseUnit();
    void resumeUnit();
    // Takes `file` from the skeleton pool as this unit's skeleton, falling and
    // shown as a child; false, with no skeleton, when the pool has none.
    bool attachSkeleton(const char* file);
    // Gives a pooled skeleton in `slot` back to the pool: listeners cleared, out of
    // its parent, the slot emptied (an empty slot is ignored).
    static void returnToPool(pf::SkeletonNode*& slot);
    // The shield's pooled skeleton in `slot` (kept when there already), playing
    // "shieldNormal" at full opacity at `position` as a child; the slot stays
    // empty when the pool has none.
    void addShieldSkeleton(pf::SkeletonNode*& slot, const char* file, const pf::Vec2& position);
    // Gives the skeleton back to the pool and forgets it.
    void releaseSkeleton();
    // Sets a retained node slot (either may be null).
    static void retainSlot(pf::Node*& slot, pf::Node* value);
    // Stops the skeleton's actions and puts it back at (0, 0).
    void resetSkeleton();
    // Takes a node out of its parent without clean-up (null is ignored).
    static void detach(pf::Node* node);
    void setSkeletonTimeScale(float scale);
    // A custom event through the engine's dispatcher.
    static void dispatchEvent(const std::string& name, void* userData);
    static void dispatchParamEvent(const std::string& name, void* userData, void* param2);
    // The eight words of the column map's column at `key`, or null.
    static const unsigned int* columnAt(int key);
    // Planned and second jumps need a finite speed of at least half the normal
    // speed and a negative gravity: below that the flight times run away.
    static bool jumpSpeedUsable(float vx, float g);

    std::string animName;
    pf::SkeletonNode* skeleton = nullptr;
    std::vector<BubbleEffectBase*> bubbles;
    pf::Node* powerTrail = nullptr;
    int motionState = UserEvent::MOTION_NONE;
    pf::Node* formEffect = nullptr;
    tagPARABOLA_NODE secondJump;
    std::vector<tagPARABOLA_NODE*> jumpPlan;
    float jumpSpeedX;
    float gravity;
    bool autoJumping = false;
    bool secondJumpArmed = false;
    bool flickering = false;
    bool morphed = false;
    bool wolfSide = true;
    bool playerUnit = false;
    bool follower = false;
    bool animFinished = true;
};
