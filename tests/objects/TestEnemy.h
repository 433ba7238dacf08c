// A bare opponent for the object tests: an EnemyBase that only holds buffs.
#pragma once

#include "units/EnemyBase.h"

class TestEnemy : public EnemyBase
{
public:
    static TestEnemy* create();
    void addBuff(int type, float seconds) { BuffSet::addBuff(type, seconds, nullptr, 0, 0, nullptr); }
};
