/*
 * Builds an item cell and runs its selection effect. setData creates the button and starts the
 * per-frame update; a click makes this cell the shared selection and launches a FlyIcon stamped
 * with the cell's own clock. update advances that clock, removes icons that have outlived
 * kFlyIconLife and announces when the last one is gone.
 */
#include "hud/BagItem.h"

#include "UserEvent.h"
#include "hud/FlyIcon.h"
#include "hud/IconButton.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"

#include <new>
#include <string>

BagItem* BagItem::s_pCurrentSelected = nullptr;

BagItem* BagItem::create()
{
    auto* item = new (std::nothrow) BagItem();
    if (item != nullptr && item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

BagItem::~BagItem()
{
    // Any cell going clears the selection, as the panel's cells go together.
    s_pCurrentSelected = nullptr;
}

void BagItem::setData(const std::string& image, int count, int type)
{
    m_strImage = image;
    m_nType = type;
    IconButton* button = IconButton::create("Images/ui/mall/cellBgd.png", "Images/ui/mall/cellBgd.png", "");
    button->setPressedActionEnabled(true);
    button->setZoomScale(-0.2f);
    if (pf::Sprite* icon = pf::Sprite::create(image)) {
        icon->setPosition(48.0f, 48.0f);
        button->setIcon(icon);
    }
    pf::BitmapLabel* number = pf::BitmapLabel::create(std::to_string(count), "fonts/Number.fnt");
    number->setPosition(24.0f, 20.0f);
    button->addChild(number, IconButton::kLabelZOrder);
    button->addClickEventListener([this](pf::Ref* sender) { onClickBtnHandler(sender); });
    addChild(button);
    // The cell of the HUD's item type starts out selected, so clicking it does nothing until
    // another cell has been chosen.
    if (type == kHudItemType)
        s_pCurrentSelected = this;
    scheduleUpdate();
}

void BagItem::onClickBtnHandler(pf::Ref*)
{
    if (s_pCurrentSelected == this)
        return;
    s_pCurrentSelected = this;
    FlyIcon* icon = FlyIcon::create();
    addChild(icon);
    m_flyIcons.push_back(icon);
    icon->setData(m_strImage, m_dClock);
    // The HUD's item type is fixed: handing the type over 0.5 s later changes nothing.
}

void BagItem::update(float dt)
{
    m_dClock += dt;
    // Leaving here while no icon is flying keeps the event below to one dispatch per emptied list,
    // instead of one every frame.
    if (m_flyIcons.empty())
        return;
    for (auto it = m_flyIcons.begin(); it != m_flyIcons.end();) {
        // An icon stamped at 1.0 s goes in the first update where the clock has passed 1.6 s.
        if (m_dClock - (*it)->getTimeStamp() > kFlyIconLife) {
            (*it)->removeFromParentAndCleanup(true);
            // erase returns the next valid position, so the iterator advances only in the other
            // branch.
            it = m_flyIcons.erase(it);
        } else {
            ++it;
        }
    }
    if (m_flyIcons.empty())
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::HIDE_SETTING_PANEL);
}
