// A bare hero for the object tests: a PlayerBase standing where the test puts it,
// with the hero's bound rectangle (x - 25, y, 50, 120).
#pragma once

#include "units/PlayerBase.h"

class TestPlayer : public PlayerBase
{
public:
    static TestPlayer* create();
};
