// The one place images are loaded: each asset path becomes one shared Texture2D,
// sized by the file's PNG/JPEG header, else by "image_manifest.txt" in the asset
// root (lines "path width height", '#' comments). Game thread only.
#pragma once

#include "platform/nodes/Texture2D.h"

#include <map>
#include <string>

namespace pf {

class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of the image, loaded once; null when the path is empty or the image
    // is neither a readable file nor listed in the manifest. The cache keeps the
    // reference: hold your own (retain) to keep a texture past removeAllTextures.
    Texture2D* addImage(const std::string& path);
    // Already loaded texture or null; never loads.
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    // The manifest size of an image (true when listed). The manifest is read again
    // whenever the asset root has changed since it was last read.
    bool getManifestSize(const std::string& path, int& width, int& height);

    // Drops every texture and the manifest; registered with the engine's reset hooks.
    static void resetForTests();

private:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void loadManifestIfNeeded();
    void clear();

    struct ManifestSize {
        int width;
        int height;
    };

    static TextureCache* s_instance;

    std::map<std::string, Texture2D*> m_textures;
    std::map<std::string, ManifestSize> m_manifest;
    std::string m_manifestRoot;
    bool m_manifestLoaded = false;
};

} // namespace pf
