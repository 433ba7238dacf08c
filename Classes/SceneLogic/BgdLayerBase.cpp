/*
 * Builds the strip from two child sprites and scrolls by moving the parent node, never the copies.
 * Both init() and a later picture change go through changeScene(), and both frame entry points end
 * in scrollBy(), which sets x from the total distance but changes y only by the difference since
 * the last call.
 */
#include "SceneLogic/BgdLayerBase.h"

#include <cmath>
#include <new>

#include "data/GlobalData.h"

BgdLayerBase* BgdLayerBase::create(const std::string& pictureName, float rate, const pf::Size& size)
{
    BgdLayerBase* layer = new (std::nothrow) BgdLayerBase(pictureName, rate, size);
    if (layer && layer->init())
    {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool BgdLayerBase::init()
{
    if (!pf::Sprite::init())
        return false;
    changeScene(m_strPictureName, m_size);
    return true;
}

void BgdLayerBase::changeScene(const std::string& pictureName, const pf::Size& size)
{
    m_strPictureName = pictureName;
    m_size = size;
    removeAllChildren();
    pf::Sprite* a = pf::Sprite::create(pictureName);
    pf::Sprite* b = pf::Sprite::create(pictureName);
    if (!a || !b)
        return;  // missing art: an empty strip
    const pf::Size own = a->getContentSize();
    if (m_size.width < 1.0f || m_size.height < 1.0f)
        m_size = own;
    const float scale = own.width > 0.0f ? m_size.width / own.width : 1.0f;
    for (pf::Sprite* copy : {a, b})
    {
        copy->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        copy->setScale(scale);
        addChild(copy);
    }
    a->setPosition(0.0f, 0.0f);
    b->setPosition(m_size.width, 0.0f);
}

void BgdLayerBase::scrollBy(float distance)
{
    float offset = m_fRate * distance;
    // With rate 0.5, distance 2500 and width 1000, the offset 1250 wraps to 250, and the second
    // copy fills the space behind the first.
    if (m_size.width > 0.0f && offset >= m_size.width)
        offset -= m_size.width * std::floor(offset / m_size.width);
    const float v = GlobalData::getInstance()->getVertPosY() * m_fRate;
    // Taking out the old shift before applying the new one keeps a y set elsewhere: y 90 with last
    // shift 10 and new shift 15 gives 85.
    setPosition(-offset, m_fLastVertShift + getPositionY() - v);
    m_fLastVertShift = v;
}

void BgdLayerBase::update(float)
{
    scrollBy(GlobalData::getInstance()->getDistance());
}

void BgdLayerBase::scrollManually(float)
{
    scrollBy(GlobalData::bRainbowMode ? GlobalData::rainbowDistance : GlobalData::getInstance()->getDistance());
}
