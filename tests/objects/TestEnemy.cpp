/*
 * Creates an autoreleased enemy, or returns null when init() fails.
 */
#include "objects/TestEnemy.h"

TestEnemy* TestEnemy::create()
{
    auto* enemy = new TestEnemy();
    if (enemy->init()) {
        enemy->autorelease();
        return enemy;
    }
    delete enemy;
    return nullptr;
}
