/*
 * Puts the rabbit runner and the wolf hero at their own key positions on top of RainbowBase, then
 * lets the base run each frame with the runner's key position. When the fade-out ends the layer
 * pops itself, which returns to the scene below it on the stack.
 */
#include "SceneLogic/WolfRainbow.h"

#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "units/WolfPlayerEx.h"
#include "units/RabbitNpc.h"

#include <new>

SceneWrapper* WolfRainbow::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    WolfRainbow* layer = create();
    // Both objects are autoreleased, so when one is missing the other needs no delete here.
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

WolfRainbow* WolfRainbow::create()
{
    auto* layer = new (std::nothrow) WolfRainbow();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Covers both failures: a layer whose init failed is freed, and deleting null does nothing.
    delete layer;
    return nullptr;
}

bool WolfRainbow::init()
{
    if (!RainbowBase::init())
        return false;
    placeRunner(RabbitNpc::create(), GlobalData::sKeyPos7);
    placePlayer(WolfPlayerEx::create(), GlobalData::sKeyPos8);
    // With a width of 1280 this is 1920, half a screen beyond the right edge of the first view.
    m_fNextArrayX = 1.5f * GlobalData::sScreenWidth;
    return true;
}

void WolfRainbow::update(float dt)
{
    runFrame(dt, GlobalData::sKeyPos7);
}

void WolfRainbow::onFadeInEnd()
{
    RainbowBase::onFadeInEnd();
}

void WolfRainbow::onFadeOutEnd()
{
    popAfterFadeOut();
}
