/*
 * Ties a sprite's custom event listeners to its time on stage by passing each call to one
 * CustomListenerList. The transition callbacks run the sprite's own handling first and then switch
 * the list on or off.
 */
#include "SpriteBase.h"

#include "platform/ui/Button.h"

SpriteBase::~SpriteBase()
{
    m_customListeners.removeAllCustomEventListeners();
}

void SpriteBase::listenToCustomEvent(const std::string& eventName, const Callback& callback)
{
    m_customListeners.listenToCustomEvent(eventName, callback);
}

void SpriteBase::enableAllCustomEventListeners(bool enable)
{
    m_customListeners.enableAllCustomEventListeners(enable);
}

void SpriteBase::removeAllCustomEventListeners()
{
    m_customListeners.removeAllCustomEventListeners();
}

void SpriteBase::onEnterTransitionDidFinish()
{
    pf::Sprite::onEnterTransitionDidFinish();
    m_customListeners.enableAllCustomEventListeners(true);
}

void SpriteBase::onExitTransitionDidStart()
{
    pf::Sprite::onExitTransitionDidStart();
    m_customListeners.enableAllCustomEventListeners(false);
}

pf::Button* SpriteBase::addHomeButton(float height, const std::function<void(pf::Ref*)>& onClick)
{
    pf::Button* home = pf::Button::create("Images/ui/btnNext.png");
    home->setName("home");
    // The negative x scale mirrors the image, so the next arrow points back; its size is 80
    // percent.
    home->setScale(-0.8f, 0.8f);
    home->setZoomScale(-0.2f);
    // Measured down from the top, as y grows upwards: a height of 720 gives (64, 656).
    home->setPosition(64.0f, height - 64.0f);
    home->addClickEventListener(onClick);
    addChild(home);
    return home;
}
