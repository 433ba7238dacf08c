// The light physics of the rainbow run: a list of XBody (not owned) that
// update() moves under GlobalData::sGravity and lands on the ground boxes
// (tag 256) by comparing heights only. Owners unlist a body before deleting it.
#pragma once

#include "platform/Types.h"

#include <vector>

namespace pf {
class DrawNode;
}
class XBody;

class XWorld
{
public:
    static constexpr int kGroundTag = 256;
    static constexpr int kPlayerTag = 512;
    static constexpr int kEnemyTag = 768;

    // Appends unless null or listed.
    static void addBody(XBody* body);
    static void removeBody(XBody* body);
    static void removeAllBodies();
    // One frame: gravity, then each moving body either moves by v x dt or, when
    // it falls (v.y <= 0) below a ground's top, rests on that top (velocity 0);
    // a body above the top before the step sends LANDING (tag 512, a ParamEvent
    // with the body and its node) or ENEMY_LANDING (tag 768).
    static void update(float dt);
    static void setGravity(const pf::Vec2& gravity) { s_kGravity = gravity; }
    static const pf::Vec2& getGravity() { return s_kGravity; }
    static void setDebugNode(pf::DrawNode* node) { s_pDebugNode = node; }
    static void debugDraw();

    static std::vector<XBody*> s_vecBodies;
    static pf::Vec2 s_kGravity;
    static pf::DrawNode* s_pDebugNode;
};
