/*
 * Fills one carousel page with either a skeleton portrait or a still preview button, chosen by
 * category in setData. The event listener is set up in init, before there is anything to pulse, so
 * the handler has to cope with a page that has no preview.
 */
#include "screens/RolePortraitItem.h"

#include "UserEvent.h"
#include "hud/PortraitSkeleton.h"
#include "platform/ui/Button.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"

#include <new>

RolePortraitItem* RolePortraitItem::create()
{
    auto* item = new (std::nothrow) RolePortraitItem();
    if (item != nullptr && item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool RolePortraitItem::init()
{
    if (!SpriteBase::init())
        return false;
    listenToCustomEvent(UserEvent::ROLE_CAT_LEVEL, [this](pf::EventCustom* e) { onUnlockCategoryHandler(e); });
    return true;
}

// Adds its node without removing an earlier one, so a second call would stack two pictures on the
// page.
void RolePortraitItem::setData(int category, bool wolf)
{
    m_nCategory = category;
    m_bWolf = wolf;
    if (category > PortraitSkeleton::kSkeletonCategories) {
        m_preview = pf::Button::create(PortraitSkeleton::previewImage(wolf, category));
        if (m_preview != nullptr) {
            m_preview->setPressedActionEnabled(false);
            m_preview->setZoomScale(0.0f);
            m_preview->setPosition(kPageWidth * 0.5f, kPageHeight * 0.5f);
            addChild(m_preview);
        }
    } else {
        struct Place
        {
            float x;
            float y;
            float scale;
        };
        // One entry per skeleton category, indexed by shown - 1, so raising kSkeletonCategories
        // needs new entries in both tables. Category 0 on the rabbit side becomes 1 and reads
        // entry 0: (202.5, 260) at scale 0.3.
        static const Place kWolf[3] = {{225.0f, 160.0f, 0.35f}, {247.5f, 160.0f, 0.35f}, {180.0f, 100.0f, 0.28f}};
        static const Place kRabbit[3] = {{202.5f, 260.0f, 0.3f}, {225.0f, 160.0f, 0.3f}, {225.0f, 100.0f, 0.3f}};
        // A saved category below 1 shows the first one.
        const int shown = category < 1 ? 1 : category;
        const Place& place = (wolf ? kWolf : kRabbit)[shown - 1];
        m_portrait = PortraitSkeleton::create(wolf, shown, place.scale);
        if (m_portrait != nullptr) {
            m_portrait->setPosition(place.x, place.y);
            addChild(m_portrait);
        }
    }
    // The handler ignores its argument, so null will do; a rabbit preview pulses once as the page
    // is built.
    onUnlockCategoryHandler(nullptr);
}

void RolePortraitItem::onUnlockCategoryHandler(pf::EventCustom*)
{
    if (m_bWolf || m_preview == nullptr)
        return;
    // An event can arrive in the middle of a pulse. Left at 1.1, the relative scale would peak at
    // 1.375 and settle back at 1.1 instead of 1.
    m_preview->stopAllActions();
    m_preview->setScale(1.0f);
    pf::ScaleBy* grow = pf::ScaleBy::create(0.2f, 1.25f);
    m_preview->runAction(pf::Sequence::create(pf::EaseSineOut::create(grow), pf::EaseSineIn::create(grow->reverse())));
}
