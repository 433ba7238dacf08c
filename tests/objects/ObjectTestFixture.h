// Set-up of the track-object tests: the shared world fixture with its temporary
// folder named "objects".
#pragma once

#include "support/WorldFixture.h"

class WorldTest : public WorldFixture
{
protected:
    WorldTest() : WorldFixture("objects") {}
};
