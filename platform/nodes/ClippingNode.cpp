/*
 * Clips a subtree to the four-cornered outline of a stencil that is retained but never added as a
 * child. Because the stencil is outside the child list, each lifecycle hook is forwarded to it by
 * hand next to the base call. On every visit the outline is computed afresh in world space and the
 * children are drawn between beginClip and endClip, so a moving stencil needs no notification.
 */
#include "platform/nodes/ClippingNode.h"

#include "platform/base/Log.h"
#include "platform/nodes/DrawNode.h"
#include "platform/scene/RenderBackend.h"

#include <algorithm>
#include <new>

namespace pf {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node != nullptr) {
        node->setStencil(stencil);
    }
    return node;
}

ClippingNode::~ClippingNode() {
    if (m_stencil != nullptr) {
        m_stencil->release();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) {
        return;
    }
    if (stencil != nullptr && stencil->getParent() != nullptr) {
        logWarn("ClippingNode::setStencil: the stencil has a parent; remove it from its parent first");
        return;
    }
    // Retained before the old stencil is let go, and m_stencil is already switched when the old
    // one's exit hooks run, so code called from them sees the new stencil.
    if (stencil != nullptr) {
        stencil->retain();
    }
    Node* old = m_stencil;
    m_stencil = stencil;
    if (old != nullptr) {
        old->exitStage(false);
        old->release();
    }
    // A stencil set on a running node has missed both enter calls, so they are made up for here;
    // otherwise onEnter() and onEnterTransitionDidFinish() pass them on later.
    if (stencil != nullptr && isRunning() && !stencil->isRunning()) {
        stencil->onEnter();
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) {
    m_alphaThreshold = std::min(1.0f, std::max(0.0f, threshold));
}

std::array<Vec2, 4> ClippingNode::clipPolygon(const AffineTransform& nodeToWorld) const {
    Rect outline(Vec2::ZERO, m_stencil->getContentSize());
    // A DrawNode is measured by its shapes, whose bounds may start at negative coordinates, not by
    // its content size.
    if (auto* drawNode = dynamic_cast<DrawNode*>(m_stencil)) {
        outline = drawNode->getShapesBounds();
    }
    // The stencil's own transform applies first, then this node's: with plain offsets of (10, 0)
    // and (100, 50), local point (0, 0) lands on (110, 50).
    const AffineTransform stencilToWorld = m_stencil->getNodeToParentTransform().concat(nodeToWorld);
    return {stencilToWorld.apply(Vec2(outline.getMinX(), outline.getMinY())),
            stencilToWorld.apply(Vec2(outline.getMaxX(), outline.getMinY())),
            stencilToWorld.apply(Vec2(outline.getMaxX(), outline.getMaxY())),
            stencilToWorld.apply(Vec2(outline.getMinX(), outline.getMaxY()))};
}

std::vector<Vec2> ClippingNode::getClipPolygon() const {
    if (m_stencil == nullptr) {
        return {};
    }
    const std::array<Vec2, 4> polygon = clipPolygon(getNodeToWorldTransform());
    return std::vector<Vec2>(polygon.begin(), polygon.end());
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil != nullptr && !m_stencil->isRunning()) {
        m_stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil != nullptr) {
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart() {
    if (m_stencil != nullptr) {
        m_stencil->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (m_stencil != nullptr && m_stencil->isRunning()) {
        m_stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil != nullptr) {
        m_stencil->cleanup();
    }
    Node::cleanup();
}

void ClippingNode::visit(RenderBackend& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                         const Color3B& parentColor) {
    if (!isVisible()) {
        return;
    }
    if (m_stencil == nullptr) {
        Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
        return;
    }
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    const std::array<Vec2, 4> polygon = clipPolygon(toWorld);
    // Node::visit gets parentToWorld, not toWorld, since this node's own transform must not be
    // applied twice. endClip has to follow on this path to keep the pair balanced.
    renderer.beginClip(polygon.data(), polygon.size(), m_inverted);
    Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
    renderer.endClip();
}

} // namespace pf
