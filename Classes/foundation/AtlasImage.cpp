/*
 * Turns a property list into a lookup from frame names to rectangles and serves these lookups
 * across the loaded sheets. createAtlasImage constructs a sheet, whose constructor runs
 * loadConfig, and then puts it in the static map that the two static lookups walk. parseFrameRect
 * does the text work for loadConfig. The map owns the sheets made this way, while a sheet
 * constructed directly is not registered and the static lookups do not see it.
 */
#include "foundation/AtlasImage.h"

#include "platform/base/Value.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/Engine.h"

#include <climits>

std::map<std::string, AtlasImage*> AtlasImage::s_atlasImages;

AtlasImage* AtlasImage::createAtlasImage(const std::string& fileName)
{
    auto it = s_atlasImages.find(fileName);
    if (it != s_atlasImages.end()) {
        return it->second;
    }
    // An empty map means the first sheet or the first one after removeAllAtlasImages, so the hook
    // is added again after a clean-up.
    if (s_atlasImages.empty()) {
        pf::Engine::addResetHook("AtlasImage", &AtlasImage::removeAllAtlasImages);
    }
    auto* sheet = new AtlasImage(fileName);
    // The sheet is registered whatever loadConfig found, so a file that gave no frames is not read
    // again on the next call.
    s_atlasImages.emplace(fileName, sheet);
    return sheet;
}

bool AtlasImage::getSubRectByName(const std::string& frameName, pf::Rect& out)
{
    // The map is sorted by file name, so a frame name held by both "a.plist" and "b.plist"
    // resolves to "a.plist", whichever was loaded first.
    for (const auto& entry : s_atlasImages) {
        if (entry.second->getRectByName(frameName, out)) {
            return true;
        }
    }
    return false;
}

pf::Texture2D* AtlasImage::getAtlasTextureByName(const std::string& frameName)
{
    pf::Rect unused;
    for (const auto& entry : s_atlasImages) {
        if (entry.second->getRectByName(frameName, unused)) {
            // The sheet keeps the texture's name and no pointer, so the texture cache is asked on
            // every lookup.
            return pf::TextureCache::getInstance()->addImage(entry.second->getImageName());
        }
    }
    return nullptr;
}

void AtlasImage::removeAllAtlasImages()
{
    for (auto& entry : s_atlasImages) {
        delete entry.second;
    }
    s_atlasImages.clear();
}

int AtlasImage::parseFrameRect(const char* text, int* values, int capacity)
{
    if (text == nullptr) {
        return 0;
    }
    int count = 0;
    long long number = 0;
    bool inRun = false;
    // The loop has no end condition because the terminator must pass through the body too: in
    // "7,12" the 12 is stored when '\0' is reached.
    for (const char* p = text;; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            // Saturate instead of overflowing: the sheet may hold any text.
            number = number * 10 + (c - '0');
            // Clamping after every digit keeps the next multiplication by ten well inside a long
            // long.
            if (number > INT_MAX) {
                number = INT_MAX;
            }
            inRun = true;
            continue;
        }
        if (inRun) {
            if (values != nullptr && count < capacity) {
                values[count] = static_cast<int>(number);
            }
            // Runs beyond the capacity still count, which lets the caller tell how many numbers
            // the text held.
            ++count;
            number = 0;
            inRun = false;
        }
        if (c == '\0') {
            break;
        }
    }
    return count;
}

AtlasImage::AtlasImage(const std::string& fileName)
{
    loadConfig(fileName);
}

AtlasImage::~AtlasImage() = default;

bool AtlasImage::getRectByName(const std::string& frameName, pf::Rect& out) const
{
    auto it = m_frames.find(frameName);
    if (it == m_frames.end()) {
        return false;
    }
    out = it->second;
    return true;
}

bool AtlasImage::loadConfig(const std::string& fileName)
{
    const pf::ValueMap dict = pf::FileSystem::getInstance()->getValueMapFromFile(fileName);
    auto frames = dict.find("frames");
    if (frames != dict.end()) {
        for (const auto& frame : frames->second.asValueMap()) {
            const pf::ValueMap& attrs = frame.second.asValueMap();
            auto rectText = attrs.find("frame");
            if (rectText == attrs.end()) {
                continue;
            }
            const std::string text = rectText->second.asString();
            int v[4] = {0, 0, 0, 0};
            // A frame needs at least four numbers: "{{2,34},{60,58}}" gives Rect(2, 34, 60, 58),
            // while "{2,34}" gives two and the frame is skipped.
            if (parseFrameRect(text.c_str(), v, 4) > 3) {
                m_frames[frame.first] = pf::Rect(static_cast<float>(v[0]), static_cast<float>(v[1]),
                                                 static_cast<float>(v[2]), static_cast<float>(v[3]));
            }
        }
    }
    auto metadata = dict.find("metadata");
    if (metadata != dict.end()) {
        const pf::ValueMap& meta = metadata->second.asValueMap();
        auto image = meta.find("realTextureFileName");
        if (image != meta.end()) {
            m_imageName = image->second.asString();
            pf::TextureCache::getInstance()->addImage(m_imageName);
        }
    }
    return true;
}
