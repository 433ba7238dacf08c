// Shared set-up of the widget and panel tests: a temporary data folder, the
// project's assets, the design view, the game data and a running scene to put
// widgets on; everything reset afterwards.
#pragma once

#include "support/SceneFixture.h"

class HudTest : public SceneFixture
{
protected:
    HudTest() : SceneFixture("hud") {}
};
