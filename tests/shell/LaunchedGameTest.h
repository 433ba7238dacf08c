// The shell fixture with the real game started as the host starts it: the view
// attributes, AppDelegate's launch, the data clock pinned and the random
// generator seeded, so that the same seed and input give the same run. The
// game then runs on the stepped clock; the exit goes through the confirmed exit.
#pragma once

#include "AppDelegate.h"
#include "shell/ShellTest.h"

#include <cstdint>
#include <memory>
#include <string>

class LaunchedGameTest : public ShellTest
{
protected:
    void TearDown() override;

    // Launches on the data folder `folder` (made when missing; the fixture's own
    // when empty). The logo screen is queued; no frame has run.
    void launch(uint32_t seed, const std::string& folder = "");
    // exitGame, the host's confirmation, then frames until the engine ended
    // (at most 300). True when it ended.
    bool exitCleanly();
    // Puts every singleton back, so that a second launch starts fresh.
    void resetGame();

    std::unique_ptr<AppDelegate> m_app;
};
