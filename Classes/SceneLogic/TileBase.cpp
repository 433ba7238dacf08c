/*
 * Builds a ground tile in two steps: create gives the node and its picture, and a later
 * initPhysicsBody adds the static box.
 */
#include "SceneLogic/TileBase.h"

#include <box2d/b2_body.h>

#include <new>

TileBase* TileBase::create(const std::string& imageName, float facing)
{
    TileBase* tile = new (std::nothrow) TileBase(imageName, facing);
    if (tile && tile->init())
    {
        tile->autorelease();
        return tile;
    }
    delete tile;
    return nullptr;
}

bool TileBase::init()
{
    if (!pf::Sprite::init())
        return false;
    pf::Sprite* image = pf::Sprite::create(m_strImageName);
    if (image)
    {
        const pf::Size size = image->getContentSize();
        // A 512 x 128 picture with facing -1 gets scales -0.5 and 2; the size test avoids dividing
        // by zero.
        if (size.width > 0.0f && size.height > 0.0f)
            image->setScale(m_fFacing * 256.0f / size.width, 256.0f / size.height);
        image->setAnchorPoint(pf::Vec2(0.5f, 0.0f));
        image->setPosition(0.0f, 0.0f);
        addChild(image, 0, kImageTag);
    }
    return true;
}

void TileBase::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    setBodyTag(BODY_CAT_GROUND);
    // The box is centred on the body, so 115 up puts its top at 115 + 115 = 230.
    setBodyOffset(pf::Vec2(0.0f, 115.0f));
    b2BodyDef def;
    def.type = b2_staticBody;
    createBody(def, [](b2Body* body) {
        addBoxFixture(body, pf::Size(256.0f, 230.0f), pf::Vec2(), 0.0f, GROUND_FILTER);
    });
}
