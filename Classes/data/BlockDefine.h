// The fixed table of terrain block kinds built at start; nothing reads it.
#pragma once

#include "SceneLogic/SceneAI.h"

struct BlockDefine
{
    BlockDefine(SceneAI::TILE_TYPE_ENUM tileType, int a, int b, int c, int d)
        : tileType(tileType), values{a, b, c, d}
    {
    }

    SceneAI::TILE_TYPE_ENUM tileType;
    int values[4];

    static const BlockDefine typeSet[3];
    static constexpr int sNumOfNodes = 3;
};
