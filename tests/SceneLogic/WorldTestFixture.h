// Set-up of the gameplay-world tests: the shared world fixture with its temporary
// folder named "world".
#pragma once

#include "support/WorldFixture.h"

class WorldTest : public WorldFixture
{
protected:
    WorldTest() : WorldFixture("world") {}
};
