/*
 * Offers one shop item, picked at random for the player's role, and ends by a click on the buy
 * button or when the time runs out. init fixes the item, currency and cost; update counts down and
 * blinks the timer bar. Both endings meet in close, which raises m_bClosed and sends
 * QUICK_BUY_HIDE with the bought id, or null if nothing was bought. A purchase here charges the
 * player and reports the id, but does not add the item itself. The panel relies on the receiver of
 * that event to remove it.
 */
#include "hud/QuickBuyPanel.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/tagSHOP_CONFIG_ITEM.h"
#include "foundation/Utils.h"
#include "hud/ProgressBar.h"
#include "net/StatInfo.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/MoveBy.h"
#include "platform/base/Random.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"

#include <cstdlib>
#include <new>
#include <string>

namespace {
const char* const kClickSound = "Audio/click.ogg";
constexpr int kBlinkPeriodMs = 286;
constexpr int kBlinkOnMs = 164;

// The reverse of itemIdOf. A new item needs matching entries here, in itemIdOf and in imageOf, and
// a statistics group in onClickBuyCallback.
std::string nameOf(int id)
{
    switch (id) {
    case 8: return "watermelon";
    case 10: return "pear";
    case 12: return "ambrosia";
    case 17: return "wing";
    default: return std::string();
    }
}

// The event carries the address of a local variable, so a listener must read the amount during the
// dispatch and not keep the pointer.
void sendAmount(const std::string& name, int amount)
{
    pf::EventCustom event(name);
    event.setUserData(&amount);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

const char* imageOf(int id)
{
    switch (id) {
    case 8: return "Images/watermelon.png";
    case 10: return "Images/pear.png";
    case 12: return "Images/ambrosia.png";
    case 17: return "Images/plumage.png";
    default: return nullptr;
    }
}
} // namespace

std::vector<std::string> QuickBuyPanel::pickItems()
{
    GlobalData* data = GlobalData::getInstance();
    const std::vector<std::string> candidates = data->getWolfPlayer()
                                                    ? std::vector<std::string>{"watermelon", "ambrosia"}
                                                    : std::vector<std::string>{"pear", "wing"};
    std::vector<std::string> kept;
    // An item without a row in the shop configuration has no price and is dropped, so the result
    // can be empty.
    for (const std::string& name : candidates)
        if (data->getShopConfigItemByName(name) != nullptr)
            kept.push_back(name);
    return kept;
}

int QuickBuyPanel::itemIdOf(const std::string& name)
{
    if (name == "watermelon")
        return 8;
    if (name == "pear")
        return 10;
    if (name == "ambrosia")
        return 12;
    if (name == "wing")
        return 17;
    return 0;
}

QuickBuyPanel* QuickBuyPanel::create()
{
    auto* panel = new (std::nothrow) QuickBuyPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool QuickBuyPanel::init()
{
    if (!SpriteBase::init())
        return false;
    std::vector<int> ids;
    for (const std::string& name : pickItems())
        ids.push_back(itemIdOf(name));
    if (!ids.empty()) {
        const int r = pf::Random::nextInt(0, 100);
        // The remainder maps the draw onto the list: with two items, an even number takes the
        // first and an odd one the second.
        m_nItemId = ids[static_cast<size_t>(r) % ids.size()];
    }
    int shownPrice = 1;
    const tagSHOP_CONFIG_ITEM* row =
        m_nItemId != 0 ? GlobalData::getInstance()->getShopConfigItemByName(nameOf(m_nItemId)) : nullptr;
    if (row != nullptr) {
        m_nCostType = row->costType;
        // The cost is kept positive for the balance check and the deduction, while the label shows
        // the configured number with its sign: -30 is displayed as -30 and charged as 30.
        m_nCost = std::abs(row->price);
        shownPrice = row->price;
    } else {
        // Without a configuration row the offer falls back to 1 coin, matching the initial
        // shownPrice.
        m_nCostType = 0;
        m_nCost = 1;
    }

    pf::Sprite* box = pf::Sprite::create();
    box->setName("box");
    box->setPosition(640.0f, 504.0f);
    addChild(box);
    if (pf::Sprite* background = pf::Sprite::create("Images/ui/bgBuyBtn.png")) {
        background->setPosition(-50.0f, 10.0f);
        box->addChild(background);
    }
    m_timerBar = ProgressBar::create();
    if (m_timerBar != nullptr) {
        m_timerBar->setSize(300, 29);
        // The maximum has to come before the value, because setValue clamps to the range in force
        // at that moment.
        m_timerBar->setMax(kOfferSeconds);
        m_timerBar->setValue(kOfferSeconds);
        m_timerBar->setPosition(-5.0f, -30.0f);
        m_timerBar->setScale(0.6f);
        box->addChild(m_timerBar);
    }
    if (pf::Sprite* currency = pf::Sprite::create(m_nCostType != 0 ? "Images/gem.png" : "Images/specie.png")) {
        currency->setName("currency");
        currency->setPosition(70.0f, 10.0f);
        box->addChild(currency);
    }
    pf::BitmapLabel* price = pf::BitmapLabel::create(std::to_string(shownPrice), "fonts/Num2.fnt");
    price->setName("price");
    // Anchored at its right edge, so longer prices grow to the left, away from the currency icon.
    price->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
    price->setPosition(40.0f, 10.0f);
    box->addChild(price);
    pf::Button* buy = pf::Button::create("Images/ui/btnBuy.png", "Images/ui/btnBuy.png");
    buy->setName("buy");
    buy->setPressedActionEnabled(true);
    buy->setZoomScale(-0.2f);
    buy->setPosition(164.0f, 10.0f);
    buy->addClickEventListener([this](pf::Ref* sender) { onClickBuyCallback(sender); });
    box->addChild(buy);
    // An unknown id has no picture; the rest of the panel is built all the same.
    if (const char* image = imageOf(m_nItemId)) {
        if (pf::Sprite* item = pf::Sprite::create(image)) {
            item->setName("item");
            item->setPosition(-150.0f, 5.0f);
            box->addChild(item);
            // The move is relative and then reversed, so the item rises 6 units and returns to its
            // place every 0.8 s without drifting.
            pf::MoveBy* bob = pf::MoveBy::create(0.4f, pf::Vec2(0.0f, 6.0f));
            item->runAction(pf::RepeatForever::create(
                pf::Sequence::create(pf::EaseSineInOut::create(bob), pf::EaseSineInOut::create(bob->reverse()))));
        }
    }
    scheduleUpdate();
    return true;
}

void QuickBuyPanel::update(float dt)
{
    // The clock stands still while updates are paused or the first landing is awaited, so the
    // player loses no offer time.
    if (m_bClosed || GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES))
        return;
    if (m_fSecondsLeft < kBlinkBelow && m_timerBar != nullptr) {
        const int ms = static_cast<int>(m_fSecondsLeft * 1000.0f);
        // The bar is visible for the first 164 ms of each 286 ms period, measured on the time
        // left: 1000 ms gives a remainder of 142 and shows it, 500 ms gives 214 and hides it.
        m_timerBar->setVisible(ms % kBlinkPeriodMs < kBlinkOnMs);
    }
    // The offer ends in the frame that would use up the remaining time, for instance 0.01 s left
    // with a step of 0.016 s. sbAttractive ends it at once, however much time is left.
    if (m_fSecondsLeft > dt && !GlobalData::sbAttractive) {
        m_fSecondsLeft -= dt;
        if (m_timerBar != nullptr)
            m_timerBar->setValue(m_fSecondsLeft);
        return;
    }
    m_fSecondsLeft = 0.0f;
    unscheduleUpdate();
    close(nullptr);
}

void QuickBuyPanel::onClickBuyCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // A second click still sounds but cannot charge again.
    if (m_bClosed)
        return;
    GlobalData* data = GlobalData::getInstance();
    bool bought = false;
    // Any cost type other than 0 is paid in jewels, and 0 in coins. A balance equal to the cost is
    // enough.
    if (m_nCostType != 0) {
        if (data->getNumOfJewels() >= m_nCost) {
            data->incrNumOfJewels(-m_nCost);
            data->incrCostOfJewels(m_nCost);
            // Sent after the balance has changed, so a listener that reads it gets the new number;
            // the amount is negative because it is spent.
            sendAmount(UserEvent::GET_JEWEL_ANIMATION, -m_nCost);
            bought = true;
        }
    } else if (data->getNumOfCoins() >= m_nCost) {
        data->incrNumOfCoins(-m_nCost);
        data->incrCostOfCoins(m_nCost);
        sendAmount(UserEvent::GET_COIN_ANIMATION, -m_nCost);
        bought = true;
    }
    int statItem = 0;
    // Items are grouped across the roles: watermelon with wing as 5, pear with ambrosia as 6. An
    // attempt is reported even when the balance was too low, and the result call then carries
    // false.
    if (m_nItemId == 8 || m_nItemId == 17) {
        data->incrStatWingUse(1);
        statItem = 5;
    } else if (m_nItemId == 10 || m_nItemId == 12) {
        data->incrStatCarrotUse(1);
        statItem = 6;
    }
    if (statItem != 0) {
        StatInfo::statBuyItemTry(statItem, kStatSource);
        StatInfo::statBuyItemResult(statItem, kStatSource, bought);
    }
    const int id = m_nItemId;
    // A click closes the offer even if the player could not pay; null then tells the listeners
    // that nothing was bought.
    close(bought ? &id : nullptr);
}

void QuickBuyPanel::close(const int* boughtId)
{
    // Raised before the dispatch, so a click or update that arrives while listeners run finds the
    // panel already closed.
    m_bClosed = true;
    unscheduleUpdate();
    // The run layer removes this panel inside the dispatch: the id is a copy on
    // this stack, and the panel is held until the dispatch has returned.
    int id = boughtId != nullptr ? *boughtId : 0;
    pf::EventCustom event(UserEvent::QUICK_BUY_HIDE);
    event.setUserData(boughtId != nullptr ? &id : nullptr);
    retain();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    // The extra reference is dropped when the autorelease pool drains, not here, so the object
    // outlives update or the click handler that called close.
    autorelease();
}
