/*
 * Creates autoreleased blur sprites, deleting one whose init fails, and loads the fragment
 * shader's text, which the sprite keeps until a later load replaces it; nothing here compiles or
 * applies that text.
 */
#include "platform/nodes/BlurSprite.h"

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"

#include <new>

namespace pf {

BlurSprite* BlurSprite::create() {
    auto* sprite = new (std::nothrow) BlurSprite();
    if (sprite != nullptr && sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

BlurSprite* BlurSprite::createWithTexture(Texture2D* texture) {
    auto* sprite = new (std::nothrow) BlurSprite();
    if (sprite != nullptr && sprite->initWithTexture(texture)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool BlurSprite::loadShader(const std::string& fragmentShaderFile) {
    FileSystem* files = FileSystem::getInstance();
    // An empty name skips the path search and ends in the same warning and false as a name that
    // resolves to nothing, so m_shaderSource keeps its last text.
    const std::string fullPath = fragmentShaderFile.empty() ? std::string() : files->fullPathForFilename(fragmentShaderFile);
    if (fullPath.empty()) {
        logWarn("BlurSprite: no shader file \"%s\"", fragmentShaderFile.c_str());
        return false;
    }
    m_shaderSource = files->getStringFromFile(fullPath);
    return true;
}

Size BlurSprite::getResolution() const {
    return getTexture() != nullptr ? getTexture()->getContentSize() : Size::ZERO;
}

} // namespace pf
