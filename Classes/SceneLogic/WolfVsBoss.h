// The boss bonus run of the wolf side: the wolf hero after the rabbit boss, which may escape ahead.
#pragma once

#include "SceneLogic/VsBossBase.h"

class SceneWrapper;

class WolfVsBoss : public VsBossBase
{
public:
    // A scene wrapper holding a new layer; null when it cannot be made.
    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static WolfVsBoss* create();

    // The base, then the hero and the boss; the layer becomes the world's
    // contact listener.
    bool init() override;
    // Nothing with pause bit 1; else the base frame and the side's rules.
    void update(float dt) override;

protected:
    // Sets the side flag of the game data.
    WolfVsBoss();
};
