// A node that shows one rectangle of a texture. An empty sprite (no texture) is a
// plain holder for children. Anchor (0.5, 0.5); content size = texture rectangle.
#pragma once

#include "platform/nodes/SpriteFrame.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/Node.h"

#include <string>

namespace pf {

class Sprite : public Node {
public:
    // All autoreleased. An empty holder:
    static Sprite* create();
    // The whole image; null when the TextureCache knows no such image.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null texture: null. The whole texture when the rectangle is omitted.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    // Null when the SpriteFrameCache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    ~Sprite() override;

    bool init() override;
    // For subclasses that build themselves from a texture, file or frame; false
    // when the texture, file or frame is missing (a subclass's create then fails).
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // The sprite retains its texture. Keeps the texture rectangle unless it is
    // empty, then shows the whole new texture.
    virtual void setTexture(Texture2D* texture);
    // The image through the TextureCache, shown whole; an unknown image is logged
    // and leaves the sprite as it was.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return m_texture; }
    // Also sets the content size to the rectangle's size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }

    // Texture and rectangle of the frame; an unknown name is logged and ignored.
    void setSpriteFrame(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);
    // The frame last set, or (after setTexture/setTextureRect) a new autoreleased
    // frame of the current texture and rectangle; null for an empty holder.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // Mirrors the image only, not the children (unlike a negative scale).
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    // Hands one quad of the texture rectangle to the backend (nothing without a texture).
    void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();

private:
    void holdFrame(SpriteFrame* frame);

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    SpriteFrame* m_spriteFrame = nullptr;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace pf
