// The planner of the endless run: lays a flat run-up, then one chunk per call
// while the course ends less than two screen widths ahead, random and ordered
// chunks in turn with a gap column after each, and a cave chunk after every
// 23850 px of ordinary chunks. Owns its map and its chunk copies.
#pragma once

#include <vector>

#include "SceneLogic/SceneAI.h"

class InfinityModeAI : public SceneAI
{
public:
    static constexpr int kRunUpStart = -2048;
    static constexpr int kRunUpGap = 1536;
    static constexpr int kCaveEvery = 23850;
    // Laid when no pool has a chunk.
    static constexpr int kFlatFallback = 2048;

    // Fills the pools from chunks 2101-2111, 2201-2206 and 2301-2304 (ids
    // without data are skipped) after rebuilding the NPC spawn table.
    InfinityModeAI();
    // For tests: the given chunks (owned from now on) instead of the files.
    InfinityModeAI(std::vector<StageConfigData*> randomPool, std::vector<StageConfigData*> orderedPool,
                   std::vector<StageConfigData*> cavePool);
    ~InfinityModeAI() override;

    void generateGround(int x, bool flag) override;
    void generate1(int x, bool flag) override;

    int getCursor() const { return cursor; }
    int getCaveCountdown() const { return caveCountdown; }

protected:
    // The run-up on the first call; true when it was laid.
    bool layRunUp();
    // One chunk (or the fallback ground) at the cursor, then a gap column.
    void layChunk();
    // A column at x: a copy of `words`, or ground type 2 when null.
    void putColumn(int x, const unsigned int* words);

    std::vector<StageConfigData*> randomPool;
    std::vector<StageConfigData*> orderedPool;
    std::vector<StageConfigData*> cavePool;
    int orderedIndex = 0;
    bool randomNext = true;
    int cursor = kRunUpStart;
    int caveCountdown = kCaveEvery;

private:
    ColumnMap m_map;
    bool m_bEmptyPoolsLogged = false;
};
