/*
 * Keeps the current planner in a static pointer and answers ground questions from that planner's
 * column map. The two free functions fetch the map on each call and walk it column by column,
 * reading word 1 as the ground type and words 2 to 7 as objects standing on it. Generation is only
 * dispatched here; the base generators are empty and leave the course to subclasses.
 */
#include "SceneLogic/SceneAI.h"

#include <cmath>

#include "data/ColumnWord.h"
#include "data/GlobalData.h"

SceneAI* SceneAI::s_pSceneAI = nullptr;

namespace
{
const unsigned kStumpCode = 2005;
const unsigned kRockCode = 2015;

bool isGround(unsigned type)
{
    return type >= 1 && type <= 3;
}

SceneAI::ColumnMap* currentMap()
{
    SceneAI* planner = SceneAI::GetSceneAI();
    return planner ? planner->getColInfo() : nullptr;
}
}  // namespace

SceneAI::SceneAI()
{
    s_pSceneAI = this;
}

SceneAI::~SceneAI()
{
    // Deleting an older planner must not clear a newer one that has taken its place.
    if (s_pSceneAI == this)
        s_pSceneAI = nullptr;
}

float SceneAI::getTileHeight(unsigned int word)
{
    switch (ColumnWord::code(word))
    {
    case TILE_LOW:
        return 60.0f;
    case TILE_MIDDLE:
        return 145.0f;
    case TILE_HIGH:
        return 230.0f;
    default:
        return 0.0f;
    }
}

void SceneAI::generateGround(int x, bool flag)
{
    const unsigned guide = GlobalData::getGuideFlags();
    // Either of the two low four-bit fields above 1 picks generate1: 0x11 goes to generate0, 0x12
    // to generate1.
    if ((guide & 0xFu) > 1 || ((guide >> 4) & 0xFu) > 1)
        generate1(x, flag);
    else
        generate0(x, guide);
}

void SceneAI::generate0(int, unsigned int) {}

void SceneAI::generate1(int, bool) {}

bool findSpawnDot(int x, pf::Vec2& out, bool forward, int maxCols, int needRun, bool useLast)
{
    SceneAI::ColumnMap* map = currentMap();
    if (!map)
        return false;
    // Rounds to the nearest column centre: x = 300 gives column 1, key 256, which covers 128 to
    // 383.
    const int c = (x + 128) >> 8;
    int run = 0;
    int firstKey = 0;
    for (int j = 0; j < maxCols; ++j)
    {
        const int key = (forward ? c + j : c - j) * SceneAI::TILE_SIZE;
        auto found = map->find(key);
        if (found == map->end())
            return false;
        if (!isGround(ColumnWord::code(found->second[1])))
        {
            run = 0;
            continue;
        }
        if (run == 0)
            firstKey = key;
        ++run;
        if (run < needRun)
            continue;
        // First and last follow the walk: going backward, the first is the rightmost column of the
        // run. The output is written only on success.
        const int chosen = useLast ? key : firstKey;
        const unsigned int* column = (*map)[chosen];
        out = pf::Vec2(float(chosen), SceneAI::getTileHeight(column[1]));
        for (int i = 2; i < SceneAI::LAYER_NUM; ++i)
        {
            const unsigned code = ColumnWord::code(column[i]);
            if (code == kStumpCode || code == kRockCode)
            {
                out.x += float(ColumnWord::xOffset(column[i]));
                // A stump on low ground puts the dot at 60 + 172 = 232.
                out.y += code == kStumpCode ? 172.0f : 84.0f;
                break;
            }
        }
        return true;
    }
    return false;
}

float calcOpenSpaceWidth(int x, bool forward, float maxDist)
{
    SceneAI::ColumnMap* map = currentMap();
    if (!map)
        return 0.0f;
    float result = 0.0f;
    int off = 0;
    bool first = true;
    unsigned runType = 0;
    while (float(off) < maxDist)
    {
        const int key = SceneAI::floorToTile(forward ? x + 128 + off : x + 128 - off);
        auto found = map->find(key);
        if (found == map->end())
            return result;
        const unsigned int* column = found->second;
        const unsigned type = ColumnWord::code(column[1]);
        if (first)
        {
            runType = type;
            first = false;
        }
        if (type != runType || !isGround(type))
            return result;
        // The width reaches the far edge of the last column looked at, so it can end on either
        // side of maxDist: forward from x = 300, a maxDist of 256 gives 84 and one of 300 gives
        // 340.
        const int edge = forward ? key + 128 : key - 128;
        result = float(std::abs(edge - x));
        int limit = edge;
        for (int i = 2; i < SceneAI::LAYER_NUM; ++i)
        {
            const unsigned code = ColumnWord::code(column[i]);
            if (code != kStumpCode && code != kRockCode)
                continue;
            const int objX = key + ColumnWord::xOffset(column[i]);
            int nearEdge;
            if (code == kStumpCode)
                nearEdge = forward ? objX - 48 : objX + 58;
            else
                nearEdge = forward ? objX - 39 : objX + 45;
            // An object whose near edge x has already passed is skipped. From x = 300 forward, a
            // stump at 512 has its near edge at 464, which makes the width 164.
            const bool ahead = forward ? nearEdge > x : nearEdge < x;
            if (ahead && std::abs(nearEdge - x) < std::abs(limit - x))
                limit = nearEdge;
        }
        if (limit != edge)
            return float(std::abs(limit - x));
        off += SceneAI::TILE_SIZE;
    }
    return result;
}
