/*
 * Creates autoreleased textures that hold a path and a size, refusing sizes that are not positive.
 */
#include "platform/nodes/Texture2D.h"

#include "platform/base/Log.h"

namespace pf {

Texture2D* Texture2D::create(const std::string& path, int pixelsWide, int pixelsHigh) {
    // The constructor does no check of its own; being private, it is reached through this test, so
    // a texture's sides stay positive.
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        logError("Texture2D: \"%s\" has no size (%d x %d); give it a size in image_manifest.txt",
                 path.c_str(), pixelsWide, pixelsHigh);
        return nullptr;
    }
    auto* texture = new Texture2D(path, pixelsWide, pixelsHigh);
    texture->autorelease();
    return texture;
}

Texture2D::Texture2D(const std::string& path, int pixelsWide, int pixelsHigh)
    : m_path(path), m_pixelsWide(pixelsWide), m_pixelsHigh(pixelsHigh) {}

Size Texture2D::getContentSize() const {
    return Size{float(m_pixelsWide), float(m_pixelsHigh)};
}

} // namespace pf
