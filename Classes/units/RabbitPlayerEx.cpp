/*
 * Gives the hero a light body: initPhysicsBody builds it and setBody ties it to this node.
 */
#include "units/RabbitPlayerEx.h"

#include "SceneLogic/XBody.h"
#include "SceneLogic/XWorld.h"

RabbitPlayerEx* RabbitPlayerEx::create()
{
    auto* hero = new RabbitPlayerEx();
    if (hero->init()) {
        hero->autorelease();
        return hero;
    }
    delete hero;
    return nullptr;
}

void RabbitPlayerEx::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    auto* body = new XBody(pf::Rect(0.0f, 60.0f, 50.0f, 120.0f));
    // Tag and flags are set first, so setBody hands over a finished body.
    body->setTag(XWorld::kPlayerTag);
    body->setDynamic(true);
    body->setGravityEnabled(true);
    setBody(body);
}

void RabbitPlayerEx::setBody(XBody* body)
{
    // Without this return setLightBody would delete the body it is given.
    if (body == getLightBody())
        return;
    // Unlists and deletes the held body, lists the new one.
    setLightBody(body);
    if (body != nullptr)
        body->setNode(this);
}
