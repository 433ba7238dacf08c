/*
 * Reads a stage's course from XML into columns of packed words keyed by x, and hands out copies.
 * getConfigDataById parses a stage on first request, keeps the result in a static cache and
 * returns a clone that the caller owns. loadAndParse collects attributes and grid rows into one
 * text map, converts each row through convertWord, then pads the course with plain ground at both
 * ends. Each object owns its column arrays, so clones outlive releaseCache.
 */
#include "data/StageConfigData.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>

#include "data/ColumnWord.h"
#include "foundation/XmlConfig.h"
#include "platform/Log.h"

// The position is the code used in the stage file and the value is the type it becomes: 0 gives 8
// and 5 gives 3. Reordering entries would change existing stages.
const int StageConfigData::aNpcTypes[18] = {8, 9, 10, 11, 12, 3, 6, 7, 5, 13, 16, 15, 17, 19, 20, 21, 2048, 2049};
std::map<int, StageConfigData*> StageConfigData::s_mapLevel2Data;

namespace
{
const int kTile = 256;

int readInt(const std::map<std::string, std::string>& values, const char* key, int fallback)
{
    auto found = values.find(key);
    return found == values.end() ? fallback : std::atoi(found->second.c_str());
}

float readFloat(const std::map<std::string, std::string>& values, const char* key, float fallback)
{
    auto found = values.find(key);
    return found == values.end() ? fallback : float(std::atof(found->second.c_str()));
}

unsigned int* newColumn()
{
    unsigned int* words = new unsigned int[ColumnWord::kWords];
    // Zeroed because a row may list fewer words than a column holds.
    for (int i = 0; i < ColumnWord::kWords; ++i)
        words[i] = 0;
    return words;
}
}  // namespace

StageConfigData::StageConfigData() = default;

StageConfigData::~StageConfigData()
{
    clearColumns();
}

void StageConfigData::clearColumns()
{
    // The map holds raw arrays, so they must be deleted before the entries go.
    for (auto& entry : m_columns)
        delete[] entry.second;
    m_columns.clear();
}

void StageConfigData::releaseCache()
{
    for (auto& entry : s_mapLevel2Data)
        delete entry.second;
    s_mapLevel2Data.clear();
}

void StageConfigData::resetForTests()
{
    releaseCache();
}

bool StageConfigData::hasData() const
{
    return width > 0 && width <= kMaxWidth && !m_columns.empty();
}

StageConfigData* StageConfigData::getConfigDataById(int id)
{
    if (id < 1)
        return nullptr;
    auto found = s_mapLevel2Data.find(id);
    StageConfigData* cached = nullptr;
    if (found != s_mapLevel2Data.end())
    {
        cached = found->second;
    }
    else
    {
        cached = new StageConfigData();
        char path[64];
        std::snprintf(path, sizeof path, "Xmls/%d_stage.xml", id);
        const bool read = cached->loadAndParse(path);
        // Cached even when loading failed, so a bad stage is read and logged once, not on every
        // request.
        s_mapLevel2Data[id] = cached;
        if (!cached->hasData())
            pf::logWarn("%s %s: no course data (width %d, %d columns)", path, read ? "read" : "unreadable",
                        cached->width, int(cached->m_columns.size()));
    }
    // A copy, so a caller's changes never reach the cached course.
    return cached->hasData() ? cached->clone() : nullptr;
}

StageConfigData* StageConfigData::clone() const
{
    StageConfigData* copy = new StageConfigData();
    copy->width = width;
    copy->height = height;
    copy->startSpeed = startSpeed;
    copy->normalSpeed = normalSpeed;
    copy->accelerate = accelerate;
    copy->maxSpeed = maxSpeed;
    copy->gravity = gravity;
    copy->jumpHeight1 = jumpHeight1;
    copy->jumpHeight2 = jumpHeight2;
    for (const auto& entry : m_columns)
    {
        // Copying the pointers instead would make both objects delete the same arrays.
        unsigned int* words = newColumn();
        for (int i = 0; i < ColumnWord::kWords; ++i)
            words[i] = entry.second[i];
        copy->m_columns[entry.first] = words;
    }
    return copy;
}

unsigned int StageConfigData::convertWord(long long value, int index)
{
    // Bits 0 to 11 hold the code and bits 12 to 21 hold y; everything above the code is carried
    // over unchanged.
    const unsigned int v = unsigned(value);
    const unsigned int code = v & 0xFFFu;
    const unsigned int high = v & ~0xFFFu;
    if (index == 1)
    {
        if (code == 0)
            return 0;
        const unsigned int y = (v >> 12) & 0x3FFu;
        // Word 1 is the ground, whose kind follows from its height: y 99 gives 1, y 150 or 200
        // gives 2, y 201 gives 3. Code 0 means no ground and clears the whole word.
        return high | (y > 200 ? 3u : (y > 99 ? 2u : 1u));
    }
    const unsigned int sub = code % 1000;
    const unsigned int thousands = code - sub;
    // Codes 1000 to 1999 skip the type table.
    if (thousands == 1000)
        return v;
    // Only the last three digits are looked up: 2005 becomes 3 + 2000 = 2003. A position beyond
    // the table uses entry 0. Entry 16 with 2000 gives 4048, which fits, but with 3000 it gives
    // 5048 and becomes 0.
    const unsigned int mapped = unsigned(aNpcTypes[sub < unsigned(s_numOfTypes) ? sub : 0]) + thousands;
    // A code that no longer fits its 12 bits would spill into the y field.
    return high | (mapped > 0xFFFu ? 0u : mapped);
}

bool StageConfigData::loadAndParse(const std::string& path)
{
    XmlConfig xml;
    if (!xml.loadXmlFile(path) || !xml.getRootElement())
        return false;

    std::map<std::string, std::string> values;
    tinyxml2::XMLElement* stage = xml.findXmlNode("stage");
    if (stage)
    {
        for (const tinyxml2::XMLAttribute* a = stage->FirstAttribute(); a; a = a->Next())
            values[a->Name()] = a->Value();
        if (tinyxml2::XMLElement* grids = XmlConfig::findSubNode("grids", stage))
        {
            for (tinyxml2::XMLElement* row = grids->FirstChildElement(); row; row = row->NextSiblingElement())
            {
                const tinyxml2::XMLAttribute* first = row->FirstAttribute();
                // The first attribute's value is the key and the second's is the content, so
                // attribute order matters in the file. Rows share the map with the stage's own
                // attributes, and a repeated key replaces the earlier value.
                if (first && first->Next())
                    values[first->Value()] = first->Next()->Value();
            }
        }
    }

    width = readInt(values, "width", 0);
    height = readInt(values, "height", 0);
    startSpeed = readFloat(values, "startSpeed", 0.0f);
    normalSpeed = readFloat(values, "normalSpeed", 0.0f);
    accelerate = readFloat(values, "accelerate", 0.0f);
    maxSpeed = readFloat(values, "maxSpeed", 0.0f);
    gravity = readFloat(values, "gravity", -981.0f);
    jumpHeight1 = readFloat(values, "jumpHeight1", 248.0f);
    jumpHeight2 = readFloat(values, "jumpHeight2", 173.0f);

    clearColumns();
    if (width > kMaxWidth)
        return true;  // no data: hasData() is false

    unsigned int firstGround = 0;
    unsigned int lastGround = 0;
    for (int x = 0; x < width; x += kTile)
    {
        // Only rows keyed by an exact multiple of 256 are found; a missing one leaves a gap in the
        // map.
        auto row = values.find(std::to_string(x));
        if (row == values.end())
            continue;
        unsigned int* words = newColumn();
        const std::string& text = row->second;
        int index = 0;
        size_t start = 0;
        while (start <= text.size() && index < ColumnWord::kWords)
        {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos)
                comma = text.size();
            // An empty piece is skipped without using up a word, so "5,,7" fills words 0 and 1.
            if (comma > start)
            {
                const long long value = std::strtoll(text.substr(start, comma - start).c_str(), nullptr, 10);
                words[index] = convertWord(value, index);
                ++index;
            }
            start = comma + 1;
        }
        m_columns[x] = words;
        if (x == 0)
            firstGround = words[1];
        else
            lastGround = words[1];
    }
    if (m_columns.empty())
        return true;
    // A course that starts or ends without ground is still padded with ground of kind 2.
    if ((firstGround & 0xFFFu) == 0)
        firstGround = 2;
    if ((lastGround & 0xFFFu) == 0)
        lastGround = 2;

    // Eight columns lead in, from x = -256 down to -2048.
    for (int k = 1; k <= 8; ++k)
    {
        unsigned int* words = newColumn();
        words[1] = firstGround;
        m_columns[-kTile * k] = words;
    }
    // Rounds the width up to a whole tile, so 1000 gives 1024. Loaded columns all lie below that,
    // so the 16 added here replace none of them.
    const int end = (width + kTile - 1) / kTile * kTile;
    for (int k = 0; k < 16; ++k)
    {
        unsigned int* words = newColumn();
        words[1] = lastGround;
        m_columns[end + kTile * k] = words;
    }
    return true;
}
