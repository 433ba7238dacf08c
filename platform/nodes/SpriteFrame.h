// A named piece of a texture: the rectangle a sprite shows. Frames come from the
// SpriteFrameCache (atlas sheets) or are made for one texture and rectangle.
#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Types.h"
#include "platform/nodes/Texture2D.h"

#include <string>

namespace pf {

class SpriteFrame : public Ref {
public:
    // Autoreleased. The frame retains its texture; a null texture gives a frame that
    // only knows its rectangle (a sheet whose image is neither present nor listed).
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    // Texture through the TextureCache; null when the image is unknown.
    static SpriteFrame* create(const std::string& file, const Rect& rect);

    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    SpriteFrame() = default;

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

} // namespace pf
