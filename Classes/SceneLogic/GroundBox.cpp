/*
 * Builds the static, ground-category floor that units stand on: create makes the node, and
 * initPhysicsBody gives it a body in the given Box2D world.
 */
#include "SceneLogic/GroundBox.h"

#include <box2d/b2_body.h>

#include <new>

#include "data/GlobalData.h"

GroundBox* GroundBox::create()
{
    GroundBox* box = new (std::nothrow) GroundBox();
    if (box && box->init())
    {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

void GroundBox::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    // The box is centred on the body, so its top is 120 + 128 / 2 = 184 px up.
    setBodyOffset(pf::Vec2(GlobalData::sHalfScreen, 120.0f));
    setBodyTag(BODY_CAT_GROUND);
    b2BodyDef def;
    def.type = b2_staticBody;
    const float width = 3.0f * GlobalData::sScreenWidth;
    createBody(def, [width](b2Body* body) {
        addBoxFixture(body, pf::Size(width, 128.0f), pf::Vec2(), 0.0f, GROUND_FILTER);
    });
}
