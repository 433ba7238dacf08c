/*
 * Pairs a texture of fixed size with a child sprite that shows it, and brackets drawing passes
 * into a backend of its own. The rendering flag ties the pass together: begin sets it, visitNode
 * requires it and end clears it. Calls out of that order are logged and change nothing.
 */
#include "platform/nodes/RenderTexture.h"

#include "platform/base/Log.h"

#include <new>

namespace pf {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    auto* target = new (std::nothrow) RenderTexture();
    if (target != nullptr && target->initWithSize(width, height, format)) {
        target->autorelease();
        return target;
    }
    // Reached before autorelease, so a half-built object is deleted directly; the destructor copes
    // with members that are still null.
    delete target;
    return nullptr;
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0) {
        logWarn("RenderTexture: size %d x %d is not positive", width, height);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    m_texture = Texture2D::create("", width, height);
    if (m_texture == nullptr) {
        return false;
    }
    m_texture->retain();
    m_sprite = Sprite::createWithTexture(m_texture);
    if (m_sprite == nullptr) {
        return false;
    }
    // This reference is separate from the child list's, so the sprite stays valid even if it is
    // removed as a child.
    m_sprite->retain();
    m_format = format;
    setContentSize(m_texture->getContentSize());
    addChild(m_sprite);
    return true;
}

RenderTexture::~RenderTexture() {
    // A pass still open at destruction is closed, so each beginFrame gets its endFrame.
    if (m_rendering) {
        m_target.endFrame();
    }
    if (m_sprite != nullptr) {
        m_sprite->release();
    }
    if (m_texture != nullptr) {
        m_texture->release();
    }
}

void RenderTexture::begin() {
    if (m_rendering) {
        logWarn("RenderTexture::begin: already rendering; call end() first");
        return;
    }
    m_rendering = true;
    m_target.beginFrame();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (m_rendering) {
        logWarn("RenderTexture::beginWithClear: already rendering; call end() first");
        return;
    }
    m_clearColor = Color4F(r, g, b, a);
    begin();
}

void RenderTexture::visitNode(Node* node) {
    if (!m_rendering || node == nullptr) {
        logWarn("RenderTexture::visitNode: needs a node, between begin() and end()");
        return;
    }
    const Node* parent = node->getParent();
    if (parent == nullptr) {
        node->visit(m_target, AffineTransform::IDENTITY, 255, Color3B::WHITE);
        return;
    }
    // The parent is not visited here, so its transform, opacity and colour are passed in by hand;
    // a node without a parent gets identity, 255 and white instead.
    node->visit(m_target, parent->getNodeToWorldTransform(), parent->getOpacityForChildren(),
                parent->getColorForChildren());
}

void RenderTexture::end() {
    if (!m_rendering) {
        logWarn("RenderTexture::end: not rendering");
        return;
    }
    m_rendering = false;
    m_target.endFrame();
}

} // namespace pf
