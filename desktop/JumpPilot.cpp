#include "JumpPilot.h"

#include "UserEvent.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/SceneAI.h"
#include "data/GlobalData.h"
#include "hud/IconButton.h"
#include "hud/MainPanel.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/Scene.h"
#include "units/tagPARABOLA_NODE.h"
#include "units/PlayerBase.h"

#include <cmath>

namespace {

constexpr int kHoldFrames = 5;
constexpr float kLead = 40.0f;         // px ahead of the hero a take-off may lie
constexpr float kOpenAhead = 80.0f;   // free width below which the hero jumps

BrakmoorSceneLayer* runLayer()
{
    pf::Scene* scene = pf::Engine::getInstance()->getRunningScene();
    if (scene == nullptr)
        return nullptr;
    for (pf::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<BrakmoorSceneLayer*>(child))
            return layer;
    }
    return nullptr;
}

void send(const std::string& name)
{
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

bool overGap(float x)
{
    return calcOpenSpaceWidth(static_cast<int>(x), true, 64.0f) <= 0.0f;
}

} // namespace

void JumpPilot::press()
{
    MainPanel* hud = MainPanel::peekInstance();
    if (hud == nullptr)
        return;
    hud->jumpCallback2(hud->getJumpButton(), pf::Widget::TouchEventType::BEGAN);
    m_bDown = true;
    m_nHoldFrames = kHoldFrames;
    ++m_nJumps;
}

void JumpPilot::release()
{
    MainPanel* hud = MainPanel::peekInstance();
    if (hud != nullptr && m_bDown)
        hud->jumpCallback2(hud->getJumpButton(), pf::Widget::TouchEventType::ENDED);
    m_bDown = false;
}

void JumpPilot::step()
{
    BrakmoorSceneLayer* layer = runLayer();
    MainPanel* hud = MainPanel::peekInstance();
    if (layer == nullptr || hud == nullptr) {
        m_bDown = false;
        return;
    }
    if (m_bDown && --m_nHoldFrames <= 0)
        release();

    if (hud->getGuideType() == MainPanel::HUD_GUIDE_JUMP) {
        release();
        press();
        ++m_nHints;
        return;
    }
    if (hud->getGuideType() == MainPanel::HUD_GUIDE_USE_ITEM) {
        hud->useItemCallback(hud->getKnifeButton());
        ++m_nHints;
        return;
    }
    if (layer->getConditionPanel() != nullptr && GlobalData::anyPauseBitSet(3)) {
        GlobalData::clearPauseBits(3);
        send(UserEvent::STAGE_BEGIN);
        ++m_nStarts;
        return;
    }
    if (layer->getRevivePanel() != nullptr) {
        GlobalData* data = GlobalData::getInstance();
        if (data->getNumOfRevives() > 0) {
            data->incrNumOfRevives(-1);
            data->incrStatReviveUse(1);
            send(UserEvent::REVIVE);
            ++m_nRevives;
        }
        return;
    }
    CoreScene* core = layer->getSceneNode();
    PlayerBase* hero = core != nullptr ? core->getPlayer() : nullptr;
    if (hero == nullptr || GlobalData::anyPauseBitSet(1) || hero->isDead() || m_bDown)
        return;

    const float x = hero->getPositionX();
    const int motion = hero->getMotionState();
    if (motion == UserEvent::MOTION_RUN) {
        m_bSecondUsed = false;
        bool takeOff = calcOpenSpaceWidth(static_cast<int>(x), true, 400.0f) < kOpenAhead;
        for (const tagPARABOLA_NODE* segment : hero->getJumpPlan()) {
            if (segment->x0 <= x && x < segment->x0 + kLead)
                takeOff = true;
        }
        if (takeOff)
            press();
        return;
    }
    if (!m_bSecondUsed && hero->getVelocity().y < 0.0f && overGap(x)) {
        m_bSecondUsed = true;
        press();
    }
}
