// Shared set-up of the meta-screen tests: a temporary data folder, the project's
// assets, the design view, the game data and a running scene; everything reset
// afterwards.
#pragma once

#include "support/SceneFixture.h"

class ScreensTest : public SceneFixture
{
protected:
    ScreensTest() : SceneFixture("screens") {}
};
