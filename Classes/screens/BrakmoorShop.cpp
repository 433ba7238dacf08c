/*
 * Runs the shop screen: it builds the panel, the two lists and the counters, then reacts to
 * purchase and currency events. A purchase adopts the flying BuyItemEffect, queues the item's
 * count at that moment and starts a timer; when the timer ends, update refreshes the bag, whose
 * cells take the queued count. Currency events set only a target and a rate, and update moves the
 * shown number there frame by frame. The count queues are static, so they are cleared both when a
 * shop is set up and when it is destroyed.
 */
#include "screens/BrakmoorShop.h"

#include "SceneWrapper.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/FadeTransition.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "screens/BagTableView.h"
#include "screens/BuyItemEffect.h"
#include "screens/ScreenParts.h"
#include "screens/ShopTableView.h"

#include <cmath>
#include <string>

// Owns its lists: pushNumOfItem allocates them and clearAllNumOfItems deletes them.
std::map<std::string, std::list<int>*> BrakmoorShop::s_mapName2Num;

namespace {

constexpr float kCounterSeconds = 0.5f;
// Equal to the 1.0 s flight in BuyItemEffect::flyTo, so the bag changes as the icon lands. Change
// both together.
constexpr float kRefreshDelay = 1.0f;
// The end of the flight in the panel's coordinates, because the effect becomes a child of the
// panel.
const pf::Vec2 kBagPoint(720.0f, 440.0f);

int liveCount(const std::string& name)
{
    std::map<std::string, int> counts;
    GlobalData::makeItemDict(counts);
    auto it = counts.find(name);
    return it != counts.end() ? it->second : 0;
}

} // namespace

SceneWrapper* BrakmoorShop::createScene()
{
    return ScreenParts::wrapLayer<BrakmoorShop>();
}

BrakmoorShop* BrakmoorShop::create()
{
    BrakmoorShop* layer = new BrakmoorShop();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void BrakmoorShop::pushWithFade()
{
    if (SceneWrapper* shop = createScene())
        pf::Engine::getInstance()->pushScene(pf::FadeTransition::create(1.0f, shop, pf::Color3B::BLACK));
}

BrakmoorShop::~BrakmoorShop()
{
    clearAllNumOfItems();
}

// Builds an icon with a number beside it and hands both back through the slots. The number sits on
// the plate at (10, 3); without a plate it hangs on the counter at (100, -4), where the plate
// would have been. The counter is returned so that init can hide the jewel one.
pf::Node* BrakmoorShop::makeCounter(const pf::Vec2& at, const char* icon, pf::Sprite*& iconSlot,
                                    pf::BitmapLabel*& labelSlot)
{
    pf::Node* counter = pf::Sprite::create();
    counter->setPosition(at);
    m_panel->addChild(counter);
    iconSlot = ScreenParts::addSprite(counter, icon, pf::Vec2(0.0f, 0.0f));
    pf::Sprite* plate = ScreenParts::addSprite(counter, "Images/ui/labelBgd.png", pf::Vec2(100.0f, -4.0f));
    labelSlot = pf::BitmapLabel::create("0", "fonts/Number.fnt");
    if (labelSlot != nullptr) {
        labelSlot->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        labelSlot->setPosition(plate != nullptr ? pf::Vec2(10.0f, 3.0f) : pf::Vec2(100.0f, -4.0f));
        (plate != nullptr ? static_cast<pf::Node*>(plate) : counter)->addChild(labelSlot);
    }
    return counter;
}

bool BrakmoorShop::init()
{
    if (!SceneLayerBase::init())
        return false;
    // Must come before the bag is created: its first fill already reads the queues, and counts
    // left from an earlier shop would show up in it.
    clearAllNumOfItems();
    pf::Node* content = getContentNode();
    ScreenParts::addSprite(content, "Images/ui/home/bgd.jpg", pf::Vec2(640.0f, 360.0f));
    if (pf::Sprite* shade = ScreenParts::addSprite(content, "Images/ui/black.png", pf::Vec2(640.0f, 360.0f))) {
        // Stretches a 64 by 64 picture over the 1280 by 720 screen, 20 times wide and 11.25 times
        // high; opacity 204 of 255 is 80 percent.
        shade->setScale(1280.0f / 64.0f, 720.0f / 64.0f);
        shade->setOpacity(204);
    }
    m_panel = pf::Sprite::create("Images/ui/mall/panelBgd.png");
    // An empty sprite stands in for a missing picture, because the code below and the purchase
    // handler use m_panel without a null check.
    if (m_panel == nullptr)
        m_panel = pf::Sprite::create();
    m_panel->setPosition(640.0f, 360.0f);
    content->addChild(m_panel);
    const pf::Vec2 straws[] = {{230.0f, 15.0f}, {120.0f, 35.0f}, {380.0f, -10.0f}, {990.0f, 10.0f}, {1155.0f, 32.0f}};
    for (size_t i = 0; i < 5; ++i)
        if (pf::Sprite* straw = ScreenParts::addSprite(content, "Scenarios/straw.png", straws[i]))
            if (i == 4)
                straw->setScaleX(-1.0f);

    if (pf::Button* close = pf::Button::create("Images/ui/btnClose.png")) {
        close->setZoomScale(-0.15f);
        close->setPosition(810.0f, 480.0f);
        close->addClickEventListener([this](pf::Ref* s) { onClickCloseBtnHandler(s); });
        m_panel->addChild(close);
    }
    m_bagList = BagTableView::create();
    if (m_bagList != nullptr) {
        m_bagList->setPosition(686.0f, 35.0f);
        m_panel->addChild(m_bagList);
    }
    m_shopList = ShopTableView::create();
    if (m_shopList != nullptr) {
        m_shopList->setPosition(160.0f, 80.0f);
        m_panel->addChild(m_shopList);
    }
    makeCounter(pf::Vec2(230.0f, 506.0f), "Images/specie.png", m_coinIcon, m_coinLabel);
    ScreenParts::addSprite(m_panel, "Images/ui/mall/mallTips.png", pf::Vec2(300.0f, 26.0f));
    makeCounter(pf::Vec2(500.0f, 506.0f), "Images/gem.png", m_jewelIcon, m_jewelLabel)->setVisible(false);

    listenToCustomEvent(UserEvent::BUY_ITEM, [this](pf::EventCustom* e) { onBuyItemEffectHandler(e); });
    listenToCustomEvent(UserEvent::CHANGE_NUM_OF_COINS, [this](pf::EventCustom* e) { onChangeNumOfCoinsHandler(e); });
    listenToCustomEvent(UserEvent::CHANGE_NUM_OF_JEWELS,
                        [this](pf::EventCustom* e) { onChangeNumOfJewelsHandler(e); });
    // The null event makes the labels start at the current counts instead of counting up from 0.
    onChangeNumOfCoinsHandler(nullptr);
    onChangeNumOfJewelsHandler(nullptr);
    return true;
}

int BrakmoorShop::stepTowards(int shown, int target, float rate, float dt)
{
    if (shown == target)
        return shown;
    // The sign of the rate is dropped, as the direction comes from comparing shown and target.
    // From 100 to 40 at -120 per second, a frame of 0.02 s gives 2.4, rounded up to a step of 3,
    // so 97 is shown. The minimum of 1 keeps a tiny rate or frame from stalling the counter.
    const int step = std::max(1, static_cast<int>(std::ceil(std::fabs(rate) * dt)));
    // Compares the distance left with the step, so the last step lands exactly on the target.
    if (shown < target)
        return target - shown <= step ? target : shown + step;
    return shown - target <= step ? target : shown - step;
}

void BrakmoorShop::update(float dt)
{
    SceneLayerBase::update(dt);
    if (m_nShownCoins != m_nTargetCoins) {
        m_nShownCoins = stepTowards(m_nShownCoins, m_nTargetCoins, m_fCoinRate, dt);
        if (m_coinLabel != nullptr)
            m_coinLabel->setString(std::to_string(m_nShownCoins));
    }
    if (m_nShownJewels != m_nTargetJewels) {
        m_nShownJewels = stepTowards(m_nShownJewels, m_nTargetJewels, m_fJewelRate, dt);
        if (m_jewelLabel != nullptr)
            m_jewelLabel->setString(std::to_string(m_nShownJewels));
    }
    for (float& timer : m_refreshTimers)
        timer -= dt;
    // Timers are appended with the same delay and age together, so the front one is the oldest and
    // the loop may stop at the first that is still running. Each expired timer gives its own
    // refresh, so two purchases ending in one frame use up two queued counts.
    while (!m_refreshTimers.empty() && m_refreshTimers.front() < 0.0f) {
        m_refreshTimers.erase(m_refreshTimers.begin());
        if (m_bagList != nullptr)
            m_bagList->updatePanel();
    }
}

// The event carries the effect itself as user data. One without a parameter record or already
// attached to a parent is refused, and its init runs here because the constructor builds nothing.
void BrakmoorShop::onBuyItemEffectHandler(pf::EventCustom* event)
{
    auto* effect = event != nullptr ? static_cast<BuyItemEffect*>(event->getUserData()) : nullptr;
    if (effect == nullptr || effect->getItemInfo() == nullptr || effect->getParent() != nullptr)
        return;
    if (!effect->init())
        return;
    m_panel->addChild(effect);
    const tagBUYITEM_PARAM* info = effect->getItemInfo();
    // The record holds world coordinates, while the flight runs in panel coordinates. The position
    // must be set before flyTo, which measures its moves from it.
    effect->setPosition(m_panel->convertToNodeSpace(pf::Vec2(info->x, info->y)));
    effect->flyTo(kBagPoint.x, kBagPoint.y);
    // Saves the count as it is now, so that quick purchases show one by one. If two pear purchases
    // find live counts of 3 and 4, the queue holds 3 then 4, and the first landing shows 3
    // although 4 are already owned.
    pushNumOfItem(info->name);
    m_refreshTimers.push_back(kRefreshDelay);
}

void BrakmoorShop::onChangeNumOfCoinsHandler(pf::EventCustom* event)
{
    m_nTargetCoins = GlobalData::getInstance()->getNumOfCoins();
    if (event == nullptr) {
        m_nShownCoins = m_nTargetCoins;
        if (m_coinLabel != nullptr)
            m_coinLabel->setString(std::to_string(m_nShownCoins));
        return;
    }
    // Measured from the shown value, so a change in the middle of a count still ends in about 0.5
    // s. Shown 100 and target 40 give -60 / 0.5 = -120 per second.
    m_fCoinRate = static_cast<float>(m_nTargetCoins - m_nShownCoins) / kCounterSeconds;
    if (m_coinIcon != nullptr) {
        // A second event may cut a pulse short while the icon is enlarged. ScaleBy multiplies the
        // current scale, so without the stop and the reset to 1 the icon would keep growing with
        // quick events.
        m_coinIcon->stopAllActions();
        pf::ScaleBy* grow = pf::ScaleBy::create(0.2f, 1.3f);
        m_coinIcon->runAction(pf::Sequence::create(pf::ScaleTo::create(0.0f, 1.0f), pf::EaseSineOut::create(grow),
                                                   pf::EaseSineIn::create(grow->reverse()), nullptr));
    }
}

void BrakmoorShop::onChangeNumOfJewelsHandler(pf::EventCustom* event)
{
    m_nTargetJewels = GlobalData::getInstance()->getNumOfJewels();
    if (event == nullptr) {
        m_nShownJewels = m_nTargetJewels;
        if (m_jewelLabel != nullptr)
            m_jewelLabel->setString(std::to_string(m_nShownJewels));
        return;
    }
    m_fJewelRate = static_cast<float>(m_nTargetJewels - m_nShownJewels) / kCounterSeconds;
}

void BrakmoorShop::onClickCloseBtnHandler(pf::Ref*)
{
    playSoundEffect("Audio/click.ogg", false);
    // User data is flushed before the pop, while this scene is still the running one.
    GlobalData::getInstance()->flushUserData();
    pf::Engine::getInstance()->popScene();
}

void BrakmoorShop::onPauseGameHandler(pf::EventCustom* event)
{
    // Any other pause reason shows no panel here, but the user data is still flushed. An event
    // without flags counts as 0.
    if (GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_QUIT)) {
        const auto* flags = event != nullptr ? static_cast<const unsigned*>(event->getUserData()) : nullptr;
        showQuitPanel(true, flags != nullptr ? *flags : 0u);
    }
    GlobalData::getInstance()->flushUserData();
}

void BrakmoorShop::pushNumOfItem(const std::string& name)
{
    // A reference to the map slot: a new name gets a null pointer from operator[], and the list
    // made below is stored straight into the map.
    std::list<int>*& queue = s_mapName2Num[name];
    if (queue == nullptr)
        queue = new std::list<int>();
    queue->push_back(liveCount(name));
}

// Removes the count it returns, so call it once for each time a number is shown. An emptied list
// stays in the map for the next purchase, and until then the live count is used.
int BrakmoorShop::popNumOfItem(const std::string& name)
{
    auto it = s_mapName2Num.find(name);
    if (it == s_mapName2Num.end() || it->second == nullptr || it->second->empty())
        return liveCount(name);
    const int count = it->second->front();
    it->second->pop_front();
    return count;
}

void BrakmoorShop::clearAllNumOfItems()
{
    for (auto& entry : s_mapName2Num)
        delete entry.second;
    // The clear must follow the deletes, or later lookups would find dangling pointers; with an
    // empty map popNumOfItem falls back to live counts.
    s_mapName2Num.clear();
}
