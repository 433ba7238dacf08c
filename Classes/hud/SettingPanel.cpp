/*
 * Builds a column of the items the player owns and, under a condition kept in the guide flags, a
 * hand that points at one of them. The work is done once in init from the counts in GlobalData, so
 * later changes of the stock do not show. Closing is only requested, by an event.
 */
#include "hud/SettingPanel.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/BagItem.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"

#include <new>

SettingPanel* SettingPanel::create()
{
    auto* panel = new (std::nothrow) SettingPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool SettingPanel::init()
{
    if (!SpriteBase::init())
        return false;
    GlobalData* data = GlobalData::getInstance();
    pf::Node* column = pf::Node::create();
    column->setPosition(1216.0f, 348.0f);
    addChild(column);
    struct Entry
    {
        int type;
        const char* image;
        int count;
    };
    const bool wolf = data->getWolfPlayer();
    // The row order is fixed, bottom to top, and the last row depends on the side. The counters'
    // names differ from the pictures: the peach row, for example, shows getNumOfBananas.
    const Entry entries[] = {
        {9, "Images/peach.png", data->getNumOfBananas()},
        {11, "Images/knife.png", data->getNumOfLeaves()},
        {7, "Images/gourd.png", data->getNumOfStones()},
        wolf ? Entry{12, "Images/ambrosia.png", data->getNumOfMeats()}
             : Entry{10, "Images/pear.png", data->getNumOfCarrots()},
    };
    float handY = 0.0f;
    for (const Entry& entry : entries) {
        if (entry.count <= 0)
            continue;
        // The row index counts the items already added, so skipped ones leave no gap: with no
        // knives, the gourd takes row 1 at y = 100. Higher rows also slide longer, 0.2 s plus 0.1
        // s per row.
        const float i = static_cast<float>(m_items.size());
        BagItem* item = BagItem::create();
        item->setData(entry.image, entry.count, entry.type);
        column->addChild(item);
        item->runAction(pf::EaseSineOut::create(pf::MoveTo::create(0.2f + 0.1f * i, pf::Vec2(0.0f, 100.0f * i))));
        m_items.push_back(item);
        // Ends up at the topmost row that is not of the HUD item type, which is where the hand
        // points.
        if (entry.type != BagItem::kHudItemType)
            handY = 100.0f * i;
    }
    const unsigned guide = GlobalData::getGuideFlags();
    // Bits 8 to 11 hold the hint state, and 0 or 1 still allows it. Setting 0x200 turns those into
    // 2 or 3, which blocks it next time. With fewer than two items the flag is left alone, so the
    // hint can still come later.
    if (((guide >> 8) & 0xFu) <= 1 && m_items.size() >= 2) {
        m_guideHand = pf::Sprite::create("Images/ui/btnGuide.png");
        if (m_guideHand != nullptr) {
            m_guideHand->setRotation(-90.0f);
            m_guideHand->setPosition(-90.0f, handY);
            column->addChild(m_guideHand);
            pf::MoveBy* swing = pf::MoveBy::create(0.5f, pf::Vec2(-60.0f, 0.0f));
            m_guideHand->runAction(pf::RepeatForever::create(
                pf::Sequence::create(pf::EaseSineInOut::create(swing), pf::EaseSineInOut::create(swing->reverse()))));
        }
        GlobalData::setGuideFlags(guide | kHintShownFlag);
    }
    return true;
}

void SettingPanel::onClickOkayBtnHandler(pf::Ref*)
{
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::HIDE_SETTING_PANEL);
}
