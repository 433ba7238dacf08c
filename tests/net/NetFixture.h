// Shared set-up of the net tests: a temporary writable folder (for "msg.bin"
// and the settings file), the 1280 x 720 view GlobalData needs, an in-process
// server for both channels, a stepped game loop, a captured log, and every
// singleton reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "NetTestServer.h"
#include "net/NetService.h"

// What a test keeps of a delivered reply event (the payloads die with the dispatch).
struct ReplySeen {
    std::string eventName;
    std::string msgUid;
    bool hadRoot = false;
    int rt = -100;
    std::string token;
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    NetService* service() { return NetService::getInstance(); }
    NetChannel* game() { return service()->getGameChannel(); }
    NetChannel* logChannel() { return service()->getLogChannel(); }
    // Points both channels at the test server.
    void useTestServer();

    // One tick of the game object: a frame (which runs the HTTP callbacks), then the service.
    void tick(float dt = 0.05f);
    // Ticks until `done` holds; bounded by a wall-clock deadline, never sleeps.
    bool tickUntil(const std::function<bool()>& done, float dt = 0.05f, double seconds = 10.0);
    // Steps frames only (no service tick) until `done` holds; bounded like tickUntil.
    bool framesUntil(const std::function<bool()>& done, double seconds = 10.0);

    // Records every reply event of that name.
    void listen(const std::string& eventName);
    // Plays the game object's user-info handler: takes the token and the server clock.
    void actAsLoginHandler(int localNow);

    // The delete-and-recreate of a process restart: service and login state go,
    // the writable folder and the settings file stay.
    void restartService();

    std::string queueFilePath() const;
    std::string readFile(const std::string& path) const;
    bool logMentions(const std::string& text);

    std::string m_dir;
    NetTestServer m_server;
    std::vector<ReplySeen> m_replies;
    std::mutex m_logMutex;
    std::vector<std::string> m_logLines;
};
