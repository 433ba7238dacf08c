/*
 * Points the planner's column lookup at a map owned by the test, whose word arrays are allocated
 * in put() and freed in the destructor.
 */
#include "objects/MapPlanner.h"

MapPlanner::MapPlanner()
{
    colInfo = &m_map;
}

MapPlanner::~MapPlanner()
{
    colInfo = nullptr;
    for (auto& entry : m_map) {
        delete[] entry.second;
    }
}

void MapPlanner::put(int x, unsigned ground, const std::vector<unsigned>& objects)
{
    // A repeated x reuses its array, and object words beyond the sixth are dropped.
    unsigned*& words = m_map[x];
    if (words == nullptr) {
        words = new unsigned[8]();
    }
    words[1] = ground;
    for (size_t i = 0; i < objects.size() && i < 6; ++i) {
        words[2 + i] = objects[i];
    }
}

void MapPlanner::level(int from, int to, unsigned ground)
{
    for (int x = from; x <= to; x += 256) {
        put(x, ground);
    }
}
