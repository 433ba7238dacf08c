/*
 * Maps normalised asset paths to shared textures and finds an image's size without decoding its
 * pixels. addImage() answers from the map first, then tries the file's header, then the manifest,
 * and stores a texture only when a size was found. The map owns one reference per entry, so the
 * remove methods pair each erased entry with one release. The manifest is a second table, filled
 * on first need and rebuilt when the asset root differs from the one it was read under.
 */
#include "platform/nodes/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/ImageHeader.h"
#include "platform/scene/Engine.h"

#include <sstream>

namespace pf {

namespace {

const char* const kManifestFile = "image_manifest.txt";

// "./x" and "x" name the same image.
std::string normalisedKey(const std::string& path) {
    std::string key = path;
    // Repeated prefixes go as well, so "././a.png" becomes "a.png". A bare "./" is kept, so the
    // key does not become empty.
    while (key.size() > 2 && key[0] == '.' && key[1] == '/') {
        key.erase(0, 2);
    }
    return key;
}

} // namespace

TextureCache* TextureCache::s_instance = nullptr;

TextureCache* TextureCache::getInstance() {
    if (s_instance == nullptr) {
        // clear() empties this instance but leaves it alive, so the hook is registered once and
        // stays valid after a reset.
        s_instance = new TextureCache();
        // The engine core knows no media headers; it clears the cache through this hook.
        Engine::addResetHook("pf.TextureCache", [] { TextureCache::resetForTests(); });
    }
    return s_instance;
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    clear();
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    const std::string key = normalisedKey(path);
    auto found = m_textures.find(key);
    if (found != m_textures.end()) {
        return found->second;
    }

    int width = 0;
    int height = 0;
    bool sized = false;
    FileSystem* files = FileSystem::getInstance();
    const std::string fullPath = files->fullPathForFilename(key);
    if (!fullPath.empty()) {
        // A file whose header cannot be read still gets a second chance through the manifest
        // below.
        sized = ImageHeader::readSize(files->getDataFromFile(fullPath), width, height);
        if (!sized) {
            logWarn("TextureCache: \"%s\" is not a PNG or JPEG image; trying the manifest", key.c_str());
        }
    }
    if (!sized) {
        sized = getManifestSize(key, width, height);
    }
    if (!sized) {
        logDebug("TextureCache: no image \"%s\" (neither a file nor in %s)", key.c_str(), kManifestFile);
        // Failures are not remembered, so a later call looks for the image again.
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(key, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    // This is the cache's own reference; create() returned an autoreleased texture that would
    // otherwise die with the pool.
    texture->retain();
    m_textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto found = m_textures.find(normalisedKey(path));
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto found = m_textures.find(normalisedKey(path));
    if (found == m_textures.end()) {
        return;
    }
    Texture2D* texture = found->second;
    // The entry goes before the release, which may destroy the texture, so the map holds no
    // dangling pointer.
    m_textures.erase(found);
    texture->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (texture == nullptr) {
        return;
    }
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            // Erasing invalidates the iterator, so the loop must end here.
            m_textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    // Detach the map first: a texture's release must not see a half-cleared cache.
    std::map<std::string, Texture2D*> textures;
    textures.swap(m_textures);
    for (auto& entry : textures) {
        entry.second->release();
    }
}

bool TextureCache::getManifestSize(const std::string& path, int& width, int& height) {
    loadManifestIfNeeded();
    auto found = m_manifest.find(normalisedKey(path));
    if (found == m_manifest.end()) {
        return false;
    }
    width = found->second.width;
    height = found->second.height;
    return true;
}

void TextureCache::loadManifestIfNeeded() {
    FileSystem* files = FileSystem::getInstance();
    const std::string root = files->getAssetRoot();
    if (m_manifestLoaded && root == m_manifestRoot) {
        return;
    }
    m_manifest.clear();
    m_manifestRoot = root;
    // Set before the file is looked up: a missing manifest counts as loaded and is not searched
    // for again until the root changes or the cache is cleared.
    m_manifestLoaded = true;

    const std::string fullPath = files->fullPathForFilename(kManifestFile);
    if (fullPath.empty()) {
        return;
    }
    std::istringstream lines(files->getStringFromFile(fullPath));
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string path;
        int w = 0;
        int h = 0;
        // Fields are split at white space, so a path with a blank fails: in "my pic.png 10 20" the
        // width would be read from "pic.png". Text after the height is ignored.
        if (!(fields >> path >> w >> h) || w <= 0 || h <= 0) {
            logWarn("TextureCache: %s line %d is not \"path width height\"; skipped", kManifestFile, lineNumber);
            continue;
        }
        // A path listed twice takes the size of its last valid line.
        m_manifest[normalisedKey(path)] = ManifestSize{w, h};
    }
}

void TextureCache::clear() {
    removeAllTextures();
    m_manifest.clear();
    m_manifestRoot.clear();
    m_manifestLoaded = false;
}

void TextureCache::resetForTests() {
    if (s_instance != nullptr) {
        s_instance->clear();
    }
}

} // namespace pf
