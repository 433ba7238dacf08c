/*
 * Wraps one ranking panel in a layer and that layer in a scene; if the panel cannot be built, init
 * still succeeds and the layer stays empty.
 */
#include "screens/TopRecord.h"

#include "SceneWrapper.h"
#include "screens/RankingPanel.h"

#include <new>

TopRecord* TopRecord::create()
{
    auto* layer = new (std::nothrow) TopRecord();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Deleting null does nothing, so this covers a failed allocation as well as a failed init.
    delete layer;
    return nullptr;
}

pf::Scene* TopRecord::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    TopRecord* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

bool TopRecord::init()
{
    if (!SceneLayerBase::init())
        return false;
    m_panel = RankingPanel::create();
    if (m_panel != nullptr) {
        m_panel->initWithArgs(0);
        addChild(m_panel);
    }
    return true;
}
