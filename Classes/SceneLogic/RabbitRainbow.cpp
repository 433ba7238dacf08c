/*
 * Puts a WolfNpc runner and a RabbitPlayerEx hero into the timed run of RainbowBase, which does
 * the frame's work in runFrame and pops the scene after the fade-out.
 */
#include "SceneLogic/RabbitRainbow.h"

#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "units/RabbitPlayerEx.h"
#include "units/WolfNpc.h"

#include <new>

SceneWrapper* RabbitRainbow::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    RabbitRainbow* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

RabbitRainbow* RabbitRainbow::create()
{
    auto* layer = new (std::nothrow) RabbitRainbow();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool RabbitRainbow::init()
{
    if (!RainbowBase::init())
        return false;
    placeRunner(WolfNpc::create(), GlobalData::sKeyPos2);
    placePlayer(RabbitPlayerEx::create(), GlobalData::sKeyPos1);
    // The first pattern lies half a screen past the right edge: with a width of 1000 it is at
    // 1500, and runFrame makes it once the distance exceeds 500.
    m_fNextArrayX = 1.5f * GlobalData::sScreenWidth;
    return true;
}

void RabbitRainbow::update(float dt)
{
    runFrame(dt, GlobalData::sKeyPos2);
}

void RabbitRainbow::onFadeInEnd()
{
    RainbowBase::onFadeInEnd();
}

void RabbitRainbow::onFadeOutEnd()
{
    popAfterFadeOut();
}
