// Shared set-up of the application shell tests: a fresh temporary data folder
// (device storage and writable folder), the project's assets, a captured log,
// the message service aimed at a dead local port,
// and every singleton the launch creates reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include "support/LocalPort.h"

#include <mutex>
#include <string>
#include <vector>

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Log lines captured since SetUp (or the last clearLog), oldest first.
    std::vector<std::string> logLines() const;
    // The captured lines that start with `prefix`.
    std::vector<std::string> logLinesStartingWith(const std::string& prefix) const;
    void clearLog();

    // Steps the engine by whole frames of `dt` until `seconds` of game time passed.
    void stepFor(float seconds, float dt = 1.0f / 30.0f);

    std::string m_dir;
    // The message service is made first and sends to this port, where nothing
    // answers, unless a test points it at a server of its own.
    DeadLocalPort m_deadPort;

private:
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_log;
};
