/*
 * Shows a rectangle of a texture and keeps three things in step: the texture, the rectangle and
 * the sprite frame they came from. The create functions run an initialiser, and the initialisers
 * end in the one taking a texture and a rectangle, which uses the public setters. Those setters
 * drop the held frame once it no longer matches, so code that applies a frame sets texture and
 * rectangle first and holds the frame last. Drawing turns the rectangle into one quad for the
 * backend.
 */
#include "platform/nodes/Sprite.h"

#include "platform/base/Log.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/RenderBackend.h"

#include <new>

namespace pf {

namespace {

Rect wholeTexture(const Texture2D* texture) {
    return texture == nullptr ? Rect::ZERO : Rect(Vec2::ZERO, texture->getContentSize());
}

// Allocates and runs the given initialiser; the usual create() contract.
template <typename Init>
Sprite* makeSprite(Sprite* sprite, Init init) {
    // A failed allocation and a failed initialiser both end in null. The sprite joins the
    // autorelease pool only on success, so the failure path may delete it directly.
    if (sprite != nullptr && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

} // namespace

Sprite* Sprite::create() {
    return makeSprite(new (std::nothrow) Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) {
        // The null check belongs here because the initialiser with a rectangle accepts a null
        // texture; init uses that to build an empty holder.
        return texture != nullptr && s->initWithTexture(texture, rect);
    });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() {
    holdFrame(nullptr);
    if (m_texture != nullptr) {
        m_texture->release();
    }
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) {
        return false;
    }
    // The order matters: while the rectangle is empty, setTexture picks the whole texture, and
    // setTextureRect then replaces that with the requested rectangle.
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (texture == nullptr) {
        return false;
    }
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithFile(const std::string& file) {
    // An unknown image arrives as null, which the overload without a rectangle refuses, so the
    // initialiser fails.
    return initWithTexture(TextureCache::getInstance()->addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture != nullptr && initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return false;
    }
    if (!initWithTexture(frame->getTexture(), frame->getRect())) {
        return false;
    }
    // Held last, since the setters run by initWithTexture drop a frame that does not match.
    holdFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) {
        logWarn("Sprite: no sprite frame \"%s\"; load its sheet with SpriteFrameCache first", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture != m_texture) {
        assignRetained(m_texture, texture);
        // The held frame describes the old texture. Setting the same texture again keeps it.
        holdFrame(nullptr);
    }
    // An existing rectangle survives a texture change, so equally laid out images can be swapped;
    // only an empty one is widened to the whole texture.
    if (texture != nullptr && m_rect.size == Size::ZERO) {
        setTextureRect(wholeTexture(texture));
    }
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        logWarn("Sprite: no image \"%s\"; add the file or list it in image_manifest.txt", file.c_str());
        return;
    }
    setTexture(texture);
    // Unlike the pointer overload, loading by file name discards the previous rectangle.
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    // Without this, getSpriteFrame would go on returning a frame whose rectangle is no longer
    // shown.
    if (m_spriteFrame != nullptr && m_spriteFrame->getRect() != rect) {
        holdFrame(nullptr);
    }
    m_rect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) {
        logWarn("Sprite: no sprite frame \"%s\"; load its sheet with SpriteFrameCache first", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    frame->retain(); // setTexture may drop the last other reference to it
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
    // Must follow both setters, which may have cleared the held frame. The temporary reference can
    // be given up once this one is in place.
    holdFrame(frame);
    frame->release();
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (m_spriteFrame != nullptr) {
        return m_spriteFrame;
    }
    if (m_texture == nullptr) {
        return nullptr;
    }
    // The new frame is not stored, so two calls return different objects; use isFrameDisplayed to
    // compare what is shown.
    return SpriteFrame::createWithTexture(m_texture, m_rect);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares content rather than identity: another frame object with the same texture and
    // rectangle counts as displayed.
    return frame != nullptr && frame->getTexture() == m_texture && frame->getRect() == m_rect;
}

void Sprite::holdFrame(SpriteFrame* frame) {
    assignRetained(m_spriteFrame, frame);
}

void Sprite::draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) {
    if (m_texture == nullptr) {
        return;
    }
    const float w = m_rect.size.width;
    const float h = m_rect.size.height;
    DrawQuad quad;
    quad.texture = m_texture;
    quad.textureRect = m_rect;
    // A backend that needs no geometry gets just the texture and rectangle, which saves
    // transforming the corners.
    if (!renderer.needsGeometry()) {
        renderer.drawQuad(quad);
        return;
    }
    // Corners run around the rectangle from the local origin: for 64 x 32 they are (0,0), (64,0),
    // (64,32), (0,32). Flipping leaves them alone and travels as flags.
    quad.corners[0] = nodeToWorld.apply(Vec2(0.0f, 0.0f));
    quad.corners[1] = nodeToWorld.apply(Vec2(w, 0.0f));
    quad.corners[2] = nodeToWorld.apply(Vec2(w, h));
    quad.corners[3] = nodeToWorld.apply(Vec2(0.0f, h));
    quad.opacity = getVisitOpacity();
    quad.color = getVisitColor();
    quad.flippedX = m_flippedX;
    quad.flippedY = m_flippedY;
    renderer.drawQuad(quad);
}

} // namespace pf
