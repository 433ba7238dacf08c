// Named sprite frames loaded from atlas sheets (XML plists: a "frames" dictionary of
// name -> {"frame": "{{x,y},{w,h}}", optional "offset", "sourceSize", "rotated"} and a
// "metadata" dictionary naming the sheet's image). Game thread only.
#pragma once

#include "platform/nodes/SpriteFrame.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pf {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Loads every frame of the sheet once; a second call for the same file does
    // nothing. The image is "realTextureFileName" (else "textureFileName") of the
    // metadata, looked up as an asset path and then beside the plist; without a name
    // the plist's own name with ".png". False when the sheet has no frames.
    // A frame name already present is replaced by the newer sheet's frame.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // The cache retains the frame.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no loaded sheet has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The name of a loaded frame that shows this rectangle of this texture ("" when
    // none does); a linear search, for tools that label what they draw.
    std::string findFrameName(const std::string& texturePath, const Rect& rect) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

    // Parses "{{x,y},{w,h}}" (and "{x,y}" for points); false when the text holds
    // fewer numbers than needed.
    static bool parseRect(const std::string& text, Rect& out);
    static bool parseVec2(const std::string& text, Vec2& out);

    static void resetForTests();

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    static SpriteFrameCache* s_instance;

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::vector<std::string>> m_framesOfFile;
    std::set<std::string> m_loadedFiles;
};

} // namespace pf
