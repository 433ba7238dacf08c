// A course planner over a column map the test lays by hand, for the column
// queries of the creatures (open ground, obstacles ahead).
#pragma once

#include "SceneLogic/SceneAI.h"

#include <vector>

class MapPlanner : public SceneAI
{
public:
    MapPlanner();
    ~MapPlanner() override;

    // Column `x` (a multiple of 256) with ground `ground` and object words.
    void put(int x, unsigned ground, const std::vector<unsigned>& objects = {});
    // Ground `ground` in every column from `from` to `to` (both included).
    void level(int from, int to, unsigned ground);

private:
    ColumnMap m_map;
};
