/*
 * Lays out its own pair of sprites in place of the base's strip, while scrolling stays inherited
 * and wraps at the screen width stored in m_size.
 */
#include "SceneLogic/BgdLayerScale.h"

#include <new>

#include "data/GlobalData.h"

BgdLayerScale* BgdLayerScale::create(const std::string& pictureName, float rate, const pf::Size& size)
{
    BgdLayerScale* layer = new (std::nothrow) BgdLayerScale(pictureName, rate, size);
    if (layer && layer->init())
    {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool BgdLayerScale::init()
{
    // Calls the sprite's init() directly, because the base's would run changeScene() and add two
    // more copies.
    if (!pf::Sprite::init())
        return false;
    const float w = GlobalData::sScreenWidth;
    const float h = GlobalData::sScreenHeight;
    m_size = pf::Size(w, h);
    pf::Sprite* a = pf::Sprite::create(m_strPictureName);
    pf::Sprite* b = pf::Sprite::create(m_strPictureName);
    // Missing art still counts as success, so create() returns an empty layer.
    if (!a || !b)
        return true;
    a->setAnchorPoint(pf::Vec2(0.5f, 1.0f));
    b->setAnchorPoint(pf::Vec2(0.5f, 1.0f));
    a->setPosition(0.5f * w, h - 100.0f);
    b->setPosition(1.5f * w, h - 100.0f);
    a->setScale(2.0f);
    b->setScale(2.0f);
    addChild(a);
    addChild(b);
    return true;
}
