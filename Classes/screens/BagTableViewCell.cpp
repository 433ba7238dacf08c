/*
 * Draws one bag row and redraws it when UPDATE_ITEM_NUM arrives. Both the table's setData call and
 * the event end in BrakmoorShop::popNumOfItem, which takes a count off the shop's queue, so a
 * redraw is not a pure read.
 */
#include "screens/BagTableViewCell.h"

#include "UserEvent.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/input/CustomListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/nodes/Sprite.h"
#include "screens/BrakmoorShop.h"
#include "screens/ScreenParts.h"

#include <string>

BagTableViewCell* BagTableViewCell::create()
{
    BagTableViewCell* cell = new BagTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// The listener's callback holds a raw `this`, so it must leave the dispatcher before the cell is
// gone. peekInstance allows for an engine that no longer exists; the release pairs with the retain
// in init and is due in either case.
BagTableViewCell::~BagTableViewCell()
{
    if (m_listener == nullptr)
        return;
    if (pf::Engine* engine = pf::Engine::peekInstance())
        engine->getEventDispatcher()->removeListener(m_listener);
    m_listener->release();
}

bool BagTableViewCell::init()
{
    if (!pf::TableViewCell::init())
        return false;
    m_background = ScreenParts::addSprite(this, "Images/ui/mall/cellBgd.png", pf::Vec2(0.0f, 0.0f));
    if (m_background != nullptr)
        m_background->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
    m_countLabel = pf::BitmapLabel::create("0", "fonts/Number.fnt");
    if (m_countLabel != nullptr) {
        // Anchored at its right edge, so longer numbers grow to the left and stay inside the row.
        m_countLabel->setAnchorPoint(pf::Vec2(1.0f, 0.0f));
        m_countLabel->setPosition(90.0f, 0.0f);
        addChild(m_countLabel);
    }
    m_listener = pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::UPDATE_ITEM_NUM, [this](pf::EventCustom* e) { onUpdateItemNumHandler(e); });
    // The cell's own reference keeps the pointer valid until the destructor removes the listener.
    if (m_listener != nullptr)
        m_listener->retain();
    return true;
}

void BagTableViewCell::setData(const std::string& name)
{
    m_name = name;
    // The old icon has to go first, since a reused cell may now show another item.
    if (m_icon != nullptr)
        m_icon->removeFromParentAndCleanup(true);
    m_icon = ScreenParts::addSprite(m_background != nullptr ? static_cast<pf::Node*>(m_background) : this,
                                    "Images/" + name + ".png", pf::Vec2(45.0f, 46.0f));
    if (m_countLabel != nullptr)
        m_countLabel->setString(std::to_string(BrakmoorShop::popNumOfItem(name)));
}

void BagTableViewCell::onUpdateItemNumHandler(pf::EventCustom*)
{
    // A cell that has not been given an item yet ignores the event.
    if (!m_name.empty())
        setData(m_name);
}
