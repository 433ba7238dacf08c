/*
 * Keeps a box by its lower-left corner and turns it into world bounds on demand, so overlap tests
 * follow the node.
 */
#include "SceneLogic/XBody.h"

#include "platform/Node.h"

XBody::XBody() = default;

// A centre of (100, 50) with size 40 x 20 is stored with origin (80, 40).
XBody::XBody(const pf::Rect& centred)
    : m_rect(centred.origin.x - centred.size.width * 0.5f, centred.origin.y - centred.size.height * 0.5f,
             centred.size.width, centred.size.height)
{
}

XBody::~XBody() = default;

pf::Rect XBody::calcBoundInWorldSpace() const
{
    if (!m_pNode)
        return m_rect;
    // Only the origin is converted; a scaled node does not change the box's size.
    return pf::Rect(m_pNode->convertToWorldSpace(m_rect.origin), m_rect.size);
}

void XBody::locateBy(const pf::Vec2& d)
{
    if (m_pNode)
        m_pNode->setPosition(m_pNode->getPosition() + d);
}

bool XBody::intersect(const XBody* other) const
{
    if (!other || other == this)
        return false;
    return calcBoundInWorldSpace().intersectsRect(other->calcBoundInWorldSpace());
}
