/*
 * Tests the timer first, then compares positions in world x, and keeps no state.
 */
#include "SceneLogic/RunEnd.h"

#include "data/GlobalData.h"
#include "units/UnitBase.h"

bool tagRUN_END_RULE::isDue(float endTimer, float delay, const UnitBase* player, const UnitBase* enemy)
{
    if (endTimer > delay)
        return true;
    if (player == nullptr)
        return false;
    const float line = GlobalData::getInstance()->getDistance() + GlobalData::sScreenWidth + 128.0f;
    // A missing enemy gets -1 and so counts as gone left.
    const float enemyX = enemy != nullptr ? enemy->getPositionX() : -1.0f;
    return player->getPositionX() > line && (enemyX > line || enemyX < 0.0f);
}
