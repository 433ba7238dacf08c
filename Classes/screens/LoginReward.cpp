/*
 * Works out which login day it is, shows the week's rewards and pays out today's. The day is a
 * static set once by makeTimeStamp, which the constructor calls so that init can rely on it; the
 * claimed days are bits in GlobalData. A claim stores the bit, refreshes today's cell, adds the
 * items and then schedules the panel's removal.
 */
#include "screens/LoginReward.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/nodes/Sprite.h"
#include "screens/DayRewardItem.h"
#include "screens/ScreenParts.h"

#include <algorithm>

bool LoginReward::s_bFirstTime = true;
int LoginReward::s_iCurDay = 0;

namespace {

const char* const kClickSound = "Audio/click.ogg";
constexpr int kClaimAnalyticsEvent = 103;

} // namespace

void LoginReward::makeTimeStamp()
{
    if (!s_bFirstTime)
        return;
    s_bFirstTime = false;
    const long long setup = GlobalData::getInstance()->getSetupTimeStamp();
    const DataClock::tagREADING reading = DataClock::now();
    const long long now = reading.utcSeconds;
    // Local minus UTC time of day: at 10:00 UTC in a zone two hours ahead, 43200 - 36000 = 7200.
    // Past local midnight, at 23:00 UTC, it is 3600 - 82800 = -79200, one day too low, but both
    // day numbers below shift alike and their difference holds.
    const long long offset = reading.localSecondsOfDay - now % 86400;
    const long long installDay = (std::min(setup, now) + offset) / 86400;
    const long long today = (now + offset) / 86400;
    // Counts local midnights, not spans of 24 hours: a first start at 23:50 makes 00:10 the same
    // night day 2.
    s_iCurDay = static_cast<int>(today - installDay + 1);
}

// Day n uses bit n, so bit 0 stays unused: bits = 6 means days 1 and 2 are claimed.
bool LoginReward::isDayClaimed(int bits, int day)
{
    // Only days 1..7 have a bit: a shift by a later day would leave the word.
    return day >= 1 && day <= kDays && (bits & (1 << day)) != 0;
}

bool LoginReward::hasLoginReward()
{
    // Before makeTimeStamp has run the day is 0 and the answer is false.
    return s_iCurDay >= 1 && s_iCurDay <= kDays &&
           !isDayClaimed(GlobalData::getInstance()->getLoginDayBits(), s_iCurDay);
}

int LoginReward::rewardCodeOfDay(int day)
{
    // Day 1, 0x10B01, holds id 0x0B = 11 and count 1.
    static const int kCodes[kDays] = {0x10B01, 0x10901, 0x10701, 0x11701, 0x10902, 0x10702, 0x11702};
    return day >= 1 && day <= kDays ? kCodes[day - 1] : 0;
}

void LoginReward::gotRewardByDetail(int code)
{
    // The mask drops the leading 1: 0x11702 gives id 0x17 = 23 and count 2, so two revives. Code 0
    // gives id 0 and falls to the default.
    const int id = (code >> 8) & 0xFF;
    const int count = code & 0xFF;
    GlobalData* data = GlobalData::getInstance();
    switch (id) {
    case 7: data->incrNumOfStones(count); break;
    case 9: data->incrNumOfBananas(count); break;
    case 11: data->incrNumOfLeaves(count); break;
    case 23: data->incrNumOfRevives(count); break;
    default: break;
    }
}

void LoginReward::resetForTests()
{
    s_bFirstTime = true;
    s_iCurDay = 0;
}

LoginReward::LoginReward()
{
    makeTimeStamp();
}

LoginReward* LoginReward::create()
{
    LoginReward* panel = new LoginReward();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool LoginReward::init()
{
    if (!SpriteBase::init())
        return false;
    for (int day = 1; day <= kDays; ++day)
        m_rewards[day] = rewardCodeOfDay(day);

    const pf::Size& win = ZorvaneGame::getWinSize();
    if (pf::Button* backdrop = ScreenParts::makeBackdrop(win, pf::Vec2(0.0f, 0.0f), 192))
        addChild(backdrop);
    pf::Sprite* frame = ScreenParts::addSprite(this, "Images/ui/store/dayLogin.png", pf::Vec2(0.0f, 0.0f));

    for (int i = 0; i < kDays; ++i) {
        DayRewardItem* cell = DayRewardItem::create();
        // A cell that fails leaves a gap; the others keep their places because x comes from i.
        if (cell == nullptr)
            continue;
        // Days 1 to 4 stand in the upper row at x = -230, -72, 86 and 244, days 5 to 7 in the
        // lower at -151, 7 and 165.
        const float x = i <= 3 ? 158.0f * i - 230.0f : 158.0f * i - 783.0f;
        cell->setPosition(x, i <= 3 ? 120.0f : -35.0f);
        cell->setArgs(i + 1, m_rewards[i + 1]);
        addChild(cell);
        m_cells.push_back(cell);
    }

    // The buttons sit in frame coordinates; without the frame, where it would be.
    pf::Node* buttonParent = frame;
    pf::Vec2 origin;
    if (buttonParent == nullptr) {
        buttonParent = this;
        // Puts the get button at (0, -250) and the close button at (336, 230) in panel
        // coordinates.
        origin = pf::Vec2(-410.0f, -280.0f);
    }
    m_getButton = pf::Button::create("Images/ui/store/btnGet.png");
    if (m_getButton != nullptr) {
        m_getButton->setZoomScale(-0.2f);
        m_getButton->setPosition(origin + pf::Vec2(410.0f, 30.0f));
        m_getButton->addClickEventListener([this](pf::Ref* sender) { onClickGetBtnHandler(sender); });
        buttonParent->addChild(m_getButton);
    }
    m_closeButton = pf::Button::create("Images/ui/btnClose.png");
    if (m_closeButton != nullptr) {
        m_closeButton->setZoomScale(-0.15f);
        m_closeButton->setPosition(origin + pf::Vec2(746.0f, 510.0f));
        m_closeButton->addClickEventListener([this](pf::Ref* sender) { onClickCloseBtnHandler(sender); });
        buttonParent->addChild(m_closeButton);
    }
    // A panel opened again after the claim starts with the button stamped and off.
    if (isDayClaimed(GlobalData::getInstance()->getLoginDayBits(), s_iCurDay))
        disableButton(m_getButton);
    return true;
}

void LoginReward::setFromBtn(bool)
{
    // The argument is ignored; only the day counts. init turns the button off just for a claimed
    // day, so from day 8 on it is this call that does it.
    if (s_iCurDay < 1 || s_iCurDay > kDays)
        disableButton(m_getButton);
}

void LoginReward::disableButton(pf::Button* button)
{
    if (button == nullptr)
        return;
    // The stamp is a child of the button, so its position is in button coordinates.
    ScreenParts::addSprite(button, "Images/ui/store/got.png", pf::Vec2(50.0f, 70.0f));
    button->setEnabled(false);
}

void LoginReward::onClickGetBtnHandler(pf::Ref* sender)
{
    playSoundEffect(kClickSound, false);
    ZorvaneGame::TalkingSDK_ShiJian(kClaimAnalyticsEvent);
    if (s_iCurDay >= 1 && s_iCurDay <= kDays) {
        GlobalData* data = GlobalData::getInstance();
        // Stored before the cells update and before hasLoginReward is asked below, so both come
        // after the claim is recorded.
        data->setLoginDayBits(data->getLoginDayBits() | (1 << s_iCurDay));
        for (DayRewardItem* cell : m_cells)
            if (cell->getDay() == s_iCurDay)
                cell->updateOnChange();
        gotRewardByDetail(m_rewards[s_iCurDay]);
    }
    // False after a claim and also outside days 1 to 7, so the panel closes in either case; 0.7 s
    // leaves time to see the stamp.
    if (!hasLoginReward())
        scheduleOnce([this](float dt) { delayRemoveThis(dt); }, 0.7f, "delayRemoveThis");
    disableButton(dynamic_cast<pf::Button*>(sender));
}

void LoginReward::onClickCloseBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // Sent at once, while the panel is still on stage; the removal follows 0.1 s later.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::NEWER_TASK_SHOW);
    scheduleOnce([this](float dt) { delayRemoveThis(dt); }, 0.1f, "delayRemoveThis");
}

void LoginReward::delayRemoveThis(float)
{
    // The parent may hold the last reference, so no member may be used after this.
    removeFromParentAndCleanup(true);
}
