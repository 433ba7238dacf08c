// A sprite-sheet description read from a property list: for every frame name,
// the texture it lies in and its rectangle there. Loaded sheets stay registered
// for the whole program and are asked in the order of their file names.
#pragma once

#include "platform/base/Types.h"

#include <map>
#include <string>

namespace pf {
class Texture2D;
}

class AtlasImage
{
public:
    // The registered sheet of `fileName`, loaded and registered on the first call.
    static AtlasImage* createAtlasImage(const std::string& fileName);
    // The first registered sheet holding `frameName` writes its rectangle into
    // `out`; false (and `out` unchanged) when no sheet holds it.
    static bool getSubRectByName(const std::string& frameName, pf::Rect& out);
    // The texture of the first registered sheet holding `frameName`, or null.
    static pf::Texture2D* getAtlasTextureByName(const std::string& frameName);
    // Deletes every registered sheet; pointers handed out before are invalid.
    // Registered as an engine reset hook (tests, the engine's end).
    static void removeAllAtlasImages();

    // Splits `text` into its runs of decimal digits ("{{2,34},{60,58}}" gives
    // 2, 34, 60, 58). Stores the first `capacity` numbers and returns the count of
    // all runs. A run too long for an int is stored as INT_MAX.
    static int parseFrameRect(const char* text, int* values, int capacity);

    explicit AtlasImage(const std::string& fileName);
    virtual ~AtlasImage();
    AtlasImage(const AtlasImage&) = delete;
    AtlasImage& operator=(const AtlasImage&) = delete;

    bool getRectByName(const std::string& frameName, pf::Rect& out) const;
    const std::string& getImageName() const { return m_imageName; }
    size_t getFrameCount() const { return m_frames.size(); }

    // Reads the frames and the texture name; a file that cannot be read leaves
    // a sheet without frames. Always true.
    bool loadConfig(const std::string& fileName);

private:
    std::map<std::string, pf::Rect> m_frames;
    std::string m_imageName;

    static std::map<std::string, AtlasImage*> s_atlasImages;
};
