/*
 * Loads atlas sheets into one map from frame name to retained frame. Loading a sheet resolves its
 * image, parses each entry's text into numbers and registers the resulting frame. Two further
 * records go with the map: which names each sheet added, so that a sheet can be unloaded, and
 * which sheets were read, so that none is read twice. Lookups hand out the cache's own pointers,
 * so a caller that needs a frame beyond its removal must retain it.
 */
#include "platform/nodes/SpriteFrameCache.h"

#include "platform/base/Log.h"
#include "platform/base/Value.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/Engine.h"

#include <cstdlib>

namespace pf {

namespace {

// Every number of the text in order; braces, commas and blanks separate them.
std::vector<float> numbersOf(const std::string& text) {
    // The nesting of braces is not checked: "{{2,4},{30,16}}" simply gives 2, 4, 30, 16.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p != '\0') {
        // This is only a cheap filter; a sign or dot may still not begin a number, and strtof
        // decides.
        const bool startsNumber = (*p >= '0' && *p <= '9')
            || ((*p == '-' || *p == '+' || *p == '.') && p[1] != '\0');
        if (startsNumber) {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            // When strtof consumes nothing, end equals p; the scan then steps one character on, so
            // it cannot stall.
            if (end != p) {
                numbers.push_back(value);
                p = end;
                continue;
            }
        }
        ++p;
    }
    return numbers;
}

// The result points into the map and is valid only as long as that map is. Looking up a missing
// key does not insert it.
const Value* findKey(const ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

Texture2D* textureOfSheet(const std::string& plist, const ValueMap& root) {
    std::string imageName;
    if (const Value* metadata = findKey(root, "metadata")) {
        if (metadata->getType() == Value::Type::MAP) {
            const ValueMap& meta = metadata->asValueMap();
            // The order sets the priority: the second key is read only if the first is missing or
            // empty.
            for (const char* key : {"realTextureFileName", "textureFileName"}) {
                const Value* name = findKey(meta, key);
                if (name != nullptr && !name->asString().empty()) {
                    imageName = name->asString();
                    break;
                }
            }
        }
    }
    if (imageName.empty()) {
        // "ui/icons.plist" becomes "ui/icons.png"; a name without a dot just gets the ending
        // appended.
        const size_t dot = plist.find_last_of('.');
        imageName = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
        return TextureCache::getInstance()->addImage(imageName);
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(imageName);
    // The name is tried as given, then with the sheet's directory in front. If that prefix changes
    // nothing, the second lookup is skipped.
    const std::string beside = directoryOf(plist) + imageName;
    if (texture == nullptr && beside != imageName) {
        texture = TextureCache::getInstance()->addImage(beside);
    }
    if (texture == nullptr) {
        logWarn("SpriteFrameCache: image \"%s\" of \"%s\" is unknown; add it to image_manifest.txt",
                imageName.c_str(), plist.c_str());
    }
    return texture;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::s_instance = nullptr;

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (s_instance == nullptr) {
        s_instance = new SpriteFrameCache();
        // Registered once, with the first creation; the instance outlives a reset, so the hook
        // need not be added again.
        Engine::addResetHook("pf.SpriteFrameCache", [] { SpriteFrameCache::resetForTests(); });
    }
    return s_instance;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::parseRect(const std::string& text, Rect& out) {
    const std::vector<float> n = numbersOf(text);
    // Extra numbers are ignored. With too few, the output keeps its old value, which lets callers
    // preset a default.
    if (n.size() < 4) {
        return false;
    }
    out = Rect{Vec2{n[0], n[1]}, Size{n[2], n[3]}};
    return true;
}

bool SpriteFrameCache::parseVec2(const std::string& text, Vec2& out) {
    const std::vector<float> n = numbersOf(text);
    if (n.size() < 2) {
        return false;
    }
    out = Vec2{n[0], n[1]};
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (plist.empty()) {
        return false;
    }
    if (m_loadedFiles.count(plist) != 0) {
        return true;
    }
    const ValueMap root = FileSystem::getInstance()->getValueMapFromFile(plist);
    const Value* frames = findKey(root, "frames");
    // Returning before the sheet is recorded as loaded means a later call reads the file again.
    if (frames == nullptr || frames->getType() != Value::Type::MAP || frames->asValueMap().empty()) {
        logWarn("SpriteFrameCache: \"%s\" holds no \"frames\" dictionary", plist.c_str());
        return false;
    }
    // May be null; the frames are still created and then know only their rectangles.
    Texture2D* texture = textureOfSheet(plist, root);

    // References into a std::map stay valid while frames are added to the other map, so names can
    // be filled during the loop.
    std::vector<std::string>& names = m_framesOfFile[plist];
    for (const auto& entry : frames->asValueMap()) {
        if (entry.second.getType() != Value::Type::MAP) {
            continue;
        }
        const ValueMap& description = entry.second.asValueMap();
        const Value* frameText = findKey(description, "frame");
        Rect rect;
        if (frameText == nullptr || !parseRect(frameText->asString(), rect)) {
            logWarn("SpriteFrameCache: frame \"%s\" of \"%s\" has no \"{{x,y},{w,h}}\"; skipped",
                    entry.first.c_str(), plist.c_str());
            continue;
        }
        Vec2 offset = Vec2::ZERO;
        // Optional fields start from defaults: a 30 x 16 frame without a readable "sourceSize"
        // keeps 30 x 16 as its original size.
        Size originalSize = rect.size;
        bool rotated = false;
        if (const Value* v = findKey(description, "offset")) {
            parseVec2(v->asString(), offset);
        }
        if (const Value* v = findKey(description, "sourceSize")) {
            Vec2 size;
            if (parseVec2(v->asString(), size)) {
                originalSize = Size{size.x, size.y};
            }
        }
        if (const Value* v = findKey(description, "rotated")) {
            rotated = v->asBool();
        }
        addSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, offset, originalSize), entry.first);
        names.push_back(entry.first);
    }
    m_loadedFiles.insert(plist);
    return !names.empty();
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return m_loadedFiles.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr || name.empty()) {
        return;
    }
    // Retaining before the old entry is released keeps the frame alive when the same one is added
    // again under its own name.
    frame->retain();
    auto found = m_frames.find(name);
    if (found != m_frames.end()) {
        found->second->release();
        found->second = frame;
    } else {
        m_frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second;
}

std::string SpriteFrameCache::findFrameName(const std::string& texturePath, const Rect& rect) const {
    // The map is ordered by name, so if several frames match, the alphabetically first name is
    // returned. Frames without a texture are passed over.
    for (const auto& entry : m_frames) {
        const SpriteFrame* frame = entry.second;
        if (frame->getTexture() != nullptr && frame->getTexture()->getPath() == texturePath
            && frame->getRect() == rect) {
            return entry.first;
        }
    }
    return std::string();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        return;
    }
    SpriteFrame* frame = found->second;
    // The entry goes first, so the map never holds a pointer to a frame already given up.
    m_frames.erase(found);
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = m_framesOfFile.find(plist);
    if (found != m_framesOfFile.end()) {
        // Copied because erasing the entry destroys the list that the loop walks through.
        const std::vector<std::string> names = found->second;
        m_framesOfFile.erase(found);
        for (const std::string& name : names) {
            removeSpriteFrameByName(name);
        }
    }
    // Forgetting the sheet lets a later addSpriteFramesWithFile read it afresh.
    m_loadedFiles.erase(plist);
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> frames;
    // Swapping empties the cache before the first release, so whatever a frame's destruction sets
    // off sees no half-cleared map.
    frames.swap(m_frames);
    m_framesOfFile.clear();
    m_loadedFiles.clear();
    for (auto& entry : frames) {
        entry.second->release();
    }
}

void SpriteFrameCache::resetForTests() {
    // The instance is emptied but not deleted, so pointers obtained from getInstance remain
    // usable.
    if (s_instance != nullptr) {
        s_instance->removeSpriteFrames();
    }
}

} // namespace pf
