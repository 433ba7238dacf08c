/*
 * Builds a push button from three sprites stacked on the same centre, one of them visible at a
 * time. Each state image goes through loadInto, whose result is kept in a flag, and the
 * press-state hooks read the pressed and disabled flags to pick a sprite or fall back to the
 * normal one. The loaders use the sprites unchecked, so init creates and adds them before it loads
 * anything. Setters and loaders finish with updateLook so that the change reaches the screen.
 */
#include "platform/ui/Button.h"

#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/nodes/TextureCache.h"

#include <new>

namespace pf {

namespace {

// Behind anything the game hangs on the button itself.
constexpr int kRendererZ = -1;

} // namespace

Button* Button::create()
{
    return create("", "", "", TextureResType::LOCAL);
}

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage, TextureResType type)
{
    // The nothrow form gives null when memory runs out, which the check below handles. A button
    // whose init fails is deleted directly, as it has not been autoreleased yet.
    Button* button = new (std::nothrow) Button();
    if (button && button->init(normalImage, pressedImage, disabledImage, type)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool Button::init()
{
    return init("", "", "", TextureResType::LOCAL);
}

bool Button::init(const std::string& normalImage, const std::string& pressedImage,
                  const std::string& disabledImage, TextureResType type)
{
    if (!Widget::init()) return false;
    m_normalRenderer = Sprite::create();
    m_clickedRenderer = Sprite::create();
    m_disabledRenderer = Sprite::create();
    if (!m_normalRenderer || !m_clickedRenderer || !m_disabledRenderer) return false;
    addChild(m_normalRenderer, kRendererZ);
    addChild(m_clickedRenderer, kRendererZ);
    addChild(m_disabledRenderer, kRendererZ);
    loadTextures(normalImage, pressedImage, disabledImage, type);
    setTouchEnabled(true);
    return true;
}

bool Button::loadInto(Sprite* renderer, const std::string& image, TextureResType type)
{
    if (!image.empty()) {
        if (type == TextureResType::PLIST) {
            if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(image)) {
                renderer->setSpriteFrame(frame);
                return true;
            }
            logWarn("Button: no sprite frame \"%s\"; that state has no image", image.c_str());
        } else if (Texture2D* texture = TextureCache::getInstance()->addImage(image)) {
            renderer->setTexture(texture);
            const Size size = texture->getContentSize();
            // An earlier failed load leaves a zero rect, so a successful one sets the full texture
            // size again.
            renderer->setTextureRect(Rect(0.0f, 0.0f, size.width, size.height));
            return true;
        } else {
            logWarn("Button: no image \"%s\"; that state has no image", image.c_str());
        }
    }
    // Reached for an empty name and after either failed lookup. Clearing the sprite keeps an image
    // from an earlier load from staying behind.
    renderer->setTexture(static_cast<Texture2D*>(nullptr));
    renderer->setTextureRect(Rect::ZERO);
    return false;
}

void Button::loadTextures(const std::string& normalImage, const std::string& pressedImage,
                          const std::string& disabledImage, TextureResType type)
{
    loadTextureNormal(normalImage, type);
    loadTexturePressed(pressedImage, type);
    loadTextureDisabled(disabledImage, type);
}

void Button::loadTextureNormal(const std::string& image, TextureResType type)
{
    m_normalLoaded = loadInto(m_normalRenderer, image, type);
    // The size is set before the layout because layoutRenderers reads it. Only the normal image
    // decides it; without one the size is zero and all three sprites sit at the origin.
    setContentSize(m_normalLoaded ? m_normalRenderer->getContentSize() : Size::ZERO);
    layoutRenderers();
}

void Button::loadTexturePressed(const std::string& image, TextureResType type)
{
    m_pressedLoaded = loadInto(m_clickedRenderer, image, type);
    layoutRenderers();
}

void Button::loadTextureDisabled(const std::string& image, TextureResType type)
{
    m_disabledLoaded = loadInto(m_disabledRenderer, image, type);
    layoutRenderers();
}

void Button::layoutRenderers()
{
    const Size& size = getContentSize();
    // A normal image of 100 by 40 puts all three sprites at (50, 20), whatever the size of the
    // other two.
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    for (Sprite* renderer : {m_normalRenderer, m_clickedRenderer, m_disabledRenderer}) {
        renderer->setPosition(centre);
    }
    updateLook();
}

void Button::setPressedActionEnabled(bool enabled)
{
    m_pressedActionEnabled = enabled;
    updateLook();
}

void Button::setZoomScale(float scale)
{
    m_zoomScale = scale;
    updateLook();
}

void Button::show(Sprite* renderer, float scale)
{
    for (Sprite* r : {m_normalRenderer, m_clickedRenderer, m_disabledRenderer}) {
        // The hidden sprites go back to scale 1, so a pressed zoom does not linger on them.
        r->setVisible(r == renderer);
        r->setScale(r == renderer ? scale : 1.0f);
    }
}

void Button::onPressStateChangedToNormal()
{
    show(m_normalRenderer, 1.0f);
}

void Button::onPressStateChangedToPressed()
{
    // The default zoom scale of 0.1 gives 1.1, and -0.1 gives 0.9.
    const float scale = m_pressedActionEnabled ? 1.0f + m_zoomScale : 1.0f;
    show(m_pressedLoaded ? m_clickedRenderer : m_normalRenderer, scale);
}

void Button::onPressStateChangedToDisabled()
{
    show(m_disabledLoaded ? m_disabledRenderer : m_normalRenderer, 1.0f);
}

} // namespace pf
