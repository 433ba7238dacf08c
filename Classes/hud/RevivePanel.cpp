/*
 * Runs a timed offer to spend one revive. init lets the button fly in disabled and arms a one-shot
 * timer; when it fires, delayHeartBeat starts the sound loop, enables the button and starts the
 * count, which update then lowers frame by frame. The press in okayCallback and the run-out in
 * update share m_bClosed: whichever sets it first sends its event, and the other path is then
 * shut. A return to the main scene refills the count as long as that flag is unset.
 */
#include "hud/RevivePanel.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "hud/ModalBackdrop.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackIn.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseElasticOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"

#include <new>
#include <string>

namespace {
const char* const kClickSound = "Audio/click.ogg";
const char* const kHeartBeatSound = "Audio/xintiao.ogg";
const char* const kHeartBeatKey = "delayHeartBeat";
}

RevivePanel* RevivePanel::create()
{
    auto* panel = new (std::nothrow) RevivePanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

RevivePanel::~RevivePanel()
{
    stopAllActions();
}

bool RevivePanel::init()
{
    if (!SpriteBase::init())
        return false;
    const float width = GlobalData::sScreenWidth;
    const float height = GlobalData::sScreenHeight;
    const pf::Size& design = ZorvaneGame::getWinSize();

    if (pf::Button* backdrop = ModalBackdrop::create(192, width, height))
        addChild(backdrop);

    if (pf::Sprite* title = pf::Sprite::create("Images/ui/textRevive.png")) {
        title->setPosition(width * 0.5f + 16.0f, height * 0.5f + 128.0f);
        title->setOpacity(0);
        addChild(title);
        title->runAction(pf::FadeTo::create(1.0f, 255));
    }
    if (pf::Sprite* hint = pf::Sprite::create("Images/ui/textRevive1.png")) {
        hint->setPosition(width * 0.5f, 50.0f);
        addChild(hint);
    }
    // The stock is read once, here; spending a revive later does not touch this label.
    pf::BitmapLabel* count =
        pf::BitmapLabel::create(std::to_string(GlobalData::getInstance()->getNumOfRevives()), "fonts/Num3.fnt");
    count->setName("reviveCount");
    count->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    count->setPosition(width * 0.5f + 238.0f, 52.0f);
    addChild(count);

    m_reviveBtn = pf::Button::create("Images/ui/btnRevive.png");
    m_reviveBtn->setZoomScale(-0.2f);
    m_reviveBtn->setPressedActionEnabled(false);
    // Stays disabled until delayHeartBeat, so a press during the fly-in cannot spend a revive.
    m_reviveBtn->setEnabled(false);
    m_reviveBtn->addClickEventListener([this](pf::Ref* sender) { okayCallback(sender); });
    m_reviveBtn->setPosition(design.width * 0.5f, design.height);
    m_reviveBtn->setScale(0.3f);
    addChild(m_reviveBtn);
    // The move and the scale run side by side for 1 s, the same length as kOpeningSeconds, so the
    // button arrives at about the moment it is enabled. Change these times together.
    m_reviveBtn->runAction(pf::EaseSineOut::create(pf::MoveTo::create(1.0f, pf::Vec2(640.0f, 360.0f))));
    m_reviveBtn->runAction(pf::EaseSineOut::create(pf::ScaleTo::create(1.0f, 1.0f)));

    m_countLabel = pf::BitmapLabel::create("0", "fonts/Num2.fnt");
    m_countLabel->setPosition(design.width * 0.5f, 120.0f);
    m_countLabel->setVisible(false);
    addChild(m_countLabel);

    GlobalData::setBackgroundMusicPauseBits(GlobalData::BGD_MUSIC_PAUSE_RUN);
    scheduleOnce([this](float dt) { delayHeartBeat(dt); }, kOpeningSeconds, kHeartBeatKey);
    listenToCustomEvent(UserEvent::RETURN_TO_MAINSCENE, [this](pf::EventCustom* e) { onReturnToMainSceneHandler(e); });
    return true;
}

void RevivePanel::delayHeartBeat(float)
{
    // The loop runs on the panel itself and starts before the closed check, so closing the offer
    // does not silence it; it beats until the panel's actions are stopped. The delay comes first,
    // so the first beat sounds one second after the opening.
    runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::Delay::create(1.0f), pf::Call::create([this] { playHeartBeatSound(); }))));
    if (m_bClosed)
        return;
    m_reviveBtn->setEnabled(true);
    applyYoyoAction(m_reviveBtn);
    m_countLabel->setVisible(true);
    startCountDown();
}

void RevivePanel::startCountDown()
{
    m_fSecondsLeft = kCountdownSeconds;
    // The first number shows at once: the first tick comes a frame later, and the
    // label must not show what it held before (its initial "0", or the last count).
    setCountDownTick(static_cast<int>(kCountdownSeconds * 1000.0f) - 1);
    scheduleUpdate();
}

void RevivePanel::applyYoyoAction(pf::Node* node)
{
    // Ends the fly-in actions first; otherwise a leftover ScaleTo and the pulse could both drive
    // the button's scale. The pulse multiplies the current scale by 1.3 and its reverse divides it
    // again, so it does not drift.
    node->stopAllActions();
    pf::ScaleBy* grow = pf::ScaleBy::create(0.5f, 1.3f);
    node->runAction(pf::RepeatForever::create(
        pf::Sequence::create(grow, pf::EaseBackIn::create(grow->reverse()))));
}

void RevivePanel::update(float dt)
{
    // The comparison is strict, so the time left stays above 0 on this path; a frame as long as
    // the rest, or longer, falls through to the end of the offer.
    if (m_fSecondsLeft > dt) {
        m_fSecondsLeft -= dt;
        setCountDownTick(static_cast<int>(m_fSecondsLeft * 1000.0f));
        return;
    }
    m_fSecondsLeft = 0.0f;
    unscheduleUpdate();
    // Set before the event goes out, so whatever the listeners trigger already finds the offer
    // closed.
    m_bClosed = true;
    m_reviveBtn->setEnabled(false);
    // The screen base removes this panel later; nothing of it is touched after.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::STAGE_END);
}

// Turns milliseconds left into the number shown, rounding up: 2999 gives 2 + 1 = 3, 1500 gives 2
// and 400 gives 1. Exactly 3000 would give 4, which is why startCountDown passes one less. While
// the number is unchanged the method returns early, so the pop animation is not restarted each
// frame.
void RevivePanel::setCountDownTick(int ms)
{
    const std::string number = std::to_string(ms / 1000 + 1);
    if (m_countLabel->getString() == number)
        return;
    m_countLabel->setString(number);
    m_countLabel->stopAllActions();
    // The steps last 0 + 0.25 + 0.6 + 0.15 = 1 s, so one number has shrunk away just as the next
    // replaces it.
    m_countLabel->runAction(pf::Sequence::create(pf::ScaleTo::create(0.0f, 0.3f),
                                                 pf::EaseElasticOut::create(pf::ScaleTo::create(0.25f, 2.0f)),
                                                 pf::Delay::create(0.6f), pf::ScaleTo::create(0.15f, 0.1f)));
}

void RevivePanel::okayCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // With no revive in stock the press only clicks: the countdown goes on and the button stays
    // enabled.
    GlobalData* data = GlobalData::getInstance();
    if (m_bClosed || data->getNumOfRevives() < 1)
        return;
    // Stops the ticks, so no stage end can follow the revive.
    unscheduleUpdate();
    m_bClosed = true;
    m_reviveBtn->setEnabled(false);
    // The stock and the statistic are updated before the event, so listeners read the new numbers.
    data->incrNumOfRevives(-1);
    data->incrStatReviveUse(1);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::REVIVE);
}

void RevivePanel::cancelCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
}

void RevivePanel::onReturnToMainSceneHandler(pf::EventCustom*)
{
    // A spent revive or a sent stage end closed the offer: a second stage end
    // would save and end the run twice.
    if (m_bClosed)
        return;
    startCountDown();
}

void RevivePanel::playHeartBeatSound()
{
    playSoundEffect(kHeartBeatSound, false);
}
