/*
 * Draws one shop row and carries out its purchase. init builds the parts that stay the same for
 * any item, while setData fills in what depends on the item and can run again when the row is
 * given another name. The buy handler works from the name, price and cost type that setData
 * stored, so setData has to come first. A successful purchase changes the counters in GlobalData
 * and then sends an event carrying the effect object.
 */
#include "screens/ShopTableViewCell.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/tagSHOP_CONFIG_ITEM.h"
#include "foundation/Utils.h"
#include "net/StatInfo.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/nodes/Sprite.h"
#include "screens/BuyItemEffect.h"
#include "screens/ScreenParts.h"

#include <algorithm>
#include <string>

ShopTableViewCell* ShopTableViewCell::create()
{
    ShopTableViewCell* cell = new ShopTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool ShopTableViewCell::init()
{
    if (!pf::TableViewCell::init())
        return false;
    if (pf::Sprite* bgd = ScreenParts::addSprite(this, "Images/ui/mall/itemBgd1.png", pf::Vec2(5.0f, 0.0f)))
        bgd->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
    if (pf::Sprite* plate = ScreenParts::addSprite(this, "Images/ui/mall/itemNum.png", pf::Vec2(72.0f, 2.0f)))
        plate->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
    m_priceLabel = pf::BitmapLabel::create("0", "fonts/Number.fnt");
    if (m_priceLabel != nullptr) {
        // Anchored at its right edge, so a longer price grows to the left and stays clear of the
        // currency icon at x 250.
        m_priceLabel->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
        m_priceLabel->setPosition(220.0f, 50.0f);
        addChild(m_priceLabel);
    }
    m_buyButton = pf::Button::create("Images/ui/mall/buyBtn.png");
    if (m_buyButton != nullptr) {
        m_buyButton->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        m_buyButton->setPosition(278.0f, 0.0f);
        m_buyButton->setZoomScale(-0.1f);
        m_buyButton->addClickEventListener([this](pf::Ref* s) { onClickBuyBtnHandler(s); });
        addChild(m_buyButton);
    }
    return true;
}

// The item name serves as config key, as part of the image paths and as the entry looked up in the
// unlocked list, so a new item needs matching names in all three.
void ShopTableViewCell::setData(const std::string& name)
{
    const tagSHOP_CONFIG_ITEM* row = GlobalData::getInstance()->getShopConfigItemByName(name);
    m_name = name;
    m_nPrice = row != nullptr ? row->price : 0;
    m_nCostType = row != nullptr ? row->costType : 0;
    if (m_priceLabel != nullptr)
        m_priceLabel->setString(std::to_string(m_nPrice));
    // These sprites depend on the item, so the previous ones leave the row first. The pointers are
    // cleared because removal can free the sprites, and a second setData would otherwise touch
    // dead nodes.
    for (pf::Sprite** slot : {&m_itemIcon, &m_tip, &m_currencyIcon}) {
        if (*slot != nullptr)
            (*slot)->removeFromParentAndCleanup(true);
        *slot = nullptr;
    }
    m_itemIcon = ScreenParts::addSprite(this, "Images/" + name + ".png", pf::Vec2(56.0f, 52.0f));
    m_tip = ScreenParts::addSprite(this, "Images/ui/mall/" + name + "Tips.png", pf::Vec2(80.0f, 86.0f));
    if (m_tip != nullptr)
        m_tip->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    // Zero means coins and any other value jewels. The buy handler makes the same test, so icon
    // and charge must change together.
    m_currencyIcon = ScreenParts::addSprite(this, m_nCostType != 0 ? "Images/gem.png" : "Images/specie.png",
                                            pf::Vec2(250.0f, 52.0f));
    const std::vector<std::string> unlocked = GlobalData::getInstance()->getUnlockedItems();
    m_bUnlocked = std::find(unlocked.begin(), unlocked.end(), name) != unlocked.end();
    // The prompt exists only on locked rows, so one left from an earlier item must go before the
    // new state is shown.
    if (m_lockPrompt != nullptr) {
        m_lockPrompt->removeFromParentAndCleanup(true);
        m_lockPrompt = nullptr;
    }
    // Hiding the button is what keeps a locked item from being bought; the click handler does not
    // test m_bUnlocked.
    for (pf::Node* node : {static_cast<pf::Node*>(m_priceLabel), static_cast<pf::Node*>(m_currencyIcon),
                           static_cast<pf::Node*>(m_buyButton)})
        if (node != nullptr)
            node->setVisible(m_bUnlocked);
    if (!m_bUnlocked) {
        m_lockPrompt = ScreenParts::addSprite(this, "Images/ui/stage/unlock/prompt.png", pf::Vec2(300.0f, 52.0f));
        if (m_lockPrompt != nullptr) {
            m_lockPrompt->setScale(0.8f);
            // The number sprite is a child of the prompt, so it goes away with it and needs no
            // pointer of its own.
            const std::string number = name == "gourd" ? "10.png" : "5.png";
            ScreenParts::pulseForever(
                ScreenParts::addSprite(m_lockPrompt, "Images/ui/stage/unlock/" + number, pf::Vec2(78.0f, 23.0f)), 1.3f,
                0.6f);
        }
    }
}

int ShopTableViewCell::statItemId(const std::string& name)
{
    if (name == "peach")
        return 2;
    if (name == "gourd")
        return 3;
    if (name == "elixir")
        return 4;
    // Knife has no test of its own and shares this fallback, so a new item without a branch would
    // be counted as knife.
    return 1;
}

// The counters are named differently from the items, and this chain is the link between them:
// peach raises the bananas, gourd the stones. It also accepts watermelon, pear and ambrosia, which
// the shop list does not offer.
bool ShopTableViewCell::addToItemCounter(const std::string& name, int n)
{
    GlobalData* data = GlobalData::getInstance();
    if (name == "watermelon")
        data->incrNumOfApples(n);
    else if (name == "peach")
        data->incrNumOfBananas(n);
    else if (name == "pear")
        data->incrNumOfCarrots(n);
    else if (name == "knife")
        data->incrNumOfLeaves(n);
    else if (name == "ambrosia")
        data->incrNumOfMeats(n);
    else if (name == "gourd")
        data->incrNumOfStones(n);
    else if (name == "elixir")
        data->incrNumOfRevives(n);
    else
        return false;
    return true;
}

void ShopTableViewCell::onClickBuyBtnHandler(pf::Ref*)
{
    playSoundEffect("Audio/goumai.ogg", false);
    GlobalData* data = GlobalData::getInstance();
    const bool jewels = m_nCostType != 0;
    const int have = jewels ? data->getNumOfJewels() : data->getNumOfCoins();
    const int id = statItemId(m_name);
    StatInfo::statBuyItemTry(id, kShopSource);
    StatInfo::statBuyItemResult(id, kShopSource, have >= m_nPrice);
    // The balance may equal the price. With 250 coins and a price of 300, both statistics have
    // gone out, the second with false, and nothing else changes.
    if (m_nPrice > have)
        return;
    addToItemCounter(m_name, 1);
    // The balance falls and the spending total rises by the same amount: 500 coins at a price of
    // 300 leave 200 and add 300 to the total.
    if (jewels) {
        data->incrNumOfJewels(-m_nPrice);
        data->incrCostOfJewels(m_nPrice);
    } else {
        data->incrNumOfCoins(-m_nPrice);
        data->incrCostOfCoins(m_nPrice);
    }
    // The effect is shown outside this row, so the start point is converted to world space.
    // Without an icon, the spot where setData places one is used.
    const pf::Vec2 origin =
        m_itemIcon != nullptr ? convertToWorldSpace(m_itemIcon->getPosition()) : convertToWorldSpace(pf::Vec2(56.0f, 52.0f));
    BuyItemEffect* effect = new BuyItemEffect(new tagBUYITEM_PARAM(m_name, m_nPrice, 1, origin.x, origin.y));
    effect->autorelease();
    // Kept alive through the dispatch; the shop adds it to its panel.
    effect->retain();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::BUY_ITEM, effect);
    // Drops only the extra hold taken above. If no listener kept the effect, the autorelease pool
    // frees it later.
    effect->release();
}
