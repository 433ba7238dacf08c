// The fall-death zone under the terrain: a static box 4 screen widths wide and
// 128 px high, body offset (W/2, -320), so its top lies 256 px below the node.
#pragma once

#include "SceneLogic/SceneObjectBase.h"

class DeathBox : public SceneObjectBase
{
public:
    static DeathBox* create();

    void initPhysicsBody(b2World* world) override;

protected:
    DeathBox() = default;
};
