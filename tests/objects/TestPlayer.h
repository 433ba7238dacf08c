// A bare rabbit-side hero for the object tests: a PlayerBase standing where the
// test puts it, with the bound rectangle (x - 25, y, 50, 120).
#pragma once

#include "units/PlayerBase.h"

class TestPlayer : public PlayerBase
{
public:
    static TestPlayer* create();

protected:
    TestPlayer() { wolfSide = false; }
};
