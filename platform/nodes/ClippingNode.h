// Shows its children only inside (or, inverted, outside) the outline of a stencil
// node. The stencil is held, not drawn, and runs with the clipping node, so it may
// move or be animated. Clipping only hides: it takes no touches and blocks none.
#pragma once

#include <array>

#include "platform/scene/Node.h"

#include <vector>

namespace pf {

class ClippingNode : public Node {
public:
    // Autoreleased; a null stencil (or none) clips nothing until one is set.
    PF_CREATE(ClippingNode)
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    // Retains the stencil; the stencil lives in this node's space (its position,
    // scale and rotation apply) and must not have a parent. A running clipping
    // node runs the stencil's enter/exit hooks as its own.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    // Pixels of an image stencil at or below this alpha do not clip (0..1, default
    // 1: the whole outline clips). Kept for a drawing backend; the outline used here
    // is the stencil's shape.
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return m_alphaThreshold; }

    // The stencil's outline in world space: a DrawNode's shape bounds, else the
    // stencil's content rectangle; empty without a stencil.
    std::vector<Vec2> getClipPolygon() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    // Wraps the children's drawing in the backend's beginClip/endClip.
    void visit(RenderBackend& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               const Color3B& parentColor) override;

protected:
    ClippingNode() = default;

private:
    // The stencil's outline in the world; needs a stencil.
    std::array<Vec2, 4> clipPolygon(const AffineTransform& nodeToWorld) const;

    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1.0f;
};

} // namespace pf
