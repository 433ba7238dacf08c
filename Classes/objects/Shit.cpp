/*
 * Runs the peel through waiting, fading and finished on a single timer. The timer starts so high
 * that in practice only the landing event, which shortens it to the lying time, lets it run out. A
 * touch sets state 1 from outside and so joins the same fade. Pause and resume arrive as events as
 * well.
 */
#include "objects/Shit.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "platform/EventCustom.h"
#include "platform/FadeTo.h"

#include <box2d/box2d.h>

Shit::Shit()
    : NpcBase("Images/peel.png", NpcDefine::NPC_TYPE_SHIT)
{
}

Shit* Shit::create()
{
    auto* peel = new Shit();
    if (peel->init()) {
        peel->autorelease();
        return peel;
    }
    delete peel;
    return nullptr;
}

bool Shit::init()
{
    if (!NpcBase::init()) {
        return false;
    }
    // Registered only after the base init has succeeded. The handlers hold a plain this, so they
    // must not outlive the peel.
    listenToCustomEvent(UserEvent::NPC_LANDING, [this](pf::EventCustom* event) { onLandingHandler(event); });
    listenToCustomEvent(UserEvent::PAUSE_GAME, [this](pf::EventCustom* event) { onPauseGameHandler(event); });
    listenToCustomEvent(UserEvent::RESUME_GAME, [this](pf::EventCustom* event) { onResumeGameHandler(event); });
    return true;
}

void Shit::start()
{
}

void Shit::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Shit::update(float dt)
{
    // Returning before the countdown freezes the timer, so time spent here does not shorten the
    // lying or the fade.
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
    m_fPhaseTimer -= dt;
    if (m_nState == 0) {
        if (m_fPhaseTimer > 0.0f) {
            return;
        }
        m_nState = 1;
    }
    // Not an else branch: a timer that has just run out starts the fade in the same update,
    // exactly as a touch does.
    if (m_nState == 1) {
        setEnable(false);
        if (m_pChild != nullptr) {
            m_pChild->stopAllActions();
            m_pChild->runAction(pf::FadeTo::create(kFadeTime, 0));
        }
        m_fPhaseTimer = kFadeTime;
        m_nState = 2;
    } else if (m_nState == 2 && m_fPhaseTimer < 0.0f) {
        m_nState = -1;
    }
}

void Shit::onLandingHandler(pf::EventCustom* event)
{
    // The event reaches every listening peel; the user data names the one that landed.
    if (event != nullptr && event->getUserData() == static_cast<void*>(this)) {
        m_fPhaseTimer = kLyingTime;
    }
}

void Shit::onPauseGameHandler(pf::EventCustom*)
{
    pause();
    // The fade runs on the child, so the child has to be paused along with the node.
    if (m_pChild != nullptr) {
        m_pChild->pause();
    }
    setEnable(false);
}

void Shit::onResumeGameHandler(pf::EventCustom*)
{
    resume();
    if (m_pChild != nullptr) {
        m_pChild->resume();
    }
    setEnable(true);
}
