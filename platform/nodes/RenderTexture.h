// An offscreen target of a fixed pixel size with a sprite showing its texture.
// Headless: what is drawn into it goes to its own counting backend, so a caller
// can render a subtree into it and tests can see that it was drawn.
#pragma once

#include "platform/nodes/Sprite.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Node.h"

namespace pf {

class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888, RGB888, RGBA4444 };

    // Autoreleased; null when a side is not positive. The sprite is a child.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    ~RenderTexture() override;

    Sprite* getSprite() const { return m_sprite; }
    Texture2D* getTexture() const { return m_texture; }
    PixelFormat getPixelFormat() const { return m_format; }

    // Begin/end bracket drawing into the target; nested begins are refused (logged).
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws the node's subtree into the target (in the node's world placement);
    // only between begin and end, else refused (logged).
    void visitNode(Node* node);
    void end();
    bool isRendering() const { return m_rendering; }
    const Color4F& getClearColor() const { return m_clearColor; }
    // What the last begin/end pass was given.
    const HeadlessBackend& getTarget() const { return m_target; }

protected:
    RenderTexture() = default;

private:
    bool initWithSize(int width, int height, PixelFormat format);

    Texture2D* m_texture = nullptr;
    Sprite* m_sprite = nullptr;
    PixelFormat m_format = PixelFormat::RGBA8888;
    HeadlessBackend m_target;
    Color4F m_clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool m_rendering = false;
};

} // namespace pf
