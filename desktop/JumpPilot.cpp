#include "JumpPilot.h"

#include "UserEvent.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/SceneAI.h"
#include "data/GlobalData.h"
#include "hud/ConditionPanel.h"
#include "hud/IconButton.h"
#include "hud/MainPanel.h"
#include "hud/RevivePanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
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

constexpr int kTapTouchId = 9;  // apart from the ids a host's pointer uses

// A player's tap on the button's centre: the touch goes through the dispatcher,
// so the button fires only when it is live, shown and on top.
void tap(const pf::Node* button)
{
    const pf::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    pf::EventDispatcher* events = pf::Engine::getInstance()->getEventDispatcher();
    events->dispatchTouch(pf::TouchPhase::BEGAN, kTapTouchId, at);
    events->dispatchTouch(pf::TouchPhase::ENDED, kTapTouchId, at);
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
    auto* condition = dynamic_cast<ConditionPanel*>(layer->getConditionPanel());
    if (condition != nullptr && condition->isVisible() && GlobalData::anyPauseBitSet(3)) {
        if (pf::Node* start = condition->getChildByName("start")) {
            tap(start);
            if (!GlobalData::anyPauseBitSet(3))
                ++m_nStarts;
        }
        return;
    }
    if (auto* revive = dynamic_cast<RevivePanel*>(layer->getRevivePanel())) {
        pf::Button* button = revive->getReviveButton();
        if (!revive->isClosed() && button != nullptr && button->isEnabled()) {
            // The tap may close and remove the panel: count by the stock.
            GlobalData* data = GlobalData::getInstance();
            const int before = data->getNumOfRevives();
            tap(button);
            if (data->getNumOfRevives() < before)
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
