// A full-screen sprite that shows an offscreen render target through the blur
// shader "Shaders/example_Blur.fsh". A screen that holds one draws its content
// into it every frame with drawNode. It owns one reference to its target.
#pragma once

#include "platform/BlurSprite.h"

namespace pf {
class Node;
class RenderTexture;
}

class FullScreenBlur : public pf::BlurSprite
{
public:
    // Autoreleased; null when the render target or the sprite cannot be made.
    static FullScreenBlur* create();
    ~FullScreenBlur() override;

    // A design-sized RGBA target, shown flipped at the centre of the screen.
    virtual bool initWithRenderTarget();
    // Loads the shader and sets its uniforms; a missing shader file leaves the
    // source empty.
    void initGLProgram();
    void setBlurRadius(float radius);
    void setBlurSampleNum(float samples);
    // Renders `node` and its children into the target, cleared to transparent;
    // nothing without a target.
    void drawNode(pf::Node* node);

    pf::RenderTexture* getRenderTarget() const { return m_pRenderTarget; }

protected:
    FullScreenBlur() = default;

private:
    pf::RenderTexture* m_pRenderTarget = nullptr;
};
