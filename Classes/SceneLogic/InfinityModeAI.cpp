/*
 * Lays the endless course as a map from x to a column of LAYER_NUM words. A call to generateGround
 * passes to generate1, which lays the run-up the first time and afterwards lets layChunk append at
 * the cursor when the course runs short. The cursor moves only forward, and the cave countdown and
 * the turn flag carry over between calls to decide which pool comes next.
 */
#include "SceneLogic/InfinityModeAI.h"

#include "data/ColumnWord.h"
#include "data/GlobalData.h"
#include "data/NpcDefine.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace
{
void fillPool(std::vector<StageConfigData*>& pool, int firstId, int lastId)
{
    for (int id = firstId; id <= lastId; ++id)
    {
        if (StageConfigData* chunk = StageConfigData::getConfigDataById(id))
            pool.push_back(chunk);
    }
}

void deletePool(std::vector<StageConfigData*>& pool)
{
    for (StageConfigData* chunk : pool)
        delete chunk;
    pool.clear();
}
}  // namespace

InfinityModeAI::InfinityModeAI()
{
    // The base class's colInfo points into this object, so columns written by putColumn can be
    // read through it.
    colInfo = &m_map;
    NpcDefine::updateUnlockedTypes();
    fillPool(randomPool, 2101, 2111);
    fillPool(orderedPool, 2201, 2206);
    fillPool(cavePool, 2301, 2304);
}

InfinityModeAI::InfinityModeAI(std::vector<StageConfigData*> randomChunks, std::vector<StageConfigData*> orderedChunks,
                               std::vector<StageConfigData*> caveChunks)
    : randomPool(std::move(randomChunks)), orderedPool(std::move(orderedChunks)), cavePool(std::move(caveChunks))
{
    colInfo = &m_map;
    NpcDefine::updateUnlockedTypes();
}

InfinityModeAI::~InfinityModeAI()
{
    for (auto& entry : m_map)
        delete[] entry.second;
    m_map.clear();
    deletePool(randomPool);
    deletePool(orderedPool);
    deletePool(cavePool);
}

void InfinityModeAI::generateGround(int x, bool flag)
{
    generate1(x, flag);
}

void InfinityModeAI::putColumn(int x, const unsigned int* words)
{
    unsigned int*& slot = m_map[x];
    // A new x starts as a null slot; an x laid before keeps its array and is overwritten, so the
    // destructor frees each array once.
    if (!slot)
        slot = new unsigned int[LAYER_NUM];
    for (int i = 0; i < LAYER_NUM; ++i)
        slot[i] = words ? words[i] : 0;
    if (!words)
        slot[1] = TILE_MIDDLE;
}

bool InfinityModeAI::layRunUp()
{
    // The cursor starts at -2048 and is left beyond 1536, so a cursor of 0 or more means the
    // run-up is already laid.
    if (cursor >= 0)
        return false;
    for (int x = floorToTile(cursor); x < kRunUpGap; x += TILE_SIZE)
        putColumn(x, nullptr);
    const unsigned int gap[LAYER_NUM] = {};
    putColumn(kRunUpGap, gap);
    cursor = kRunUpGap + TILE_SIZE;
    return true;
}

void InfinityModeAI::generate1(int x, bool)
{
    if (layRunUp())
        return;
    // With a screen width of 1000 and x = 500, a chunk is laid while the cursor is below 2500.
    if (float(x) + 2.0f * GlobalData::sScreenWidth > float(cursor))
        layChunk();
}

void InfinityModeAI::layChunk()
{
    StageConfigData* chunk = nullptr;
    bool cave = false;
    // The countdown must drop below zero: at exactly 0 one more ordinary chunk comes first.
    if (caveCountdown < 0 && !cavePool.empty())
    {
        chunk = cavePool[size_t(pf::Random::nextInt(0, int(cavePool.size()) - 1))];
        cave = true;
    }
    else
    {
        // A pool without chunks passes its turn on to the next one.
        std::vector<StageConfigData*>* order[3] = {&randomPool, &orderedPool, &cavePool};
        if (!randomNext)
            std::swap(order[0], order[1]);
        for (std::vector<StageConfigData*>* pool : order)
        {
            if (pool->empty())
                continue;
            if (pool == &orderedPool)
            {
                chunk = orderedPool[size_t(orderedIndex)];
                orderedIndex = orderedIndex + 1 >= int(orderedPool.size()) ? 0 : orderedIndex + 1;
            }
            else
            {
                chunk = (*pool)[size_t(pf::Random::nextInt(0, int(pool->size()) - 1))];
            }
            cave = pool == &cavePool;
            break;
        }
        // A cave chunk reached because the other pools are empty neither flips the turn nor counts
        // down; the countdown is reset below instead.
        if (chunk && !cave)
        {
            randomNext = !randomNext;
            caveCountdown -= chunk->width;
        }
    }

    if (!chunk)
    {
        if (!m_bEmptyPoolsLogged)
        {
            pf::logWarn("course planner has no chunks at all: laying flat ground");
            m_bEmptyPoolsLogged = true;
        }
        for (int offset = 0; offset < kFlatFallback; offset += TILE_SIZE)
            putColumn(cursor + offset, nullptr);
        cursor += kFlatFallback;
        return;
    }

    // For a width that is not a whole number of tiles, the loop below also writes a column at
    // cursor + laid, and the gap column then replaces it.
    const int laid = floorToTile(chunk->width);
    if (cave)
    {
        caveCountdown = kCaveEvery;
        caveBegin = cursor;
        caveEnd = cursor + laid;
        changeFlag1 = true;
        changeFlag2 = true;
    }
    const ColumnMap& columns = chunk->getColumns();
    for (int offset = 0; offset < chunk->width; offset += TILE_SIZE)
    {
        auto found = columns.find(offset);
        putColumn(cursor + offset, found == columns.end() ? nullptr : found->second);
    }
    cursor += laid;
    const unsigned int gap[LAYER_NUM] = {};
    putColumn(cursor, gap);
    cursor += TILE_SIZE;
}
