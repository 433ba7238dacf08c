// The course planner: serves the column map of a run (an ordered map from
// column x, a multiple of 256 and the column's centre, to eight ColumnWord
// words) and answers the world's questions about it. The planner made last is
// the current one until it is deleted; with none, the queries below answer
// false / 0.
#pragma once

#include "data/StageConfigData.h"
#include "platform/Types.h"

class SceneAI
{
public:
    using ColumnMap = StageConfigData::ColumnMap;

    enum TILE_TYPE_ENUM
    {
        TILE_NONE = 0,
        TILE_LOW = 1,
        TILE_MIDDLE = 2,
        TILE_HIGH = 3,
    };

    static constexpr int TILE_SIZE = 256;
    static constexpr int LAYER_NUM = 8;
    static constexpr int SEGMENT_TILES = 16;

    // Makes itself the current planner.
    SceneAI();
    // Clears the current-planner reference when it is this planner.
    virtual ~SceneAI();
    SceneAI(const SceneAI&) = delete;
    SceneAI& operator=(const SceneAI&) = delete;

    // The current planner, or null.
    static SceneAI* GetSceneAI() { return s_pSceneAI; }
    ColumnMap* getColInfo() const { return colInfo; }
    // The ground top of a word 1: 60, 145, 230 px, or 0 for a gap.
    static float getTileHeight(unsigned int word);

    int caveBeginX() const { return caveBegin; }
    int caveEndX() const { return caveEnd; }
    bool isInCave(int x) const { return caveBegin <= x && x < caveEnd; }
    bool getChangeFlag1() const { return changeFlag1; }
    void clearChangeFlag1() { changeFlag1 = false; }
    bool getChangeFlag2() const { return changeFlag2; }
    void clearChangeFlag2() { changeFlag2 = false; }

    // Extends the course for the view at distance x (generating planners).
    virtual void generateGround(int x, bool flag);
    virtual void generate0(int x, unsigned int guideFlags);
    virtual void generate1(int x, bool flag);
    virtual void rebornProc(int) {}
    virtual int getEndPosX() const { return endPos; }

    // Floors to a multiple of TILE_SIZE (negative values too).
    static int floorToTile(int x) { return x & ~(TILE_SIZE - 1); }

protected:
    ColumnMap* colInfo = nullptr;
    int caveBegin = 0;
    int caveEnd = 0;
    int endPos = 122112000;
    bool changeFlag1 = false;
    bool changeFlag2 = false;

    static SceneAI* s_pSceneAI;
};

// Solid ground for a unit: from the column that holds x, walks at most maxCols
// columns (forward or backward) for needRun ground columns in a row and gives
// the last (useLast) or first of them, on top of a stump or rock in it. False
// at a missing column, without a run, or without a current planner and map.
bool findSpawnDot(int x, pf::Vec2& out, bool forward, int maxCols, int needRun, bool useLast);
// Free running width from x in one direction (px), up to about maxDist: ends at
// the first stump or rock ahead, a change of ground height, a gap or the end of
// the map. 0 without a current planner and map.
float calcOpenSpaceWidth(int x, bool forward, float maxDist);
