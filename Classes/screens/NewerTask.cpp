/*
 * Builds the notice and takes it down again. create runs init, which stacks a backdrop, a window
 * and a holder node carrying the confirm button and two text images, and returns the node
 * autoreleased. A click on the button plays a sound, reports to analytics, tells listeners through
 * the event dispatcher that the notice is hiding, and schedules the removal.
 */
#include "screens/NewerTask.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/nodes/Sprite.h"
#include "screens/ScreenParts.h"

namespace {

constexpr int kConfirmAnalyticsEvent = 104;

} // namespace

NewerTask* NewerTask::create()
{
    NewerTask* notice = new NewerTask();
    if (!notice->init()) {
        delete notice;
        return nullptr;
    }
    notice->autorelease();
    return notice;
}

bool NewerTask::init()
{
    if (!SpriteBase::init())
        return false;
    const pf::Size& win = ZorvaneGame::getWinSize();
    const pf::Vec2 centre(win.width * 0.5f, win.height * 0.5f);
    if (pf::Button* backdrop = ScreenParts::makeBackdrop(win, centre, 192))
        addChild(backdrop);
    pf::Sprite* window = ScreenParts::addSprite(this, "Images/ui/store/blackWnd.png", centre);
    pf::Sprite* holder = pf::Sprite::create();
    // In window coordinates; without the window, where its centre would be.
    holder->setPosition(window != nullptr ? pf::Vec2(296.0f, 192.0f) : centre);
    (window != nullptr ? static_cast<pf::Node*>(window) : this)->addChild(holder);

    // Stays null when no button can be made from the image. init still succeeds then, so users of
    // getConfirmButton must allow for null.
    m_confirmButton = pf::Button::create("Images/ui/store/btnConfirm.png", "Images/ui/store/btnConfirm.png");
    if (m_confirmButton != nullptr) {
        m_confirmButton->setPressedActionEnabled(true);
        m_confirmButton->setZoomScale(-0.2f);
        m_confirmButton->setPosition(0.0f, -180.0f);
        m_confirmButton->addClickEventListener([this](pf::Ref* sender) { onClickCloseBtnHandler(sender); });
        holder->addChild(m_confirmButton);
    }
    ScreenParts::addSprite(holder, "Images/ui/store/text35.png", pf::Vec2(0.0f, 170.0f));
    ScreenParts::addSprite(holder, "Images/ui/store/text36.png", pf::Vec2(0.0f, 0.0f));
    return true;
}

void NewerTask::onClickCloseBtnHandler(pf::Ref*)
{
    playSoundEffect("Audio/click.ogg", false);
    ZorvaneGame::TalkingSDK_ShiJian(kConfirmAnalyticsEvent);
    ParamEvent event(UserEvent::NEWER_TASK_HIDE, nullptr, nullptr);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    // The clicked button is a descendant of this node, so the removal waits until its click
    // handler has returned instead of taking the tree down under it.
    scheduleOnce([this](float dt) { delayRemoveThis(dt); }, 0.1f, "delayRemoveThis");
}

void NewerTask::delayRemoveThis(float)
{
    removeFromParentAndCleanup(true);
}
