// The flat floor of the boss bonus run: a static box 3 screen widths wide and
// 128 px high whose top lies 184 px above the node (body offset (W/2, 120)).
#pragma once

#include "SceneLogic/SceneObjectBase.h"

class GroundBox : public SceneObjectBase
{
public:
    static GroundBox* create();

    void initPhysicsBody(b2World* world) override;

protected:
    GroundBox() = default;
};
