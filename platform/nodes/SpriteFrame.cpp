/*
 * Builds autoreleased frames that own a reference to their texture; the shorter factories fill in
 * defaults and pass on to the full one.
 */
#include "platform/nodes/SpriteFrame.h"

#include "platform/nodes/TextureCache.h"

namespace pf {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // With no further data the frame is unrotated, has no offset, and its original size equals the
    // rectangle's: 30 x 16 stays 30 x 16.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    // Goes through the setter so the frame takes the reference its destructor releases.
    frame->setTexture(texture);
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithTexture(texture, rect);
}

SpriteFrame::~SpriteFrame() {
    if (m_texture != nullptr) {
        m_texture->release();
    }
}

void SpriteFrame::setTexture(Texture2D* texture) {
    assignRetained(m_texture, texture);
}

} // namespace pf
