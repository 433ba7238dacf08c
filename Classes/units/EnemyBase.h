// Base of every computer-controlled opponent of a run (chaser, runner, versus
// rivals, rainbow runners, bosses). Thrown items tell an opponent from other
// targets by this class and read its buffs. Never created by itself.
#pragma once

#include "units/UnitBase.h"

class EnemyBase : public UnitBase
{
public:
    ~EnemyBase() override;

protected:
    EnemyBase();
};
