#include "SpriteBase.h"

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
