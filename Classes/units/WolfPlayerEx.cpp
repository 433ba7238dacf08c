/*
 * Gives the wolf hero a light XBody; the base call names SceneObjectBase directly, so WolfPlayer's
 * own body setup is skipped.
 */
#include "units/WolfPlayerEx.h"

#include "SceneLogic/XBody.h"
#include "SceneLogic/XWorld.h"

WolfPlayerEx* WolfPlayerEx::create()
{
    auto* hero = new WolfPlayerEx();
    if (hero->init()) {
        hero->autorelease();
        return hero;
    }
    delete hero;
    return nullptr;
}

void WolfPlayerEx::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    auto* body = new XBody(pf::Rect(0.0f, 85.0f, 50.0f, 170.0f));
    body->setTag(XWorld::kPlayerTag);
    body->setDynamic(true);
    body->setGravityEnabled(true);
    setBody(body);
}

void WolfPlayerEx::setBody(XBody* body)
{
    // Setting the held body again must stop here, or setLightBody would delete the very body it is
    // given.
    if (body == getLightBody())
        return;
    // Unlists and deletes the held body, lists the new one.
    setLightBody(body);
    if (body != nullptr)
        body->setNode(this);
}
