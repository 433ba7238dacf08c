/*
 * Three rows that differ only in tile type; their four values match.
 */
#include "data/BlockDefine.h"

const BlockDefine BlockDefine::typeSet[3] = {
    {SceneAI::TILE_LOW, 2, 12, 0, 0},
    {SceneAI::TILE_MIDDLE, 2, 12, 0, 0},
    {SceneAI::TILE_HIGH, 2, 12, 0, 0},
};
