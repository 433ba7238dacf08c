// The first screen of every launch and the login gate: it queues the login
// request, restores the messages left over from the last run, counts the
// launch, sends the login statistics and waits behind the waiting panel (8 s)
// for the login reply. It routes once: to the nickname entry when the server
// says the nickname was never changed, to home in every other case.
#pragma once

#include "SceneLayerBase.h"

class SceneWrapper;
namespace pf {
class Node;
}

class ComLogoScene : public SceneLayerBase
{
public:
    static constexpr int kWaitMilliseconds = 8000;
    static const char* const kLoginPath;  // "/api/users"

    // A scene wrapper holding a new logo layer; null when it cannot be built.
    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static ComLogoScene* create();
    bool init() override;

    virtual void onRecvUserInfo(pf::EventCustom* event);
    virtual void onConnectTimeoutHandler(pf::EventCustom* event);
    // Acts once the gate is open (the reply or the time-out came), and only once.
    void removeThis();

    // The logo sequence, which nothing starts: four logos fade in and out, each
    // starting the next once it is in; the last ends the logo phase.
    void playLogoSequence();
    // Its two further steps: a node shown five times enlarged with a sound, and a sound.
    void logoZoomStep(pf::Node* node);
    void logoSoundStep();

    bool isLogoDone() const { return logoDone; }
    bool isUserInfoReceived() const { return userInfoReceived; }
    bool isTimedOut() const { return timedOut; }
    bool isRouted() const { return m_bRouted; }
    int getChgNameTimes() const { return chgNameTimes; }

protected:
    ComLogoScene() = default;
    ~ComLogoScene() override = default;

private:
    void showLogo(int index);
    void onLogoShown(int index);

    // The dormant logo sequence never runs, so the logo phase is over from the start.
    bool logoDone = true;
    bool userInfoReceived = false;
    bool timedOut = false;
    int chgNameTimes = 0;
    // The engine replaces the scene only at its next frame; a second routing
    // meanwhile would switch the player on from the first choice.
    bool m_bRouted = false;
};
