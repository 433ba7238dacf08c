// An image known by its asset path and pixel size. Headless: no pixels are kept,
// only what layouts read. Textures are shared; the TextureCache holds one reference.
#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

#include <string>

namespace pf {

class Texture2D : public Ref {
public:
    // Autoreleased; null when either side is not positive. The path may be empty
    // for textures that have no file (render targets).
    static Texture2D* create(const std::string& path, int pixelsWide, int pixelsHigh);

    const std::string& getPath() const { return m_path; }
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // Pixels and design pixels coincide (one content scale).
    Size getContentSize() const;

private:
    Texture2D(const std::string& path, int pixelsWide, int pixelsHigh);

    std::string m_path;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
};

} // namespace pf
