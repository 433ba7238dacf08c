/*
 * Builds a reward cell in layers: init lays the background, setArgs adds what depends on the day,
 * and updateOnChange drops the stamp on after a claim. Claims are read from the login day bits in
 * GlobalData, so these must be updated before updateOnChange is called. Call setArgs once per
 * cell, since it adds sprites and removes none.
 */
#include "screens/DayRewardItem.h"

#include "data/GlobalData.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/ScaleTo.h"
#include "screens/LoginReward.h"
#include "screens/ScreenParts.h"

#include <algorithm>
#include <string>

namespace {

const char* const kStamp = "Images/ui/store/got.png";

const char* itemImageOfDay(int day)
{
    static const char* const kImages[LoginReward::kDays] = {
        "Images/knife.png", "Images/peach.png", "Images/gourd.png", "Images/elixir.png",
        "Images/peach.png", "Images/gourd.png", "Images/elixir.png"};
    // Clamped so that the index stays inside the table: day 0 is treated as day 1, and a day past
    // the end gives the last entry.
    return kImages[std::min(std::max(day, 1), LoginReward::kDays) - 1];
}

} // namespace

DayRewardItem* DayRewardItem::create()
{
    DayRewardItem* item = new DayRewardItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool DayRewardItem::init()
{
    if (!pf::Sprite::init())
        return false;
    ScreenParts::addSprite(this, "Images/ui/store/itemBgd.png", pf::Vec2(0.0f, 0.0f));
    return true;
}

void DayRewardItem::setArgs(int day, int code)
{
    m_nDay = day;
    m_nCode = code;
    if (day == LoginReward::s_iCurDay)
        ScreenParts::addSprite(this, "Images/ui/store/btnPress.png", pf::Vec2(0.0f, 0.0f));
    const int shown = std::min(std::max(day, 1), LoginReward::kDays);
    ScreenParts::addSprite(this, "Images/ui/store/" + std::to_string(shown) + ".png", pf::Vec2(0.0f, -65.0f));
    ScreenParts::addSprite(this, itemImageOfDay(day), pf::Vec2(0.0f, 0.0f));
    // Days 5 to 7 show "x2"; a count of 1 gets no label.
    const int count = day >= 5 && day <= 7 ? 2 : 1;
    if (count > 1) {
        if (pf::BitmapLabel* label = pf::BitmapLabel::create("x" + std::to_string(count), "fonts/Num3.fnt")) {
            label->setPosition(0.0f, 50.0f);
            addChild(label);
        }
    }
    if (LoginReward::isDayClaimed(GlobalData::getInstance()->getLoginDayBits(), day))
        ScreenParts::addSprite(this, kStamp, pf::Vec2(0.0f, -20.0f));
}

void DayRewardItem::updateOnChange()
{
    if (!LoginReward::isDayClaimed(GlobalData::getInstance()->getLoginDayBits(), m_nDay))
        return;
    pf::Sprite* stamp = ScreenParts::addSprite(this, kStamp, pf::Vec2(0.0f, -20.0f));
    if (stamp == nullptr)
        return;
    // The ease runs slightly past its target, so the stamp dips below full size before it settles
    // at 1.
    stamp->setScale(8.0f);
    stamp->runAction(pf::EaseBackOut::create(pf::ScaleTo::create(0.3f, 1.0f)));
}
