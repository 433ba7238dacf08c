/*
 * Runs a unit's frame, buff effects, animation, skeleton ownership and automatic jumps. The frame
 * step advances delayed calls, then buffs, skills and position; buff notices come back through one
 * callback, which starts, undoes or chains effects on the skeleton, on global flags and on other
 * buffs. The motion state remembers the movement beneath a buff, so its animation can be restored
 * afterwards. Jump planning turns tile columns into segments, picks one around the unit and
 * converts it into a velocity. A skeleton has to be attached before its listeners are bound, and
 * it goes back to the pool without them.
 */
#include "units/UnitBase.h"

#include "SceneLogic/BlockSet.h"
#include "SceneLogic/SceneAI.h"
#include "SceneLogic/XBody.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "foundation/SpinePool.h"
#include "foundation/Utils.h"
#include "platform/actions/Call.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/FadeTo.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/actions/Spawn.h"
#include "units/HeroHooks.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

// Gravity starts at half of sGravity, the same value snapshotJumpSpeedX sets, so checkTiles has
// figures to plan with before the first jump takes a snapshot.
UnitBase::UnitBase() : jumpSpeedX(GlobalData::normalSpeed), gravity(GlobalData::sGravity * 0.5f)
{
}

UnitBase::~UnitBase()
{
    // Held skills are discarded without a removal notice because derived parts are already gone
    // here: a virtual called from this destructor can't reach an override in a derived class.
    discardAllBuffs();
    discardAllSkills();
    retainSlot(powerTrail, nullptr);
    retainSlot(formEffect, nullptr);
    releaseSkeleton();
    releaseDots(jumpPlan);
}

bool UnitBase::init()
{
    return SceneObjectBase::init();
}

void UnitBase::update(float seconds)
{
    // A false result ends the frame at once, so nothing below may be relied on to run every frame.
    if (!advanceDelayCall(seconds))
        return;
    updateBuffs(seconds);
    updateSkills(seconds);
    updatePosition(seconds);
    // Walking backwards lets an entry be erased without shifting the ones still to be visited. The
    // entry leaves the list before the node leaves its parent, since that removal may destroy the
    // bubble.
    for (size_t i = bubbles.size(); i-- > 0;) {
        BubbleEffectBase* bubble = bubbles[i];
        if (bubble->getState() < 0) {
            bubbles.erase(bubbles.begin() + long(i));
            bubble->removeFromParentAndCleanup(true);
        }
    }
}

void UnitBase::cleanup()
{
    // Buffs are cleared while the skeleton is still attached, so it gets its scale, opacity,
    // position and time scale reset before it goes back to the pool.
    clearAllBuffs();
    releaseSkeleton();
    SceneObjectBase::cleanup();
}

void UnitBase::createRunnerBox(b2World* world, int tag)
{
    SceneObjectBase::initPhysicsBody(world);
    // The offset of 60 is half the height of the 50 by 120 box below, so a change to one calls for
    // a change to the other.
    setBodyOffset(pf::Vec2(0.0f, 60.0f));
    setBodyTag(tag);
    setDynamic(true);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Keeps contacts from tipping the box over.
    def.fixedRotation = true;
    createBody(def, [](b2Body* body) {
        addBoxFixture(body, pf::Size(50.0f, 120.0f), pf::Vec2(0.0f, 0.0f), 0.0f, UNIT_FILTER);
    });
}

// Any unit gets the looping animation, but the bobbing, the global flag and the mask are for the
// player's unit alone. The skeleton rises 60 in half a second and sinks back, without end;
// stopping it midway leaves it off its origin, which is why resetSkeleton also sets the position
// back to zero.
void UnitBase::startFlight()
{
    playAnimation("fly", true);
    if (playerUnit) {
        if (skeleton != nullptr) {
            pf::ActionInterval* bob = pf::EaseSineInOut::create(pf::MoveBy::create(0.5f, pf::Vec2(0.0f, 60.0f)));
            skeleton->runAction(pf::RepeatForever::create(pf::Sequence::create(bob, bob->reverse())));
        }
        GlobalData::sbAttractive = true;
        HeroHooks::showSuperModeMask(true);
    }
}

void UnitBase::pauseUnit()
{
    if (skeleton != nullptr)
        skeleton->pause();
    pause();
    setEnable(false);
}

void UnitBase::resumeUnit()
{
    if (skeleton != nullptr)
        skeleton->resume();
    resume();
}

// Returns false and leaves the skeleton null when the pool gives none; the other methods here test
// for that null. Listeners are not bound here, so bindSkeletonListeners has to follow if the
// animation handlers are wanted.
bool UnitBase::attachSkeleton(const char* file)
{
    skeleton = SpinePool::getInstance()->createInstance(file);
    if (skeleton == nullptr)
        return false;
    skeleton->setAnimation(0, "fall", true);
    addChild(skeleton);
    return true;
}

void UnitBase::returnToPool(pf::SkeletonNode*& slot)
{
    if (slot == nullptr)
        return;
    // The slot is emptied before anything else happens, so code reached during the detaching
    // already sees no skeleton and a second call does nothing.
    pf::SkeletonNode* node = slot;
    slot = nullptr;
    // The listeners bound by bindSkeletonListeners capture this unit. Left in place, they would
    // call into it after the pool had lent the skeleton to someone else.
    node->setEndListener(nullptr);
    node->setStartListener(nullptr);
    node->setCompleteListener(nullptr);
    node->setEventListener(nullptr);
    // Our child reference may be the last one (the pools are gone at shutdown).
    node->retain();
    node->removeFromParentAndCleanup(false);
    SpinePool::getInstance()->releaseInstance(node);
    node->release();
}

// Fills an empty slot only: with a skeleton already there, the file and position passed in are
// ignored. The slot stays null when the pool gives none.
void UnitBase::addShieldSkeleton(pf::SkeletonNode*& slot, const char* file, const pf::Vec2& position)
{
    if (slot != nullptr)
        return;
    slot = SpinePool::getInstance()->createInstance(file);
    if (slot == nullptr)
        return;
    slot->setAnimation(0, "shieldNormal", false);
    slot->setOpacity(255);
    slot->setPosition(position);
    addChild(slot);
}

void UnitBase::releaseSkeleton()
{
    returnToPool(skeleton);
}

// Binds to the skeleton held at this moment, so a newly attached one needs another call. Each
// listener captures this unit by raw pointer, and returnToPool is what cuts that tie.
void UnitBase::bindSkeletonListeners()
{
    if (skeleton == nullptr)
        return;
    skeleton->setStartListener([this](pf::TrackItem* entry) { onAnimationStartHandler(entry->getTrackIndex()); });
    skeleton->setEndListener([this](pf::TrackItem* entry) { onAnimationEndHandler(entry->getTrackIndex()); });
    skeleton->setCompleteListener(
        [this](pf::TrackItem* entry) { onAnimationCompleteHandler(entry->getTrackIndex(), entry->getLoopCount()); });
    skeleton->setEventListener(
        [this](pf::TrackItem* entry, const pf::SkeletonEvent& event) { onAnimationEventHandler(entry->getTrackIndex(), event); });
}

// Swaps the node a field owns, keeping exactly one reference per filled slot; passing null gives
// the reference up. The new node is retained before the old one is released, in case the old one
// held the last other reference to it.
void UnitBase::retainSlot(pf::Node*& slot, pf::Node* value)
{
    if (slot == value)
        return;
    if (value != nullptr)
        value->retain();
    if (slot != nullptr)
        slot->release();
    slot = value;
}

// Takes a node off its parent without cleanup, so it can be added again later. The parent's
// reference goes with it, so a node kept in a field must be held through retainSlot to survive
// this.
void UnitBase::detach(pf::Node* node)
{
    if (node != nullptr && node->getParent() != nullptr)
        node->removeFromParentAndCleanup(false);
}

void UnitBase::resetSkeleton()
{
    if (skeleton == nullptr)
        return;
    skeleton->stopAllActions();
    skeleton->setPosition(0.0f, 0.0f);
}

void UnitBase::setSkeletonTimeScale(float scale)
{
    if (skeleton != nullptr)
        skeleton->setTimeScale(scale);
}

void UnitBase::dispatchEvent(const std::string& name, void* userData)
{
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

// The event lives on the stack and carries raw pointers, often to locals of the caller, so a
// listener must read what it needs during the dispatch and keep none of the pointers.
void UnitBase::dispatchParamEvent(const std::string& name, void* userData, void* param2)
{
    ParamEvent event(name, userData, param2);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

// ---------------------------------------------------------------------------
// Motion and animation

void UnitBase::setMotionState(int state)
{
    if (state == motionState)
        return;
    // The state is stored even when a buff below keeps its own animation. playDefaultAnimation
    // reads it later to resume the right movement once that buff is over.
    motionState = state;
    const char* name = "run";
    switch (state) {
    case UserEvent::MOTION_ROLL:
        name = "roll";
        break;
    case UserEvent::MOTION_FALL:
        name = "fall";
        break;
    case UserEvent::MOTION_JUMP:
        name = "jump";
        break;
    default:
        name = GlobalData::bRainbowMode ? "rush" : "run";
        break;
    }
    // The value 0 makes delay_setEnable disable the unit. It goes through delayCall, which update
    // advances, instead of switching the unit off inside this call.
    if (hasBuff(BUFF_BITTEN))
        delayCall(0.0f, [this](void* data, int value) { delay_setEnable(data, value); }, nullptr, 0);
    // These buffs own the animation while held, so a change of motion must not replace it.
    if (hasAnyBuff() && anyBuffOf({BUFF_TUMBLE, BUFF_DEAD, BUFF_FELL, BUFF_BITTEN, BUFF_CASTER, BUFF_FLY,
                                   BUFF_CATCH, BUFF_IDLE, BUFF_LAUGH}))
        return;
    // Stun replaces only the run: a stunned unit that starts to jump, fall or roll still shows
    // that movement.
    if (hasBuff(BUFF_STUN) && state == UserEvent::MOTION_RUN) {
        playAnimation("impact", true);
        return;
    }
    playAnimation(name, true);
}

// Asking for the current name again does nothing, so a loop is not restarted by repeated calls,
// and a finished one-shot is not replayed either. The name is recorded even without a skeleton.
// Clearing animName, as reborn does, makes the next request take effect whatever its name.
void UnitBase::playAnimation(const std::string& name, bool loop)
{
    if (name == animName)
        return;
    animName = name;
    animFinished = false;
    if (skeleton != nullptr)
        skeleton->setAnimation(0, name, loop);
}

void UnitBase::playDefaultAnimation()
{
    switch (motionState) {
    case UserEvent::MOTION_RUN:
        playAnimation(GlobalData::bRainbowMode ? "rush" : "run", true);
        break;
    case UserEvent::MOTION_JUMP:
        playAnimation("jump", true);
        break;
    case UserEvent::MOTION_ROLL:
        playAnimation("roll", true);
        break;
    case UserEvent::MOTION_FALL:
        playAnimation("fall", true);
        break;
    default:
        break;
    }
}

void UnitBase::onAnimationStartHandler(int track)
{
    pf::TrackItem* entry = skeleton != nullptr ? skeleton->getCurrent(0) : nullptr;
    pf::logDebug("%d start: %s", track, entry != nullptr ? entry->getAnimationName().c_str() : "");
}

// The name compared is the one on track 0 when the notice arrives, not that of the track that
// ended. animFinished is set only if it matches the last animation asked for, and playAnimation
// clears it again.
void UnitBase::onAnimationEndHandler(int /*track*/)
{
    pf::TrackItem* entry = skeleton != nullptr ? skeleton->getCurrent(0) : nullptr;
    const std::string ending = entry != nullptr ? entry->getAnimationName() : std::string();
    if (ending == animName)
        animFinished = true;
}

void UnitBase::onAnimationCompleteHandler(int track, int loopCount)
{
    pf::logDebug("%d complete: %d", track, loopCount);
}

void UnitBase::onAnimationEventHandler(int track, const pf::SkeletonEvent& event)
{
    pf::logDebug("%d event: %s, %d, %f, %s", track, event.name.c_str(), event.intValue, double(event.floatValue),
                 event.stringValue.c_str());
}

void UnitBase::setSpineSkin(const char* name)
{
    if (skeleton == nullptr)
        return;
    // The old skin is taken off and the slots are put back to the setup pose first, so attachments
    // of the previous skin don't linger under the new one. A null name stops there and leaves no
    // skin set.
    skeleton->setSkin(static_cast<const char*>(nullptr));
    skeleton->setSlotsToSetupPose();
    if (name != nullptr)
        skeleton->setSkin(name);
}

void UnitBase::setDefaultSkin()
{
}

// ---------------------------------------------------------------------------
// Effects

void UnitBase::flicker(bool on)
{
    // The flag is what makes repeated calls harmless: without this test each call would restart
    // the fade. It is updated even when there is no skeleton.
    if (on == flickering)
        return;
    flickering = on;
    if (skeleton == nullptr)
        return;
    // This stops every action on the skeleton, not just the fade, so a running morph or flight bob
    // ends as well. Callers that want both effects must mind the order.
    skeleton->stopAllActions();
    if (on) {
        skeleton->runAction(pf::RepeatForever::create(
            pf::Sequence::create(pf::EaseSineInOut::create(pf::FadeTo::create(0.25f, 32)),
                                 pf::EaseSineInOut::create(pf::FadeTo::create(0.25f, 255)))));
    } else {
        // The fade may have been stopped anywhere between 32 and 255, so full opacity is put back
        // by hand.
        skeleton->setOpacity(255);
    }
}

// Grows the skeleton to 1.5 times its size in 0.7 seconds or brings it back to 1 in 0.5, with a
// slight overshoot from the easing. Like flicker, it ignores a repeated request and stops all
// other skeleton actions.
void UnitBase::morph(bool on)
{
    if (on == morphed)
        return;
    morphed = on;
    if (skeleton == nullptr)
        return;
    skeleton->stopAllActions();
    skeleton->runAction(pf::EaseBackOut::create(on ? pf::ScaleTo::create(0.7f, 1.5f) : pf::ScaleTo::create(0.5f, 1.0f)));
}

void UnitBase::dieToGhost()
{
    setEnable(false);
    if (skeleton == nullptr) {
        // Nothing to fade: the revive is still asked for when the ghost would have gone.
        delayCall(1.0f, [this](void*, int) { requestRevive(); }, nullptr, 0);
        return;
    }
    skeleton->stopAllActions();
    skeleton->setOpacity(192);
    // The revive request hangs on the end of this one-second fade, while the rise and the growth
    // run beside it. Stopping the skeleton's actions within that second, as flicker, morph and
    // clearAllBuffs do, drops the request too.
    skeleton->runAction(pf::Sequence::create(pf::FadeTo::create(1.0f, 0), pf::Call::create([this]() { requestRevive(); })));
    skeleton->runAction(pf::EaseSineOut::create(pf::MoveBy::create(1.0f, pf::Vec2(0.0f, 300.0f))));
    skeleton->runAction(pf::EaseSineOut::create(pf::ScaleBy::create(1.0f, 2.0f)));
}

void UnitBase::requestRevive()
{
    GlobalData::getInstance()->incrNumOfDeaths(1);
    playSoundEffect("Audio/fuhuo.ogg", false);
    // The event carries the address of this local, so listeners must read it before the dispatch
    // returns.
    int show = 1;
    dispatchEvent(UserEvent::SHOW_REVIVE, &show);
}

void UnitBase::showShield(bool /*on*/)
{
}

void UnitBase::shieldCrash()
{
}

// Clears the buffs, skills and bubbles first and resets the plain fields afterwards, so whatever
// the clearing does to velocity or animation is overwritten. With animName empty and the motion at
// MOTION_NONE, the next run or animation request is not mistaken for a repeat.
void UnitBase::reborn()
{
    clearAllBuffs();
    clearAllSkills();
    clearAllBubbleEffects();
    setVelocity(pf::Vec2(0.0f, 0.0f));
    animName.clear();
    motionState = UserEvent::MOTION_NONE;
    flickering = false;
    morphed = false;
    autoJumping = false;
}

void UnitBase::clearAllBuffs()
{
    // The base clear goes first, so that the skeleton reset below has the last word over anything
    // a buff callback does to it.
    BuffSet::clearAllBuffs();
    if (skeleton != nullptr) {
        skeleton->stopAllActions();
        skeleton->setPosition(0.0f, 0.0f);
        skeleton->setScale(1.0f);
        skeleton->setOpacity(255);
        skeleton->setTimeScale(1.0f);
    }
    detach(powerTrail);
    // Set directly instead of through flicker(false) and morph(false): the skeleton is already
    // back to normal, and morph would start a new scaling action.
    flickering = false;
    morphed = false;
}

// The list holds plain pointers, and the parent's child reference keeps a bubble alive. A bubble
// must therefore leave the list before it leaves this node, as update and clearAllBubbleEffects
// both see to.
void UnitBase::addBubbleEffect(int kind)
{
    BubbleEffectBase* bubble = BubbleEffectBase::create(ENUM_BUBBLE_EFFECT_TYPE(kind), wolfSide);
    if (bubble == nullptr)
        return;
    addChild(bubble, 800);
    bubbles.push_back(bubble);
}

void UnitBase::clearAllBubbleEffects()
{
    // The member list is emptied before any node is removed, so code run by a removal never finds
    // a pointer to a destroyed bubble there.
    const std::vector<BubbleEffectBase*> list = bubbles;
    bubbles.clear();
    for (BubbleEffectBase* bubble : list)
        bubble->removeFromParentAndCleanup(true);
}

// Cuts only upward speed; a unit already falling keeps its vertical speed, and the horizontal part
// is left alone in either case.
void UnitBase::cancelJumpOnHit()
{
    pf::Vec2 v = getVelocity();
    if (v.y > 0.0f) {
        v.y = 0.0f;
        setVelocity(v);
    }
}

// ---------------------------------------------------------------------------
// Contacts and bodies

bool UnitBase::onContactWithTile(pf::Node* tile, const b2Vec2& /*normal*/)
{
    if (tile == nullptr || getPositionX() >= tile->getPositionX())
        return true;
    // Adding 128 before masking picks the column whose key is nearest: x 300 gives 428 and key
    // 256, while x 400 gives 528 and key 512.
    const int key = int(getPositionX() + 128.0f) & ~0xFF;
    const unsigned int* column = columnAt(key);
    // Only a known column with ground code 0 goes further, so the stop below applies to a unit
    // that meets a tile ahead of it while over a gap. An unknown column counts as ordinary
    // contact.
    if (column == nullptr || (column[1] & 0xFFF) != 0)
        return true;
    if (playerUnit)
        GlobalData::moveSpeed = 0.0f;
    else if (wolfSide)
        GlobalData::roleSpeed = 0.0f;
    return false;
}

void UnitBase::onLanding(SceneObjectBase* /*other*/, b2Contact* /*contact*/, const b2Manifold* /*oldManifold*/)
{
}

void UnitBase::setBody(XBody* body)
{
    if (body == getLightBody())
        return;
    // The body is stored before it is given its node, and passing null just drops the current one.
    setLightBody(body);
    if (body != nullptr)
        body->setNode(this);
}

void UnitBase::delay_setEnable(void* /*data*/, int value)
{
    setEnable(value != 0);
}

void UnitBase::updatePosition(float /*seconds*/)
{
}

void UnitBase::onBeingBited()
{
}

// ---------------------------------------------------------------------------
// Buffs

bool UnitBase::anyBuffOf(std::initializer_list<int> types) const
{
    for (int type : types) {
        if (hasBuff(type))
            return true;
    }
    return false;
}

void UnitBase::addBuffWithCallback(int type, float seconds, int param1, int param2)
{
    // The callback captures this unit, which is also the set that holds the buff.
    addBuff(
        type, seconds, [this](int code, BuffItem* item, float s) { onBuffCallback(code, item, s); }, param1, param2,
        nullptr);
}

// Adds a buff unless one already held forbids it; a refused request is dropped without a sign to
// the caller. The numbers are buff type ids, and types without a case are accepted. With 305 held,
// for example, BUFF_STUN is refused while BUFF_CATCH still goes in. Ids 517 and 1108 block every
// type listed, and 291 blocks all of them but BUFF_DEAD, so a new case should be weighed against
// those three.
void UnitBase::addBuffEx(int type, float seconds, int param1, int param2)
{
    bool refused = false;
    switch (type) {
    case BUFF_IDLE:
        refused = anyBuffOf({2, 3, 4, 289, 290, 291, 305, 306, 307, 308, 309, 310, 515, 516, 517, 1108});
        break;
    case BUFF_HAPPY:
    case BUFF_SCARE:
    case BUFF_RUN_IN_PLACE:
        refused = anyBuffOf({289, 290, 291, 306, 307, 310, 515, 516, 517, 1108});
        break;
    case BUFF_STUN:
        refused = anyBuffOf({290, 291, 305, 306, 307, 308, 309, 310, 517, 1108});
        break;
    case BUFF_TUMBLE:
        refused = anyBuffOf({291, 305, 306, 307, 308, 309, 310, 517, 1108});
        break;
    case BUFF_DEAD:
        refused = anyBuffOf({305, 306, 307, 308, 309, 310, 517, 1108});
        break;
    case BUFF_GIANT:
    case BUFF_CASTER:
    case BUFF_FLY:
    case BUFF_BLINK:
    case BUFF_RUSH:
    case BUFF_RUSH_STOP:
        refused = anyBuffOf({291, 517, 1108});
        break;
    case BUFF_TURNHEAD:
    case BUFF_LAUGH:
        refused = anyBuffOf({1, 2, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108});
        break;
    case BUFF_THROW:
        // The same list as for BUFF_TURNHEAD and BUFF_LAUGH except for id 2, which does not stop a
        // throw.
        refused = anyBuffOf({1, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108});
        break;
    case BUFF_CATCH:
        refused = anyBuffOf({290, 291, 517, 1108});
        break;
    case BUFF_BITTEN:
        refused = anyBuffOf({291, 305, 306, 307, 308, 517, 1108});
        break;
    case BUFF_FORM2:
        refused = anyBuffOf({291, 517, 1108, 770});
        break;
    case BUFF_FORM3:
    case BUFF_FELL:
    case BUFF_SHIELD:
        refused = anyBuffOf({291, 517, 1108});
        break;
    default:
        break;
    }
    if (!refused)
        addBuffWithCallback(type, seconds, param1, param2);
}

// The single entry for buff notices: it sorts them by code into four handlers and ignores codes it
// does not know. Removal and expiry are kept apart because expiry may start a follow-up buff.
void UnitBase::onBuffCallback(int code, BuffItem* item, float seconds)
{
    switch (code) {
    case BUFF_NOTICE_ADDED:
        onBuffAdded(item);
        break;
    case BUFF_NOTICE_REMOVED:
        onBuffRemoved(item);
        break;
    case BUFF_NOTICE_EXPIRED:
        onBuffEnd(item);
        break;
    case BUFF_NOTICE_TICK:
        onBuffUpdate(item, seconds);
        break;
    default:
        break;
    }
}

void UnitBase::onSkillCallback(int /*code*/, SkillItem* /*item*/, float /*seconds*/)
{
}

void UnitBase::onBuffAdded(BuffItem* item)
{
    switch (item->type) {
    case BUFF_IDLE:
        playAnimation("idle", true);
        break;
    case BUFF_HAPPY:
        playAnimation(wolfSide ? "laugh" : "happy", true);
        break;
    case BUFF_SCARE:
        playSoundEffect("Audio/skarrowFrighten.ogg", false);
        playAnimation("scare", false);
        break;
    case BUFF_RUN_IN_PLACE:
        playAnimation(GlobalData::bRainbowMode ? "rush" : "run", true);
        setVelocity(pf::Vec2(0.0f, 0.0f));
        // The double speed has to be undone by whichever way the buff goes, so both onBuffRemoved
        // and onBuffEnd set the scale back to 1.
        setSkeletonTimeScale(2.0f);
        break;
    case BUFF_STUN:
        removeCategory(BUFF_IDLE);
        // The bubble is shown in any case, but the stun animation gives way to these buffs, which
        // have an animation of their own to keep.
        if (!anyBuffOf({BUFF_CATCH, BUFF_TUMBLE, BUFF_DEAD, BUFF_FELL, BUFF_BITTEN}))
            playAnimation("impact", true);
        addBubbleEffect(item->param1 == 6 || item->param1 == 16 ? BUBBLE_HATEFUL : BUBBLE_HIT);
        break;
    case BUFF_TUMBLE:
        removeCategory(BUFF_IDLE);
        playAnimation("tumble", false);
        if (item->param1 == 5 || item->param1 == 15) {
            // For these two values of param1 a rising unit also loses its upward speed; other
            // tumbles let the jump run on.
            cancelJumpOnHit();
            addBubbleEffect(BUBBLE_HATEFUL);
        } else {
            addBubbleEffect(BUBBLE_HIT);
        }
        break;
    case BUFF_DEAD:
        removeCategory(BUFF_IDLE);
        // In rainbow mode only the idle category is removed: the unit shows no hit, gets no bubble
        // and keeps its shield.
        if (!GlobalData::bRainbowMode) {
            playAnimation("hit", false);
            addBubbleEffect(BUBBLE_HIT);
            showShield(false);
        }
        break;
    case BUFF_GIANT:
        // flicker has to come before morph, because each stops all skeleton actions and the
        // reverse order could cancel the growth just started.
        flicker(false);
        morph(true);
        if (playerUnit) {
            GlobalData::sbAttractive = true;
            HeroHooks::showSuperModeMask(true);
            // Both event parameters are addresses of locals, valid only until the dispatch
            // returns.
            int zero = 0;
            int type = BUFF_GIANT;
            dispatchParamEvent(UserEvent::ENEMY_ADD_BUFF, &zero, &type);
        }
        break;
    case BUFF_CASTER:
        playAnimation("caster", true);
        if (playerUnit) {
            GlobalData::sbAttractive = true;
            HeroHooks::showSuperModeMask(true);
        }
        break;
    case BUFF_FLY:
        startFlight();
        break;
    case BUFF_RUSH:
        playAnimation("rush", true);
        break;
    case BUFF_TURNHEAD:
        playAnimation("turnhead", false);
        break;
    case BUFF_LAUGH:
        playAnimation("laugh", true);
        break;
    case BUFF_THROW:
        playAnimation("throw", false);
        break;
    case BUFF_CATCH:
        playAnimation("catch", false);
        break;
    case BUFF_BITTEN:
        showShield(false);
        if (playerUnit) {
            GlobalData::saveDiedPosX();
        } else if (!follower) {
            GlobalData::getInstance()->incrNumOfWolves(1);
            GlobalData::getInstance()->incrNumOfKills(1);
            int one = 1;
            dispatchEvent(UserEvent::GET_KILL_ANIMATION, &one);
        }
        break;
    case BUFF_FELL:
        if (playerUnit)
            GlobalData::saveDiedPosX();
        playAnimation("tumble", false);
        showShield(false);
        break;
    default:
        break;
    }
}

// Undoes what a buff set up when it is removed. Unlike onBuffEnd it neither chains a further buff
// nor plays the default animation, so the last animation stays until something else asks for one.
void UnitBase::onBuffRemoved(BuffItem* item)
{
    if (skeleton == nullptr)
        return;
    switch (item->type) {
    case BUFF_SCARE:
    case BUFF_RUN_IN_PLACE:
        setSkeletonTimeScale(1.0f);
        break;
    case BUFF_GIANT:
    case BUFF_CASTER:
    case BUFF_FLY:
        if (playerUnit) {
            detach(powerTrail);
            // Ends the flight bob, which otherwise repeats forever and would leave the skeleton
            // displaced.
            resetSkeleton();
            GlobalData::sbAttractive = false;
            setGravityEnable(true);
            HeroHooks::showSuperModeMask(false);
        }
        break;
    case BUFF_BLINK:
        flicker(false);
        morph(false);
        break;
    case BUFF_RUSH:
    case BUFF_RUSH_STOP:
        setVelocity(pf::Vec2(0.0f, 0.0f));
        break;
    case BUFF_FORM2:
    case BUFF_FORM3:
        // The effect node is only taken off its parent; the reference in formEffect stays until
        // the destructor or another retainSlot call.
        detach(formEffect);
        flicker(false);
        skeleton->stopAllActions();
        skeleton->setScale(1.0f);
        setDefaultSkin();
        break;
    default:
        break;
    }
}

void UnitBase::pauseAndRevive()
{
    if (playerUnit) {
        GlobalData::setPauseBits(3);
        dispatchEvent(UserEvent::PAUSE_GAME, nullptr);
    }
    requestRevive();
}

// Returns to the movement's animation unless another buff still claims the picture. endingType is
// left out of the second test because the expiring buff may still count as held during its own
// notice: when BUFF_CASTER ends, it does not block itself, but a BUFF_FLY still running does.
void UnitBase::defaultRule(int endingType)
{
    if (anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD}))
        return;
    for (int type : {BUFF_TUMBLE, BUFF_CASTER, BUFF_FLY}) {
        if (type != endingType && hasBuff(type))
            return;
    }
    playDefaultAnimation();
}

// Handles expiry and decides what comes next: a scare leads to two seconds of running in place, a
// catch to 3.5 seconds of joy, and giant and flight to five seconds of blinking. Follow-ups go
// through addBuffEx, so its refusals apply to them as well.
void UnitBase::onBuffEnd(BuffItem* item)
{
    switch (item->type) {
    case BUFF_SCARE:
        addBuffEx(BUFF_RUN_IN_PLACE, 2.0f, 0, 0);
        break;
    case BUFF_RUN_IN_PLACE:
        setSkeletonTimeScale(1.0f);
        defaultRule(item->type);
        break;
    case BUFF_DEAD:
        requestRevive();
        break;
    case BUFF_GIANT:
        addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
        // Only the blinking starts here. The giant size stays until BUFF_BLINK ends, when
        // morph(false) shrinks the unit again.
        flicker(true);
        if (playerUnit) {
            GlobalData::sbAttractive = false;
            HeroHooks::showSuperModeMask(false);
        }
        break;
    case BUFF_CASTER:
        if (playerUnit) {
            GlobalData::sbAttractive = false;
            HeroHooks::showSuperModeMask(false);
        }
        defaultRule(item->type);
        break;
    case BUFF_FLY:
        resetSkeleton();
        GlobalData::sbAttractive = false;
        addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
        flicker(true);
        // The unit may come out of its flight over a gap, so a plan is made at once from where it
        // is now.
        checkTiles();
        break;
    case BUFF_BLINK:
        flicker(false);
        morph(false);
        break;
    case BUFF_CATCH:
        addBuffEx(BUFF_HAPPY, 3.5f, 0, 0);
        break;
    // Ends without a follow-up and without the default animation, so a bitten unit does not go
    // back to running.
    case BUFF_BITTEN:
        break;
    case BUFF_FELL:
        pauseAndRevive();
        break;
    default:
        defaultRule(item->type);
        break;
    }
}

void UnitBase::onBuffUpdate(BuffItem* /*item*/, float /*seconds*/)
{
}

// ---------------------------------------------------------------------------
// Jump planning

namespace {

bool finitePoint(float x, float y)
{
    return std::isfinite(x) && std::isfinite(y);
}

bool finiteSegment(const tagPARABOLA_NODE& s)
{
    return finitePoint(s.x0, s.y0) && finitePoint(s.x1, s.y1);
}

// Segments that merely touch count as overlapping: 100 to 200 and 200 to 300 are treated as one
// meeting the other.
bool overlaps(const tagPARABOLA_NODE& a, const tagPARABOLA_NODE& b)
{
    return !(a.x1 < b.x0 || a.x0 > b.x1);
}

} // namespace

// Gives null when there is no planner, no map or no such column, and callers must test for it.
// Keys are multiples of 256, so a position has to be rounded before the lookup.
const unsigned int* UnitBase::columnAt(int key)
{
    SceneAI* planner = SceneAI::GetSceneAI();
    SceneAI::ColumnMap* map = planner != nullptr ? planner->getColInfo() : nullptr;
    if (map == nullptr)
        return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nullptr : it->second;
}

// Guards the divisions by vx and g in the planning code. Gravity must pull down, and a speed below
// half of normalSpeed is refused: with a normalSpeed of 400, 200 passes and 199 does not.
bool UnitBase::jumpSpeedUsable(float vx, float g)
{
    return std::isfinite(vx) && std::isfinite(g) && vx >= 0.5f * GlobalData::normalSpeed && g < 0.0f;
}

float UnitBase::getJumpSpeedX() const
{
    return jumpSpeedX;
}

float UnitBase::getGravity() const
{
    return gravity;
}

// Fixes the figures for the coming jump, using the faster of the two speeds so that a slowed unit
// still jumps at normal pace: roleSpeed 300 with normalSpeed 400 gives 400.
void UnitBase::snapshotJumpSpeedX()
{
    jumpSpeedX = GlobalData::roleSpeed > GlobalData::normalSpeed ? GlobalData::roleSpeed : GlobalData::normalSpeed;
    gravity = GlobalData::sGravity * 0.5f;
}

void UnitBase::secondJumpProc()
{
}

bool UnitBase::conformSingleJump(tagPARABOLA_NODE* /*segment*/)
{
    return true;
}

void UnitBase::releaseDots(std::vector<tagPARABOLA_NODE*>& list)
{
    for (tagPARABOLA_NODE* node : list)
        delete node;
    list.clear();
}

// Rebuilds jumpPlan from the columns ahead and may start a jump at once. Gaps in the ground become
// segments first; then each block yields a jump up and a jump down, which are merged with each
// other and afterwards into the gap segments. The plan owns its nodes. The old plan is released
// before the speed check, so a unit that can't jump is left with an empty one.
void UnitBase::checkTiles()
{
    const float x = getPositionX();
    const float y = getPositionY();
    releaseDots(jumpPlan);
    const float vx = getJumpSpeedX();
    const float g = getGravity();
    // A stopped or sliding-back unit plans nothing: every time below divides by vx.
    if (!jumpSpeedUsable(vx, g) || !finitePoint(x, y))
        return;
    const int xi = int(x);
    // The upward speed that gravity uses up while the unit covers kApexDistance, so a jump at this
    // speed peaks that far ahead.
    const float vy0 = std::fabs(g * (kApexDistance / vx));

    std::vector<tagPARABOLA_NODE*> ups;
    std::vector<tagPARABOLA_NODE*> downs;
    BlockSet blocks;
    float tx = 0.0f;
    float ty = 0.0f;
    bool inGap = false;
    for (int i = 0; i < kPlanColumns; ++i) {
        const int key = (xi + i * 256 + 128) & ~0xFF;
        const unsigned int* column = columnAt(key);
        // An unknown column is passed over and leaves the gap state as it was, so a gap can run on
        // across it.
        if (column == nullptr)
            continue;
        const int top = int(SceneAI::getTileHeight(column[1]));
        const unsigned int ground = column[1] & 0xFFF;
        if (ground < 1 || ground > 3) {
            inGap = true;
            // With no earlier ground to jump from, the take-off is derived from the unit itself: x
            // - 128 here plus 96 below puts it 32 behind the unit, which pickJumpNode needs in
            // order to find it inside the segment.
            if (tx < 1.0f) {
                tx = x - 128.0f;
                ty = y;
            }
        } else {
            // Take-off and landing lie 96 from the column positions, towards the gap. Ground at
            // 256 and again at 768 gives a segment from 352 to 672. A gap still open at the last
            // column yields none, as its far side is unknown.
            if (inGap)
                jumpPlan.push_back(new tagPARABOLA_NODE(tx + 96.0f, ty, float(key) - 96.0f, float(top)));
            else {
                tx = float(key);
                ty = float(top);
            }
            inGap = false;
        }
        for (int w = 2; w < SceneAI::LAYER_NUM; ++w) {
            const unsigned int code = column[w] & 0xFFF;
            // The low 12 bits hold the code and the top 10 the offset, stored with 128 added. For
            // key 512 and a stored 200, code 2005 puts the item at 512 + 72 + 5 = 589.
            const int xoff = int(column[w] >> 22) - 128;
            if (code == 2005)
                blocks.addItem(float(key + xoff + 5), float(top), 5);
            else if (code == 2015)
                blocks.addItem(float(key + xoff + 3), float(top), 15);
        }
    }

    blocks.combineItems(kBlockMergeGap);
    for (const BlockItem* block : blocks.getResult()) {
        if (block->type != 5 && block->type != 15)
            continue;
        // The way up is worked out backwards: the arc is followed left from the block's top to the
        // ground, and where it lands is where the jump must begin.
        const float upX = block->left + kObstacleMargin;
        pf::Vec2 p;
        if (calcLandingPos(vy0, g, upX, block->top, true, p))
            ups.push_back(new tagPARABOLA_NODE(p.x, p.y, upX, block->top));
        // Type 5 is left beyond its right edge, type 15 before it.
        const float downX = block->type == 5 ? block->right + kObstacleMargin : block->right - kObstacleMargin;
        pf::Vec2 q;
        if (calcLandingPos(vy0, g, downX, block->top, false, q))
            downs.push_back(new tagPARABOLA_NODE(downX, block->top, q.x, q.y));
    }

    // Joins each way down with the ways up. One that lies inside the other is absorbed by the
    // larger, and where they overlap in part, shouldReplace decides whether one jump can lead from
    // the start of the way down to the end of the way up. Without a match the way down becomes a
    // segment of its own.
    for (const tagPARABOLA_NODE* d : downs) {
        bool placed = false;
        for (size_t k = 0; k < ups.size() && !placed; ++k) {
            tagPARABOLA_NODE& u = *ups[k];
            if (!overlaps(*d, u))
                continue;
            if (d->x0 >= u.x0 && d->x1 <= u.x1) {
                placed = true;
            } else if (d->x0 <= u.x0 && d->x1 >= u.x1) {
                u = *d;
                placed = true;
            } else if (shouldReplace(vy0, g, *d, u)) {
                u.x0 = d->x0;
                u.y0 = d->y0;
                placed = true;
            }
        }
        if (!placed)
            ups.push_back(new tagPARABOLA_NODE(*d));
    }

    // Here a partial overlap always widens the planned segment: 300 to 500 merged into 352 to 672
    // gives 300 to 672, with the height taken from the end that moved. A segment merges into the
    // first match only.
    for (const tagPARABOLA_NODE* n : ups) {
        bool placed = false;
        for (size_t k = 0; k < jumpPlan.size() && !placed; ++k) {
            tagPARABOLA_NODE& p = *jumpPlan[k];
            if (!overlaps(*n, p))
                continue;
            if (n->x0 >= p.x0 && n->x1 <= p.x1) {
                placed = true;
            } else if (n->x0 <= p.x0 && n->x1 >= p.x1) {
                p = *n;
                placed = true;
            } else if (n->x0 <= p.x0 && n->x1 >= p.x0) {
                p.x0 = n->x0;
                p.y0 = n->y0;
                placed = true;
            } else if (n->x0 <= p.x1 && n->x1 >= p.x1) {
                p.x1 = n->x1;
                p.y1 = n->y1;
                placed = true;
            }
        }
        // The plan gets copies, so ups and downs can be released below without touching its nodes.
        if (!placed)
            jumpPlan.push_back(new tagPARABOLA_NODE(*n));
    }
    releaseDots(ups);
    releaseDots(downs);

    // Runs from the back so that erasing doesn't skip an entry, and deletes the node first because
    // the list holds raw pointers.
    for (size_t k = jumpPlan.size(); k-- > 0;) {
        if (!finiteSegment(*jumpPlan[k])) {
            delete jumpPlan[k];
            jumpPlan.erase(jumpPlan.begin() + long(k));
        }
    }
    if (!jumpPlan.empty())
        pickJumpNode();
}

// Follows a jump from (x, y) to the ground, to the left when backward is set, and writes the
// landing point. out is untouched when the result is false, which happens for unusable speeds or
// points that are not finite.
bool UnitBase::calcLandingPos(float vy, float g, float x, float y, bool backward, pf::Vec2& out) const
{
    const float vx = getJumpSpeedX();
    if (!jumpSpeedUsable(vx, g) || !std::isfinite(vy) || !finitePoint(x, y))
        return false;
    int c = int(x);
    // Ground height used where the column is unknown or its code is not 1, 2 or 3.
    float ground = 50.0f;
    for (int i = 0; i < kMaxLandingColumns; ++i) {
        const int key = c & ~0xFF;
        ground = 50.0f;
        if (const unsigned int* column = columnAt(key)) {
            switch (column[1] & 0xFFF) {
            case 1:
                ground = 60.0f;
                break;
            case 2:
                ground = 145.0f;
                break;
            case 3:
                ground = 230.0f;
                break;
            default:
                break;
            }
        }
        const float edge = backward ? float(key - 128) : float(key + 128);
        const float t = std::fabs(edge - x) / vx;
        const float h = vy * t + (g / 2.0f) * t * t;
        // Stops at the column where the arc has come down to the ground. If none is found within
        // kMaxLandingColumns, the height of the last one is used.
        if (y + h <= ground)
            break;
        c += backward ? -256 : 256;
    }
    // Time to the peak plus time to fall from there. With vy 600, g -1200, y 510 and ground 60, r
    // is 0.5, q is 0.25 + 0.75 = 1 and T is 1.5, so a speed of 400 lands 600 away. The absolute
    // value keeps the root real when the ground lies above the peak.
    const float r = std::fabs(vy / g);
    const float r2 = r * r;
    const float q = float(double(r2) + 2.0 * (double(ground) - double(y)) / double(g));
    const float T = float(double(r) + std::sqrt(std::fabs(double(q))));
    const pf::Vec2 landing(backward ? x - vx * T : x + vx * T, ground);
    if (!finitePoint(landing.x, landing.y))
        return false;
    out = landing;
    return true;
}

bool UnitBase::shouldReplace(float vy, float g, const tagPARABOLA_NODE& candidate, const tagPARABOLA_NODE& held) const
{
    const float vx = getJumpSpeedX();
    const float t = std::fabs(candidate.x0 - held.x1) / vx;
    const float h = vy * t + (g / 2.0f) * t * t;
    // Both tests together ask that the arc has dropped by more than the height difference of the
    // two points. For heights of 300 and 340, h must be below -40.
    return held.y1 + h < candidate.y0 && candidate.y0 + h < held.y1;
}

void UnitBase::pickJumpNode()
{
    const float x = getPositionX();
    for (tagPARABOLA_NODE* s : jumpPlan) {
        // The unit must be strictly inside the segment and nearer its start: on 352 to 672 it
        // jumps at 400 but not at 600. The first match in the plan wins, and at most one jump is
        // started.
        if (s->x0 < x && x < s->x1 && std::fabs(x - s->x0) < std::fabs(x - s->x1)) {
            autoJump(s);
            return;
        }
    }
}

void UnitBase::autoJump(tagPARABOLA_NODE* segment)
{
    // The snapshot must come before the getters are read, or the time and the height would be
    // worked out from the figures of an earlier jump.
    snapshotJumpSpeedX();
    const float x = getPositionX();
    const float y = getPositionY();
    const float vx = getJumpSpeedX();
    const float g = getGravity();
    if (segment == nullptr || !jumpSpeedUsable(vx, g))
        return;
    const float t = (segment->x1 - x) / vx;
    // Solves the arc for the starting speed that reaches the segment's end at time t. For a level
    // jump of 400 at speed 400 and g -1200, t is 1 and vy is 600.
    float vy = (segment->y1 - y) / t - (g / 2.0f) * t;
    // While the low four guide bits are 3 or less, a wolf that is not the player's gets a minimum
    // jump speed and may fly past the planned end.
    if (wolfSide && !playerUnit && (GlobalData::getGuideFlags() & 0xF) <= 3)
        vy = std::max(vy, GlobalData::sJumpSpeed1 * 0.5f);
    // Written as a negation so that a t that is not a number fails too. A segment end at or behind
    // the unit gives t of zero or less and no jump, and nothing but the snapshot has changed by
    // then.
    if (!(t > 0.0f) || !std::isfinite(vy))
        return;
    autoJumping = true;
    setVelocity(pf::Vec2(jumpSpeedX, vy));
    setMotionState(UserEvent::MOTION_JUMP);
}
