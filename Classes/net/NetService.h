// The message service: every server request leaves through it. Holds the game
// channel ("gameUrlPrefix") and the log channel ("logUrlPrefix"); the log channel
// stays silent until the user token is known. Saves undelivered
// non-discardable requests to "msg.bin" and restores them at start.
// Singleton, game thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "net/NetChannel.h"

class NetService {
public:
    static const char* const s_gameUrlPrefix;  // built-in defaults of the two prefixes
    static const char* const s_logUrlPrefix;
    static const char* const kQueueFileName;   // "msg.bin" in the writable folder
    static const int kConnectTimeoutSeconds = 5;
    // Statistics saved at most: without a token they pile up launch after launch.
    static constexpr size_t kMaxSavedLogMsgs = 1000;
    // No reply of the servers comes near this; a longer one is a failed exchange.
    static const size_t kMaxReplyBytes = 1024 * 1024;

    // Made on first use: both channels, their prefixes from the server settings,
    // the HTTP client's connect time-out.
    static NetService* getInstance();
    // True once the user-info reply has given a token.
    static bool hasConnected();

    // Hands the request to the log or the game channel, which owns it from then on.
    void postMsg(NetMsgBase* msg);
    // One tick of the game channel, then of the log channel while connected.
    void advance(float dt);

    // Hands every non-discardable queued request (of the log channel the newest
    // kMaxSavedLogMsgs) to the file writer as the new queue file; the writer
    // replaces the old file whole or not at all (pf::FileWriter::drain waits).
    void saveMsgQueue();
    // Appends the requests of the queue file (once the writer has written it) to
    // the channels. The game calls it once, at start: every call appends the
    // file's requests again.
    void loadMsgQueue();
    // The requests of a queue file's text, in file order, split by channel; the
    // caller owns them. Nothing for a text that is not a whole XML document.
    static void parseMsgQueue(const std::string& text, std::vector<NetMsgBase*>& gameMsgs,
                              std::vector<NetMsgBase*>& logMsgs);
    // For the application's background hook: saves the queue when the service
    // exists, since a backgrounded game may be ended without an exit.
    static void onEnterBackground();

    NetChannel* getGameChannel() { return &m_gameChannel; }
    NetChannel* getLogChannel() { return &m_logChannel; }

    // Tests only: deletes the service without saving and clears the login state.
    static void resetForTests();

    // Saves the queue, then destroys the channels.
    virtual ~NetService();

private:
    NetService();
    NetService(const NetService&) = delete;
    NetService& operator=(const NetService&) = delete;

    static NetService* s_pInstance;

    NetChannel m_gameChannel;
    NetChannel m_logChannel;
    bool m_saveOnDestroy = true;
};
