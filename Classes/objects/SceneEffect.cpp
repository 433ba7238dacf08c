/*
 * Adds only a factory to the base effect; rise, timing and drift all come from SceneEffectBase.
 */
#include "objects/SceneEffect.h"

SceneEffect::SceneEffect(const std::string& imageName)
    : SceneEffectBase(imageName)
{
}

SceneEffect* SceneEffect::create(const std::string& imageName)
{
    auto* effect = new SceneEffect(imageName);
    if (effect->init()) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}
