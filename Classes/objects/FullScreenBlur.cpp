/*
 * Sets up a sprite whose texture is an offscreen target, so that whatever drawNode renders there
 * appears blurred on screen. The target has to exist before the sprite, which is initialised with
 * its texture, and the shader is loaded only after that.
 */
#include "objects/FullScreenBlur.h"

#include "ZorvaneGame.h"
#include "platform/RenderTexture.h"

namespace {
const char* const kShaderFile = "Shaders/example_Blur.fsh";
}

FullScreenBlur* FullScreenBlur::create()
{
    auto* blur = new FullScreenBlur();
    if (blur->initWithRenderTarget()) {
        blur->autorelease();
        return blur;
    }
    delete blur;
    return nullptr;
}

FullScreenBlur::~FullScreenBlur()
{
    if (m_pRenderTarget != nullptr) {
        m_pRenderTarget->release();
        m_pRenderTarget = nullptr;
    }
}

bool FullScreenBlur::initWithRenderTarget()
{
    const pf::Size& size = ZorvaneGame::getWinSize();
    m_pRenderTarget = pf::RenderTexture::create(int(size.width), int(size.height), pf::RenderTexture::PixelFormat::RGBA8888);
    if (m_pRenderTarget != nullptr) {
        // The destructor or the failure path below gives this reference back.
        m_pRenderTarget->retain();
        if (initWithTexture(m_pRenderTarget->getTexture(), pf::Rect(0.0f, 0.0f, size.width, size.height))) {
            initGLProgram();
            // The target's rows run from bottom to top, so without the flip the picture would
            // stand on its head.
            setScaleY(-1.0f);
            setPosition(size.width / 2.0f, size.height / 2.0f);
            return true;
        }
        m_pRenderTarget->release();
        // Cleared so that the destructor, which create runs on failure, does not release the
        // target a second time.
        m_pRenderTarget = nullptr;
    }
    return false;
}

void FullScreenBlur::initGLProgram()
{
    loadShader(kShaderFile);
    pf::BlurSprite::setBlurRadius(getBlurRadius());
    pf::BlurSprite::setBlurSampleNum(getBlurSampleNum());
}

void FullScreenBlur::setBlurRadius(float radius)
{
    pf::BlurSprite::setBlurRadius(radius);
}

void FullScreenBlur::setBlurSampleNum(float samples)
{
    pf::BlurSprite::setBlurSampleNum(samples);
}

void FullScreenBlur::drawNode(pf::Node* node)
{
    if (m_pRenderTarget == nullptr || node == nullptr) {
        return;
    }
    m_pRenderTarget->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    m_pRenderTarget->visitNode(node);
    m_pRenderTarget->end();
}
