// One axis-aligned box of the light physics (XWorld): moves its node, falls
// under GlobalData::sGravity when asked and lands on ground boxes (tag 256).
// The rect is in the node's space; the node is not owned.
#pragma once

#include "platform/Types.h"

namespace pf {
class Node;
}

class XBody
{
public:
    XBody();
    // (x, y) is the centre: the origin is stored at (x - w / 2, y - h / 2).
    explicit XBody(const pf::Rect& centred);
    virtual ~XBody();

    const pf::Vec2& getVelocity() const { return m_velocity; }
    void setVelocity(const pf::Vec2& velocity) { m_velocity = velocity; }
    bool getDynamic() const { return m_bDynamic; }
    void setDynamic(bool dynamic) { m_bDynamic = dynamic; }
    bool getEnabled() const { return m_bEnabled; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool getGravityEnabled() const { return m_bGravityEnabled; }
    void setGravityEnabled(bool enabled) { m_bGravityEnabled = enabled; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }
    pf::Node* getNode() const { return m_pNode; }
    void setNode(pf::Node* node) { m_pNode = node; }
    const pf::Rect& getRect() const { return m_rect; }

    // The rect with its origin in world space (as stored without a node).
    pf::Rect calcBoundInWorldSpace() const;
    // Node position += d; nothing without a node.
    void locateBy(const pf::Vec2& d);
    // False for the same body, else whether the world bounds overlap.
    bool intersect(const XBody* other) const;

private:
    pf::Node* m_pNode = nullptr;
    pf::Rect m_rect;
    pf::Vec2 m_velocity;
    bool m_bDynamic = false;
    bool m_bEnabled = true;
    bool m_bGravityEnabled = false;
    int m_nTag = 0;
};
