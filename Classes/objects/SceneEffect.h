// A picture that rises 150 px in the world and ends after a second, shown where
// a run asks for one (a shield missile's flash, for instance).
#pragma once

#include "objects/SceneEffectBase.h"

class SceneEffect : public SceneEffectBase
{
public:
    // Autoreleased; null when the sprite cannot be initialised. A missing picture
    // gives an effect that ends at its first update.
    static SceneEffect* create(const std::string& imageName);

protected:
    explicit SceneEffect(const std::string& imageName);
};
