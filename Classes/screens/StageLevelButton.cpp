/*
 * Creates the badge and, when its delayed callback runs, replaces the scene stack with a new entry
 * scene, or changes nothing if none could be built.
 */
#include "screens/StageLevelButton.h"

#include "SceneWrapper.h"
#include "platform/scene/Engine.h"
#include "screens/EntryScene.h"

StageLevelButton* StageLevelButton::create()
{
    StageLevelButton* badge = new StageLevelButton();
    if (!badge->init()) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    return badge;
}

void StageLevelButton::delayCallClickHandler(float)
{
    if (SceneWrapper* scene = EntryScene::createScene())
        pf::Engine::getInstance()->replaceStack(scene);
}
